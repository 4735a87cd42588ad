// The desktop's opener for links, started without a shell and reaped when it ends.
#pragma once

#include <string>

namespace sys::x11 {

// Starts `xdg-open url` with nothing of ours but the standard descriptors; a missing opener
// changes nothing.
void StartOpener(const std::string& url);
// Collects every opener that has ended, so none stays behind as a zombie.
void ReapOpeners();

}  // namespace sys::x11
