/*
 * Opens the X display and keeps what is shared across it: atoms, an unmapped leader window, the
 * monitor's geometry and two cursors. Connection::open refuses a screen whose pixel format cannot
 * be drawn to, and only then builds the object, which closes the display at its end. X errors are
 * counted rather than fatal, so callers can compare errorsSeen before and after a request.
 */
#include "platform/system/x11/connection.h"

#include "platform/system/x11/xlib.h"
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sys::x11 {
namespace {

// Shared by the whole process, as Xlib's handlers are. Errors arrive late, so a caller needs an
// XSync before the second reading, as BackBuffer::attachSegment does.
int errorCount = 0;

int countError(Display*, XErrorEvent*) {
  ++errorCount;
  return 0;
}

// The display going away ends the session: nothing can be released on a dead connection, so the
// process ends at once, as a session's end would end it.
int displayLost(Display*) {
  std::fputs("tromalix: la connexion à l'écran est perdue\n", stderr);
  // Skips destructors and the flushing of streams; the message is already out, as stderr is not
  // buffered.
  _exit(0);
}

int bitsPerPixel(Display* display, int depth) {
  // bits stays 0 for a depth the server does not list, which makes drawable refuse it.
  int count = 0, bits = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

// True colour in 16 bits per pixel, or in 24 or 32 bits of depth held in 32 bits per pixel.
bool drawable(Display* display, Visual* visual, int depth) {
  int bits = bitsPerPixel(display, depth);
  return visual->c_class == TrueColor && ((depth == 16 && bits == 16) || ((depth == 24 || depth == 32) && bits == 32));
}

// The desktop's resolution as its `Xft.dpi` resource says, 96 when it says nothing usable.
int resourceDpi(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (!resources) return 96;
  XrmInitialize();
  XrmDatabase db = XrmGetStringDatabase(resources);
  int dpi = 96;
  char* type = nullptr;
  XrmValue value;
  if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
    char* end = nullptr;
    double parsed = std::strtod(value.addr, &end);
    // Rejects text without a leading number and values out of range: "143.6" gives 144, while "10"
    // leaves 96.
    if (end != value.addr && parsed >= 24 && parsed <= 960) dpi = int(std::lround(parsed));
  }
  // Comes after the parsing, as value.addr points into the database.
  if (db) XrmDestroyDatabase(db);
  return dpi;
}

// The primary monitor through RandR, else the first one, else the whole screen.
Screen primaryMonitor(Display* display, ::Window root, int screenNumber) {
  Screen screen{DisplayWidth(display, screenNumber), DisplayHeight(display, screenNumber), 96, 0, 0};
  int event, error, count = 0;
  if (!XRRQueryExtension(display, &event, &error)) return screen;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
  if (!monitors) return screen;
  XRRMonitorInfo* chosen = count > 0 ? &monitors[0] : nullptr;
  for (int i = 0; i < count; ++i)
    if (monitors[i].primary) chosen = &monitors[i];
  if (chosen && chosen->width > 0 && chosen->height > 0)
    screen = {chosen->width, chosen->height, 96, chosen->x, chosen->y};
  XRRFreeMonitors(monitors);
  return screen;
}

}  // namespace

// Reads at most 64 items. A property that is missing, or of another type or format, gives an empty
// vector, as does a failed request.
std::vector<unsigned long> ReadCardinals(Display* display, ::Window window, Atom property, Atom type) {
  Atom actualType;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format, &count, &after,
                         &data) == Success &&
      data && actualType == type && format == 32) {
    auto* items = reinterpret_cast<unsigned long*>(data);  // Xlib hands 32-bit items as longs
    values.assign(items, items + count);
  }
  // Xlib may return memory even when the type or format was refused above.
  if (data) XFree(data);
  return values;
}

int Connection::errorsSeen() { return errorCount; }

std::unique_ptr<Connection> Connection::open(std::string& error) {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) {
    error = "la variable DISPLAY n'est pas définie";
    return nullptr;
  }
  Display* display = XOpenDisplay(name);
  if (!display) {
    error = std::string("l'écran « ") + name + " » ne répond pas";
    return nullptr;
  }
  int screen = DefaultScreen(display);
  if (!drawable(display, DefaultVisual(display, screen), DefaultDepth(display, screen))) {
    error = "écran en " + std::to_string(DefaultDepth(display, screen)) +
            " bits sans couleurs vraies ; il faut un écran en couleurs vraies de 16, 24 ou 32 bits";
    // No Connection owns the display yet, so it is closed by hand here.
    XCloseDisplay(display);
    return nullptr;
  }
  return std::unique_ptr<Connection>(new Connection(display));
}

Connection::Connection(Display* display) : display_(display), atoms_(display) {
  XSetErrorHandler(countError);
  XSetIOErrorHandler(displayLost);
  // Held keys then repeat as presses alone, without a release between them.
  Bool detectable = False;
  XkbSetDetectableAutoRepeat(display_, True, &detectable);
  XSetWindowAttributes attributes{};
  // serverTime waits for this event on the leader and would block for good without it.
  attributes.event_mask = PropertyChangeMask;
  leader_ = XCreateWindow(display_, root(), -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                          CWEventMask, &attributes);
  screen_ = primaryMonitor(display_, root(), screenNumber());
  // Has to follow primaryMonitor, which fills in a fixed 96.
  screen_.pixelsPerInch = resourceDpi(display_);
}

Connection::~Connection() {
  // Cursors and window go first, while the display is still open to take the requests.
  if (arrow_) XFreeCursor(display_, arrow_);
  if (hand_) XFreeCursor(display_, hand_);
  XDestroyWindow(display_, leader_);
  XCloseDisplay(display_);
}

bool Connection::windowManagerRuns() const {
  Atom check = atom(AtomName::_NET_SUPPORTING_WM_CHECK);
  std::vector<unsigned long> onRoot = ReadCardinals(display_, root(), check, XA_WINDOW);
  if (onRoot.empty()) return false;
  // The window named on the root must name itself too. A manager that died may leave the root's
  // property behind; reading from its vanished window then merely raises the error count and
  // yields nothing.
  std::vector<unsigned long> onChild = ReadCardinals(display_, onRoot[0], check, XA_WINDOW);
  return !onChild.empty() && onChild[0] == onRoot[0];
}

Time Connection::serverTime() {
  // Appending zero bytes leaves the property's contents alone, yet the server still announces a
  // change, stamped with its time.
  XChangeProperty(display_, leader_, atom(AtomName::TROMALIX_TIME), XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  // Flushes the request and blocks until the answer comes; events for other windows stay queued.
  XWindowEvent(display_, leader_, PropertyChangeMask, &event);
  return event.xproperty.time;
}

::Cursor Connection::cursor(sys::Cursor which) {
  ::Cursor& slot = which == sys::Cursor::Hand ? hand_ : arrow_;
  // Created on first use and kept until the destructor frees it, so callers must not free it.
  if (!slot) slot = XCreateFontCursor(display_, which == sys::Cursor::Hand ? XC_hand2 : XC_left_ptr);
  return slot;
}

}  // namespace sys::x11
