#include "platform/system/x11/x11_window.h"

#include "platform/system/x11/xlib.h"
#include <poll.h>

#include "platform/system/x11/connection.h"
#include "platform/system/x11/window_hints.h"

namespace sys::x11 {
namespace {

constexpr long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask | StructureNotifyMask |
                            FocusChangeMask;
constexpr int kFrameExtentsWaitMs = 250;
constexpr long kSourceApplication = 1;

void sendToRoot(Connection& c, ::Window window, Atom type, std::initializer_list<long> data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  int i = 0;
  for (long value : data) event.xclient.data.l[i++] = value;
  XSendEvent(c.display(), c.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

X11Window::X11Window(Connection& connection, const WindowOptions& options)
    : connection_(connection), display_(connection.display()), options_(options) {
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = kNone;  // nothing drawn by the server: our buffer covers it all
  attributes.border_pixel = 0;
  attributes.colormap = DefaultColormap(display_, connection.screenNumber());
  attributes.event_mask = kEventMask;
  options_.width = std::max(1, options.width);
  options_.height = std::max(1, options.height);
  window_ = XCreateWindow(display_, connection.root(), options_.x, options_.y, unsigned(options_.width),
                          unsigned(options_.height), 0, connection.depth(), InputOutput, connection.visual(),
                          CWBackPixmap | CWBorderPixel | CWColormap | CWEventMask, &attributes);
  SetIdentity(connection, window_);
  SetTitle(connection, window_, options_.title);
  SetPlacement(connection, window_, options_.x, options_.y, options_.width, options_.height);
  SetRole(connection, window_, options_);
  XGCValues values{};
  values.graphics_exposures = False;
  gc_ = XCreateGC(display_, window_, GCGraphicsExposures, &values);
  connection.windows[window_] = this;
  buffer_ = std::make_unique<BackBuffer>(connection_, options_.width, options_.height);  // its pages fault in meanwhile
}

X11Window::~X11Window() {
  connection_.windows.erase(window_);
  buffer_.reset();
  XFreeGC(display_, gc_);
  XDestroyWindow(display_, window_);
  XFlush(display_);
}

void X11Window::setTitle(const std::string& title) {
  options_.title = title;
  SetTitle(connection_, window_, title);
}

void X11Window::setBounds(int x, int y, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width != options_.width || height != options_.height) buffer_.reset();
  options_.x = x;
  options_.y = y;
  options_.width = width;
  options_.height = height;
  SetPlacement(connection_, window_, x, y, width, height);  // the new fixed size first, or a manager refuses it
  XMoveResizeWindow(display_, window_, x, y, unsigned(width), unsigned(height));
}

// A window never painted waits for its first present: it is mapped with its picture, never empty.
void X11Window::show() {
  shown_ = true;
  if (!buffer_ || !buffer_->holdsPicture()) return;
  map();
  focusOnceMapped();
}

void X11Window::map() {
  mapRequested_ = true;
  XMapWindow(display_, window_);
}

// On a bare server, the focus asked for before the map goes with it.
void X11Window::focusOnceMapped() {
  if (connection_.windowManagerRuns() || !focusWhenMapped_) return;
  focusWhenMapped_ = false;
  focusWithoutManager();
}

void X11Window::hide() {
  focusWhenMapped_ = false;
  shown_ = mapRequested_ = mapped_ = false;
  XWithdrawWindow(display_, window_, connection_.screenNumber());
}

// With a manager the request goes to it; on a bare server nobody else would give the focus.
void X11Window::activate() {
  if (!connection_.windowManagerRuns()) {
    if (mapRequested_) focusWithoutManager();
    else focusWhenMapped_ = true;  // the focus can go only to a viewable window
    return;
  }
  if (!mapped_) {
    focusWhenMapped_ = true;  // a manager acts on windows it already manages
    return;
  }
  requestFocus();
}

void X11Window::focusWithoutManager() {
  XRaiseWindow(display_, window_);
  XSetInputFocus(display_, window_, RevertToParent, connection_.serverTime());
}

void X11Window::requestFocus() {
  sendToRoot(connection_, window_, connection_.atom(AtomName::_NET_ACTIVE_WINDOW),
             {kSourceApplication, long(connection_.serverTime()), 0});
  XFlush(display_);
}

void X11Window::mapped() {
  mapped_ = true;
  if (!focusWhenMapped_) return;
  focusWhenMapped_ = false;
  requestFocus();
}

void X11Window::unmapped() { mapped_ = false; }

void X11Window::minimize() { XIconifyWindow(display_, window_, connection_.screenNumber()); }

// A manager tells the frame it would give an unmapped window when asked; a bare server has none.
FrameExtents X11Window::frameExtents() {
  if (!connection_.windowManagerRuns()) return {};
  Atom property = connection_.atom(AtomName::_NET_FRAME_EXTENTS);
  std::vector<unsigned long> sides = ReadCardinals(display_, window_, property, XA_CARDINAL);
  if (sides.size() < 4 && !extentsRequested_) {
    extentsRequested_ = true;
    sendToRoot(connection_, window_, connection_.atom(AtomName::_NET_REQUEST_FRAME_EXTENTS), {});
    XFlush(display_);
    for (int waited = 0; sides.size() < 4 && waited < kFrameExtentsWaitMs; waited += 5) {
      poll(nullptr, 0, 5);
      sides = ReadCardinals(display_, window_, property, XA_CARDINAL);
    }
  }
  if (sides.size() < 4) return {};
  return {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
}

void X11Window::setCursor(Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  XDefineCursor(display_, window_, connection_.cursor(cursor));
}

void X11Window::setIcons(const std::vector<Icon>& icons) { SetIcons(connection_, window_, icons); }

PaintBuffer X11Window::paintBuffer() {
  if (!buffer_) buffer_ = std::make_unique<BackBuffer>(connection_, options_.width, options_.height);
  return buffer_->paintBuffer();
}

// Flushed at once: what follows a present in the loop (the icon, input) waits for the server.
void X11Window::present(Rect area) {
  if (!buffer_) return;
  bool mapping = shown_ && !mapRequested_;
  if (mapping) map();
  if (area.x <= 0 && area.y <= 0 && area.x + area.w >= options_.width && area.y + area.h >= options_.height)
    wholeSentAt_ = NextRequest(display_);
  buffer_->present(window_, gc_, area);
  XFlush(display_);
  if (mapping) focusOnceMapped();  // its round trip once the picture is on its way
}

// An exposure the server made before it drew a whole present needs nothing: that present
// covered it. The map's own exposure is one.
void X11Window::exposed(Rect area, unsigned long serial) {
  if (buffer_ && serial >= wholeSentAt_) buffer_->put(window_, gc_, area);
}

bool X11Window::movedTo(int x, int y) {
  if (x == options_.x && y == options_.y) return false;
  options_.x = x;
  options_.y = y;
  return true;
}

}  // namespace sys::x11
