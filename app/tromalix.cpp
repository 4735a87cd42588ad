// TROMALIX: the clinical probability of a deep venous thrombosis by the Wells score.
#include <cstdio>

#include "app/startup.h"
#include "platform/system/x11/x11_system.h"

int main() {
  if (!FontsReady()) return 1;  // before the display: no window shows for nothing
  std::string error;
  std::unique_ptr<sys::System> system = sys::openX11System(error);
  if (!system) {
    std::fprintf(stderr, "tromalix: impossible d'ouvrir l'écran (%s)\n", error.c_str());
    return 1;
  }
  return RunProgram(*system);
}
