// The class library's text form format: nested `object Name: Class ... end` blocks of
// `Name = value` lines, parsed into a tree for the form reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/published.h"

namespace vcl {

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

// Every reading error of a form definition reads "RESOURCE, ligne N : what".
[[noreturn]] void ThrowReadError(const std::string& resource, int line, const std::string& what);

}  // namespace vcl
