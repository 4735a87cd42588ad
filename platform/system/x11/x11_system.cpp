/*
 * Joins the X connection, the signal pipe and the event reader into one event source with a single
 * queue. A poll serves the queue first and gathers new signals and X events when it is empty; a
 * wait repeats that poll and sleeps on both descriptors in between.
 */
#include "platform/system/x11/x11_system.h"

#include "platform/system/x11/xlib.h"
#include <poll.h>

#include <chrono>
#include <deque>

#include "platform/system/x11/connection.h"
#include "platform/system/x11/descriptors.h"
#include "platform/system/x11/event_reader.h"
#include "platform/system/x11/opener.h"
#include "platform/system/x11/signals.h"
#include "platform/system/x11/x11_window.h"

namespace sys {
namespace {

using x11::Connection;

class X11System : public System {
 public:
  explicit X11System(std::unique_ptr<Connection> connection)
      : connection_(std::move(connection)), reader_(*connection_) {}

  Screen screen() const override { return connection_->screen(); }

  std::unique_ptr<Window> createWindow(const WindowOptions& options) override {
    return std::make_unique<x11::X11Window>(*connection_, options);
  }

  std::optional<Event> pollEvent() override {
    if (queue_.empty()) readArrived();
    return takeQueued();
  }

  // poll() on the connection and the signal pipe with the next timer's timeout.
  std::optional<Event> waitEvent(int timeoutMs) override {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      if (auto event = pollEvent()) return event;
      // Looked at after the queue, so a wake asked for while events are pending stays set until a
      // wait finds none.
      if (woken_) {
        woken_ = false;
        return std::nullopt;
      }
      // Reading events does not send Xlib's buffered requests, so without this they could sit
      // unsent while poll() sleeps.
      XFlush(connection_->display());
      int wait = -1;
      if (timeoutMs >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // The time left is computed anew on each round, so wakeups without an event do not prolong
        // the wait: after 30 of 100 ms, 70 remain. A timeout of 0 polls once and returns.
        if (left <= 0) return std::nullopt;
        wait = int(left);
      }
      pollfd fds[] = {{connection_->fd(), POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
      // The result is not needed: readiness, a signal or a timeout all lead back to the checks
      // above.
      poll(fds, 2, wait);
    }
  }

  std::uint64_t nowMs() const override {
    return std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
  }
  ShowCommand showCommand() const override { return ShowCommand::Normal; }
  void openUrl(const std::string& url) override { x11::StartOpener(url); }
  void beep() override { XBell(connection_->display(), 0); }
  void systemHelp(const std::string&, const std::string&, long) override {}
  void wake() override { woken_ = true; }

 private:
  using Clock = std::chrono::steady_clock;

  void readArrived() {
    x11::SignalPipe::Arrived arrived = signals_.take();
    if (arrived.childEnded) x11::ReapOpeners();
    // The queue is empty when this runs, so the end of the session comes ahead of the X events
    // read next.
    if (arrived.endSession) queue_.push_back({.kind = Event::Kind::EndSession});
    reader_.readArrived(queue_);
  }

  std::optional<Event> takeQueued() {
    if (queue_.empty()) return std::nullopt;
    Event event = queue_.front();
    queue_.pop_front();
    return event;
  }

  x11::SignalPipe signals_;
  // Declared before the reader, which is built from it and holds a reference to it.
  std::unique_ptr<Connection> connection_;
  x11::EventReader reader_;
  std::deque<Event> queue_;
  bool woken_ = false;
};

}  // namespace

std::unique_ptr<System> openX11System(std::string& error) {
  x11::EnsureStandardDescriptors();
  std::unique_ptr<Connection> connection = Connection::open(error);
  // `error` has been filled by open(), and no signal handler is installed yet.
  if (!connection) return nullptr;
  return std::make_unique<X11System>(std::move(connection));
}

}  // namespace sys
