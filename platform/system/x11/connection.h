// The connection to the X server: the display, its screen and visual, our atoms, the hidden
// leader window that groups our windows and tells the server's time, and our windows by id.
#pragma once

#include "platform/system/x11/xlib.h"

#include <map>
#include <memory>
#include <string>

#include "platform/system/system.h"
#include "platform/system/x11/atoms.h"

namespace sys::x11 {

class X11Window;

class Connection {
 public:
  // Null, with the reason in `error`, when the display cannot be opened or draws in colours we
  // cannot present (anything but 16, 24 or 32-bit true colour).
  static std::unique_ptr<Connection> open(std::string& error);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* display() const { return display_; }
  int fd() const { return ConnectionNumber(display_); }
  int screenNumber() const { return DefaultScreen(display_); }
  ::Window root() const { return RootWindow(display_, screenNumber()); }
  Visual* visual() const { return DefaultVisual(display_, screenNumber()); }
  int depth() const { return DefaultDepth(display_, screenNumber()); }
  Atom atom(AtomName name) const { return atoms_[name]; }
  ::Window leader() const { return leader_; }
  const Screen& screen() const { return screen_; }

  // A manager that says it runs (EWMH's check window, which names itself) manages our windows.
  bool windowManagerRuns() const;
  // The server's time now, learnt from a property change on the leader window.
  Time serverTime();
  ::Cursor cursor(sys::Cursor which);

  // Errors of requests that may fail by nature (a window gone in between, shared memory refused)
  // are counted, not fatal.
  static int errorsSeen();

  std::map<::Window, X11Window*> windows;

 private:
  explicit Connection(Display* display);

  Display* display_;
  Atoms atoms_;
  ::Window leader_ = 0;
  Screen screen_;
  ::Cursor arrow_ = 0, hand_ = 0;
};

// A property of 32-bit items (window ids, cardinals) of `window`, empty when it has none.
std::vector<unsigned long> ReadCardinals(Display* display, ::Window window, Atom property, Atom type);

}  // namespace sys::x11
