// The X headers, for this directory only. The seam comes first, and the few X macros that clash
// with its names are kept as constants and taken out.
#pragma once

#include "platform/system/system.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>
#include <xcb/shm.h>

namespace sys::x11 {
constexpr long kNone = None;
constexpr int kFocusIn = FocusIn, kFocusOut = FocusOut;
}  // namespace sys::x11

#undef None
#undef FocusIn
#undef FocusOut
