#pragma once

#include "platform/system/system.h"

// The whole life of the program on the given system: start-up, the message loop, the end.
// Returns the process's exit code.
int RunProgram(sys::System& system);
