// Reads a form definition in the class library's text format into a form: makes each component by
// class name, sets its properties by name, wires its events to the form's methods by name, and
// points the form's field of the same name at it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/published.h"

namespace vcl {

class TCustomForm;

// One `object Name: Class ... end` block, as parsed.
struct DfmObject {
  std::string name, className;
  int line = 0;
  struct Property {
    std::string name;
    DfmValue value;
  };
  std::vector<Property> properties;
  std::vector<DfmObject> children;
};

// Parses the text; a malformed text throws EReadError naming `resource` and the line.
DfmObject ParseFormDefinition(const std::string& resource, std::string_view text);

// Reads `text` into `form`, whose class must be `className`. Any unknown class, property, event or
// method throws EReadError naming the resource, the line and the name.
void ReadFormDefinition(TCustomForm& form, const std::string& resource, const std::string& className,
                        std::string_view text);

}  // namespace vcl
