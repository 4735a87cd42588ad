// X key symbols as the seam's keys.
#pragma once

#include "platform/system/x11/xlib.h"

#include "platform/system/system.h"

namespace sys::x11 {

// The key of a key symbol, with a letter or digit in `ch`; Key::None for keys nobody here uses.
Key TranslateKeysym(KeySym symbol, char& ch);
Modifiers ModifiersOf(unsigned state);

}  // namespace sys::x11
