/*
 * Drains the events Xlib has received and turns input, moves, focus changes and close requests
 * into entries on the caller's queue. A dispatcher first looks up the event's window in the
 * connection's map; exposure and mapping then go straight to the window object and queue nothing.
 * The keys held and the last press are remembered between calls, because telling a repeat or a
 * double click needs what came before.
 */
#include "platform/system/x11/event_reader.h"

#include "platform/system/x11/xlib.h"

#include "platform/system/x11/connection.h"
#include "platform/system/x11/keys.h"
#include "platform/system/x11/x11_window.h"

namespace sys::x11 {
namespace {

constexpr Time kDoubleClickMs = 500;

Event eventFor(::Window window, Event::Kind kind) {
  Event e;
  e.kind = kind;
  e.window = WindowId(window);
  return e;
}

}  // namespace

void EventReader::readArrived(std::deque<Event>& queue) {
  Display* display = connection_.display();
  // The first count reads the connection, the later ones look at Xlib's own queue alone; events
  // that a round trip in a handler brings in are still taken in this pass.
  for (int waiting = XEventsQueued(display, QueuedAfterReading); waiting > 0;
       waiting = XEventsQueued(display, QueuedAlready)) {
    XEvent event;
    XNextEvent(display, &event);
    translate(event, queue);
  }
}

void EventReader::translate(XEvent& e, std::deque<Event>& queue) {
  // A destroyed window has left the map, so its late events find nothing here instead of reaching
  // a deleted object.
  auto it = connection_.windows.find(e.xany.window);
  X11Window* window = it == connection_.windows.end() ? nullptr : it->second;
  switch (e.type) {
    case KeyPress:
    case KeyRelease:
      key(e.xkey, queue);  // the held keys are tracked even for a window that is gone
      return;
    case MappingNotify:
      XRefreshKeyboardMapping(&e.xmapping);
      return;
    default:
      break;
  }
  if (!window) return;
  switch (e.type) {
    case ButtonPress:
    case ButtonRelease:
      button(e.xbutton, queue);
      break;
    case MotionNotify:
      motion(e.xmotion.window, e.xmotion.x, e.xmotion.y, e.xmotion.state, queue);
      break;
    case EnterNotify:
      if (e.xcrossing.mode == NotifyNormal) motion(e.xcrossing.window, e.xcrossing.x, e.xcrossing.y, e.xcrossing.state, queue);
      break;
    case LeaveNotify:
      if (e.xcrossing.mode == NotifyNormal && e.xcrossing.detail != NotifyInferior)
        queue.push_back(eventFor(e.xcrossing.window, Event::Kind::MouseLeftWindow));
      break;
    case Expose:
      window->exposed({e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height}, e.xexpose.serial);
      break;
    case MapNotify:
      window->mapped();
      break;
    case UnmapNotify:
      window->unmapped();
      break;
    case ConfigureNotify:
      configure(e.xconfigure, queue);
      break;
    case kFocusIn:
    case kFocusOut:
      focus(e.xfocus, queue);
      break;
    case ClientMessage:
      clientMessage(e.xclient, queue);
      break;
    default:
      break;
  }
}

// Without detectable auto-repeat a held key sends a release and a press of the same time.
bool EventReader::releaseOfRepeat(const XKeyEvent& release) {
  Display* display = connection_.display();
  if (XEventsQueued(display, QueuedAfterReading) == 0) return false;
  XEvent next;
  XPeekEvent(display, &next);
  return next.type == KeyPress && next.xkey.keycode == release.keycode && next.xkey.time == release.time;
}

void EventReader::key(XKeyEvent& e, std::deque<Event>& queue) {
  bool press = e.type == KeyPress;
  // Returning before the erase keeps the key in the set, so the press that follows is marked as a
  // repeat.
  if (!press && releaseOfRepeat(e)) return;
  bool repeat = press && keysDown_.count(e.keycode);
  if (press) keysDown_.insert(e.keycode);
  else keysDown_.erase(e.keycode);
  if (!connection_.windows.count(e.window)) return;
  Event out = eventFor(e.window, press ? Event::Kind::KeyDown : Event::Kind::KeyUp);
  out.key = TranslateKeysym(XLookupKeysym(&e, 0), out.ch);
  // On a French layout the key of 1 gives an ampersand at index 0, which translates to None, and
  // the digit at index 1, so `ch` becomes '1' with or without Shift.
  if (out.key == Key::None) out.key = TranslateKeysym(XLookupKeysym(&e, 1), out.ch);  // digits of some layouts
  if (out.key == Key::None) return;
  out.repeat = repeat;
  out.mods = ModifiersOf(e.state);
  queue.push_back(out);
}

void EventReader::button(XButtonEvent& e, std::deque<Event>& queue) {
  if (e.button < Button1 || e.button > Button3) return;  // the wheel scrolls nothing here
  bool press = e.type == ButtonPress;
  Event out = eventFor(e.window, press ? Event::Kind::MouseDown : Event::Kind::MouseUp);
  out.x = e.x;
  out.y = e.y;
  out.button = e.button == Button1 ? MouseButton::Left : e.button == Button3 ? MouseButton::Right : MouseButton::Middle;
  out.mods = ModifiersOf(e.state);
  if (press) {
    // The class library decides whether both presses went to the same control.
    bool second = !lastPress_.second && lastPress_.window == e.window && lastPress_.button == e.button &&
                  e.time - lastPress_.time <= kDoubleClickMs;
    // Left presses at 1000, 1400 and 1600 ms in one window count 1, 2 and 1: the second comes 400
    // ms after the first, and the third follows a press already marked as second.
    out.clicks = second ? 2 : 1;
    lastPress_ = {e.window, e.button, e.time, second};
  }
  queue.push_back(out);
}

void EventReader::motion(::Window window, int x, int y, unsigned state, std::deque<Event>& queue) {
  Event out = eventFor(window, Event::Kind::MouseMove);
  out.x = x;
  out.y = y;
  out.mods = ModifiersOf(state);
  // Looking at the last entry alone keeps the order: move, press, move stays three entries, with
  // the press between its two positions.
  if (!queue.empty() && queue.back().kind == Event::Kind::MouseMove && queue.back().window == out.window)
    queue.back() = out;  // only the last position counts
  else
    queue.push_back(out);
}

// A manager's frame makes the event's position relative to the frame; the root's is what we want.
void EventReader::configure(XConfigureEvent& e, std::deque<Event>& queue) {
  int x = e.x, y = e.y;
  // A manager's synthetic event already carries root coordinates (ICCCM); for a real one the
  // window's own origin, 0,0, is translated to the root.
  if (!e.send_event) {
    ::Window child;
    XTranslateCoordinates(connection_.display(), e.window, connection_.root(), 0, 0, &x, &y, &child);
  }
  // The lookup cannot miss, as translate() has found the window. A position already recorded, such
  // as one setBounds() stored, queues nothing.
  if (!connection_.windows.at(e.window)->movedTo(x, y)) return;
  Event out = eventFor(e.window, Event::Kind::Moved);
  out.x = x;
  out.y = y;
  queue.push_back(out);
}

void EventReader::clientMessage(XClientMessageEvent& e, std::deque<Event>& queue) {
  if (e.message_type != connection_.atom(AtomName::WM_PROTOCOLS) || e.format != 32) return;
  Atom protocol = Atom(e.data.l[0]);
  if (protocol == connection_.atom(AtomName::WM_DELETE_WINDOW)) {
    queue.push_back(eventFor(e.window, Event::Kind::CloseRequested));
  } else if (protocol == connection_.atom(AtomName::_NET_WM_PING)) {
    XEvent reply{};
    reply.xclient = e;
    // The answer to a ping is the same message sent to the root with its window changed; the data
    // stays as it came, so the manager can match it.
    reply.xclient.window = connection_.root();
    XSendEvent(connection_.display(), connection_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &reply);
  }
}

// A focus that moves may take the release of a held key or button with it.
void EventReader::focus(XFocusChangeEvent& e, std::deque<Event>& queue) {
  if (e.detail == NotifyPointer || e.detail == NotifyInferior) return;
  // A key released while another window has the focus would otherwise stay in the set, and its
  // next press would pass for a repeat.
  keysDown_.clear();
  queue.push_back(eventFor(e.window, e.type == kFocusIn ? Event::Kind::FocusIn : Event::Kind::FocusOut));
}

}  // namespace sys::x11
