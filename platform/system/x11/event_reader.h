// Turns X events into the seam's events in one pass over what has arrived: pointer motion is
// merged into the move still waiting, and nothing scans the queue per event.
#pragma once

#include "platform/system/x11/xlib.h"

#include <deque>
#include <set>

#include "platform/system/system.h"

namespace sys::x11 {

class Connection;

class EventReader {
 public:
  explicit EventReader(Connection& connection) : connection_(connection) {}

  // Reads every event that has arrived, without waiting, onto the back of `queue`.
  void readArrived(std::deque<Event>& queue);

 private:
  void translate(XEvent& event, std::deque<Event>& queue);
  void key(XKeyEvent& event, std::deque<Event>& queue);
  void button(XButtonEvent& event, std::deque<Event>& queue);
  void motion(::Window window, int x, int y, unsigned state, std::deque<Event>& queue);
  void configure(XConfigureEvent& event, std::deque<Event>& queue);
  void clientMessage(XClientMessageEvent& event, std::deque<Event>& queue);
  void focus(XFocusChangeEvent& event, std::deque<Event>& queue);
  bool releaseOfRepeat(const XKeyEvent& release);

  struct Press {
    ::Window window = 0;
    unsigned button = 0;
    Time time = 0;
    bool second = false;  // it was the second of a double click: the next press starts anew
  };

  Connection& connection_;
  std::set<unsigned> keysDown_;  // key codes pressed and not released, for telling repeats
  Press lastPress_;
};

}  // namespace sys::x11
