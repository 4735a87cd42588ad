// Reads a form definition into a form: makes each component by class name, sets its properties by
// name, wires its events to the form's methods by name, and points the form's field of the same
// name at it.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/form_parser.h"

namespace vcl {

class TCustomForm;

// Reads `text` into `form`, whose class must be `className`. Any unknown class, property, event or
// method throws EReadError naming the resource, the line and the name.
void ReadFormDefinition(TCustomForm& form, const std::string& resource, const std::string& className,
                        std::string_view text);

}  // namespace vcl
