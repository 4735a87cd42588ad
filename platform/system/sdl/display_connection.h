// The X display connection behind SDL's windows, kept apart: Xlib's macros clash with our names.
#pragma once

struct SDL_Window;

namespace sys {

// The file descriptor of the X connection that `window` lives on, or -1 when it is not on X11.
int X11ConnectionFd(SDL_Window* window);

}  // namespace sys
