/*
 * Asks the server for the atoms behind AtomName, creating those it lacks.
 */
#include "platform/system/x11/atoms.h"

namespace sys::x11 {

namespace {

// In the order of AtomName.
const char* kNames[] = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_CLIENT_MACHINE", "UTF8_STRING",
    "_NET_WM_NAME", "_NET_WM_PID", "_NET_WM_ICON", "_NET_WM_PING",
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_STATE", "_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
    "_MOTIF_WM_HINTS", "TROMALIX_TIME",
};
// Catches a name missing from one list, but not two names swapped: the order must be kept by hand.
static_assert(std::size(kNames) == std::size_t(AtomName::Count));

}  // namespace

Atoms::Atoms(Display* display) {
  // False means create, so a name new to the server still gets an atom.
  XInternAtoms(display, const_cast<char**>(kNames), int(std::size(kNames)), False, atoms_.data());
}

}  // namespace sys::x11
