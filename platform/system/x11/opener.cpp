/*
 * Launches the desktop's link opener as a child process and later collects the children that have
 * ended, without waiting for either.
 */
#include "platform/system/x11/opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sys::x11 {

void StartOpener(const std::string& url) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  posix_spawnattr_init(&attributes);
  // Caught signals are reset by the exec; the one we ignore would stay ignored without this.
  sigset_t none, ignored;
  sigemptyset(&none);
  sigemptyset(&ignored);
  sigaddset(&ignored, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &ignored);
  // Without these flags the mask and the default set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  // argv wants writable characters, so both strings are copied.
  std::string program = "xdg-open", argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child;
  posix_spawnp(&child, "xdg-open", &files, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
}

void ReapOpeners() {
  // waitpid gives 0 while children still run and -1 when none is left; either ends the loop.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

}  // namespace sys::x11
