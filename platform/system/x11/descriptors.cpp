#include "platform/system/x11/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace sys::x11 {

void EnsureStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    int opened = open("/dev/null", O_RDWR);  // takes the lowest free number: this one
    if (opened > 2) close(opened);
  }
}

}  // namespace sys::x11
