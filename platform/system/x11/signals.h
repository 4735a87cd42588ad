// The signals that end a session (SIGTERM, SIGINT, SIGHUP) and a child's end (SIGCHLD), turned
// into bytes on a pipe that the loop waits on with the display connection.
#pragma once

namespace sys::x11 {

class SignalPipe {
 public:
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int fd() const { return read_; }
  struct Arrived {
    bool endSession = false;
    bool childEnded = false;
  };
  // Empties the pipe without waiting.
  Arrived take();

 private:
  int read_ = -1, write_ = -1;
};

}  // namespace sys::x11
