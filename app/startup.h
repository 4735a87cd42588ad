#pragma once

#include "platform/system/system.h"

// Sets up the program's fonts; false, said on stderr, when no font can draw its text.
bool FontsReady();

// The whole life of the program on the given system: start-up, the message loop, the end.
// Returns the process's exit code.
int RunProgram(sys::System& system);
