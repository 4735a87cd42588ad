// The real screen, through SDL2: one native window per form, presented from software framebuffers.
#pragma once

#include "platform/system/system.h"

namespace sys {

// Returns null, with the reason in `error`, when no display can be opened.
std::unique_ptr<System> openSdlSystem(std::string& error);

}  // namespace sys
