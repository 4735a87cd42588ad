// The standard descriptors, made sure of before anything else opens one.
#pragma once

namespace sys::x11 {

// Opens /dev/null on each of 0, 1 and 2 that is closed, so that no later descriptor (the display
// connection above all) becomes one of them and gets our messages written into it.
void EnsureStandardDescriptors();

}  // namespace sys::x11
