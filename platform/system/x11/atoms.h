// The X atoms the layer speaks, interned together in one round trip.
#pragma once

#include "platform/system/x11/xlib.h"

#include <array>

namespace sys::x11 {

// Each value indexes both the name table in atoms.cpp and the array below, so a new name goes to
// the same place in both lists, ahead of Count.
enum class AtomName {
  WM_PROTOCOLS, WM_DELETE_WINDOW, WM_CLIENT_MACHINE, UTF8_STRING,
  _NET_WM_NAME, _NET_WM_PID, _NET_WM_ICON, _NET_WM_PING,
  _NET_WM_WINDOW_TYPE, _NET_WM_WINDOW_TYPE_NORMAL, _NET_WM_WINDOW_TYPE_DIALOG,
  _NET_WM_STATE, _NET_WM_STATE_MODAL, _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER,
  _NET_ACTIVE_WINDOW, _NET_SUPPORTING_WM_CHECK, _NET_REQUEST_FRAME_EXTENTS, _NET_FRAME_EXTENTS,
  _MOTIF_WM_HINTS, TROMALIX_TIME,
  Count
};

class Atoms {
 public:
  explicit Atoms(Display* display);
  // Unchecked: Count is a size, not a name to look up.
  Atom operator[](AtomName name) const { return atoms_[std::size_t(name)]; }

 private:
  std::array<Atom, std::size_t(AtomName::Count)> atoms_{};
};

}  // namespace sys::x11
