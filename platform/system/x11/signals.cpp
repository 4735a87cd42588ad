/*
 * Turns signals into bytes on a pipe: the handler writes the signal's number, and the main loop
 * reads it back later as flags, outside the handler.
 */
#include "platform/system/x11/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace sys::x11 {
namespace {

// A handler gets no object, so the write end is kept here as well as in the pipe object.
int writeEnd = -1;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int number) {
  // The interrupted code may be about to read errno, which write() can change.
  int saved = errno;
  unsigned char byte = static_cast<unsigned char>(number);
  if (writeEnd >= 0) (void)!write(writeEnd, &byte, 1);  // a full pipe already holds the news
  errno = saved;
}

void install(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | (number == SIGCHLD ? SA_NOCLDSTOP : 0);
  sigaction(number, &action, nullptr);
}

}  // namespace

SignalPipe::SignalPipe() {
  int ends[2];
  // On failure no handler is installed and fd() stays -1, a descriptor poll() ignores.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_ = ends[0];
  write_ = writeEnd = ends[1];
  for (int number : kEndingSignals) install(number, onSignal);
  install(SIGCHLD, onSignal);
  // A server gone while we write is Xlib's I/O error to handle, not a signal that kills us.
  install(SIGPIPE, SIG_IGN);
}

SignalPipe::~SignalPipe() {
  // The handlers go before the ends are closed, so that none writes to a closed descriptor.
  for (int number : kEndingSignals) install(number, SIG_DFL);
  install(SIGCHLD, SIG_DFL);
  writeEnd = -1;
  if (read_ >= 0) close(read_);
  if (write_ >= 0) close(write_);
}

SignalPipe::Arrived SignalPipe::take() {
  Arrived arrived;
  unsigned char bytes[64];
  ssize_t n;
  while (read_ >= 0 && (n = read(read_, bytes, sizeof bytes)) > 0)
    for (ssize_t i = 0; i < n; ++i) {
      // Several bytes merge into two flags: SIGCHLD, SIGCHLD, SIGTERM sets both once.
      if (bytes[i] == SIGCHLD) arrived.childEnded = true;
      else arrived.endSession = true;
    }
  return arrived;
}

}  // namespace sys::x11
