// The properties a window manager reads from a window (ICCCM, EWMH, Motif), set before the
// first map so that the window is what it is from the start.
#pragma once

#include "platform/system/x11/xlib.h"

#include <string>
#include <vector>

#include "platform/system/system.h"

namespace sys::x11 {

class Connection;

// Class, machine, process, input hint and group, and the protocols we answer (close, ping).
void SetIdentity(Connection& connection, ::Window window);
void SetTitle(Connection& connection, ::Window window, const std::string& utf8);
// A fixed size at a position we chose; the window stays put inside any frame (static gravity).
void SetPlacement(Connection& connection, ::Window window, int x, int y, int width, int height);
// Decorations, type, states and owner.
void SetRole(Connection& connection, ::Window window, const WindowOptions& options);
void SetIcons(Connection& connection, ::Window window, const std::vector<Icon>& icons);

}  // namespace sys::x11
