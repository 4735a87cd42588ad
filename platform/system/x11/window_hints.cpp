/*
 * Writes the window properties that a window manager reads, through two small helpers, one for
 * 32-bit items and one for bytes, and through Xlib's own calls for the older hints. The connection
 * supplies the display, the atoms and the group leader. Nothing is kept here: the properties live
 * on the server, and calling a setter again replaces what it wrote.
 */
#include "platform/system/x11/window_hints.h"

#include "platform/system/x11/xlib.h"
#include <unistd.h>

#include <climits>

#include "platform/system/x11/connection.h"

namespace sys::x11 {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kFunctionMove = 4, kFunctionClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

// Xlib takes format 32 data as an array of long, even where a long has 64 bits, hence the unsigned
// long items. An empty vector leaves the property present with no items.
void setCardinals(Connection& c, ::Window window, AtomName property, Atom type, const std::vector<unsigned long>& values) {
  XChangeProperty(c.display(), window, c.atom(property), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

void setString(Display* display, ::Window window, Atom property, Atom type, const std::string& text) {
  XChangeProperty(display, window, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// WM_NAME is Latin-1 by the old rules; our titles are French, which Latin-1 holds.
std::string latin1(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += char(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      // The two bytes of é, C3 A9, give 0xC0 from the low bits of the lead and 0x29 from the
      // second, together 0xE9.
      out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      // A character outside Latin-1 becomes a single '?': for the euro sign, E2 82 AC, the loop
      // skips the two continuation bytes.
      out += '?';
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

std::string hostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte is kept out of the call and stays zero, so even a truncated name is terminated.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

void SetIdentity(Connection& c, ::Window window) {
  Display* display = c.display();
  XClassHint classHint{const_cast<char*>("tromalix"), const_cast<char*>("tromalix")};
  XSetClassHint(display, window, &classHint);
  setString(display, window, c.atom(AtomName::WM_CLIENT_MACHINE), XA_STRING, hostName());
  // A process id means something only on its own machine, so EWMH wants the machine name set
  // beside it.
  setCardinals(c, window, AtomName::_NET_WM_PID, XA_CARDINAL, {static_cast<unsigned long>(getpid())});
  XWMHints hints{};
  hints.flags = InputHint | StateHint | WindowGroupHint;
  // With input True and no WM_TAKE_FOCUS among the protocols, the manager gives the focus itself.
  hints.input = True;
  hints.initial_state = NormalState;
  hints.window_group = c.leader();
  XSetWMHints(display, window, &hints);
  Atom protocols[] = {c.atom(AtomName::WM_DELETE_WINDOW), c.atom(AtomName::_NET_WM_PING)};
  XSetWMProtocols(display, window, protocols, 2);
}

void SetTitle(Connection& c, ::Window window, const std::string& utf8) {
  setString(c.display(), window, XA_WM_NAME, XA_STRING, latin1(utf8));
  setString(c.display(), window, c.atom(AtomName::_NET_WM_NAME), c.atom(AtomName::UTF8_STRING), utf8);
}

void SetPlacement(Connection& c, ::Window window, int x, int y, int width, int height) {
  XSizeHints hints{};
  hints.flags = PPosition | USPosition | PSize | PMinSize | PMaxSize | PWinGravity;
  hints.x = x;
  hints.y = y;
  // Equal minimum and maximum sizes are what makes the size fixed for the manager, so a new size
  // must come through here too.
  hints.width = hints.min_width = hints.max_width = width;
  hints.height = hints.min_height = hints.max_height = height;
  hints.win_gravity = StaticGravity;
  XSetWMNormalHints(c.display(), window, &hints);
}

void SetRole(Connection& c, ::Window window, const WindowOptions& o) {
  // Undecorated: no decorations at all. Decorated: a title with its close box and a border; the
  // size is fixed, so neither resize nor maximise, and a box is not minimised on its own.
  std::vector<unsigned long> motif{kMotifDecorations, 0, 0, 0, 0};
  // The flags say which of the next two fields count. The undecorated form sets the decorations
  // flag with a zero mask and leaves the functions unstated.
  if (o.decorated) motif = {kMotifFunctions | kMotifDecorations, kFunctionMove | kFunctionClose,
                            kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  setCardinals(c, window, AtomName::_MOTIF_WM_HINTS, c.atom(AtomName::_MOTIF_WM_HINTS), motif);

  // A kind other than Dialog is announced as a normal window.
  Atom type = c.atom(o.kind == WindowKind::Dialog ? AtomName::_NET_WM_WINDOW_TYPE_DIALOG : AtomName::_NET_WM_WINDOW_TYPE_NORMAL);
  setCardinals(c, window, AtomName::_NET_WM_WINDOW_TYPE, XA_ATOM, {type});

  std::vector<unsigned long> states;
  if (o.modal) states.push_back(c.atom(AtomName::_NET_WM_STATE_MODAL));
  if (o.skipTaskbar) {
    states.push_back(c.atom(AtomName::_NET_WM_STATE_SKIP_TASKBAR));
    states.push_back(c.atom(AtomName::_NET_WM_STATE_SKIP_PAGER));
  }
  // Written even when empty, so that states from an earlier call do not remain.
  setCardinals(c, window, AtomName::_NET_WM_STATE, XA_ATOM, states);

  if (o.transientFor) XSetTransientForHint(c.display(), window, o.transientFor);
}

void SetIcons(Connection& c, ::Window window, const std::vector<Icon>& icons) {
  std::vector<unsigned long> data;
  for (const Icon& icon : icons) {
    // The property holds the icons end to end, and a reader finds the next one from width times
    // height, so a wrong pixel count would shift those after it. A 16 by 16 icon needs 256 pixels
    // and adds 258 items.
    if (icon.width <= 0 || icon.height <= 0 || icon.argb.size() != std::size_t(icon.width) * icon.height) continue;
    data.push_back(unsigned(icon.width));
    data.push_back(unsigned(icon.height));
    data.insert(data.end(), icon.argb.begin(), icon.argb.end());
  }
  // With no usable icon the property is removed, not left empty.
  if (data.empty()) XDeleteProperty(c.display(), window, c.atom(AtomName::_NET_WM_ICON));
  else setCardinals(c, window, AtomName::_NET_WM_ICON, XA_CARDINAL, data);
}

}  // namespace sys::x11
