// The real screen: our own layer on Xlib. One X window per form, with the properties a window
// manager reads (ICCCM, EWMH), presented from a back buffer the window keeps.
#pragma once

#include <memory>
#include <string>

#include "platform/system/system.h"

namespace sys {

// Returns null, with the reason in `error`, when no usable display can be opened.
std::unique_ptr<System> openX11System(std::string& error);

}  // namespace sys
