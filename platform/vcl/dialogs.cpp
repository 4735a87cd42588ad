#include "platform/vcl/dialogs.h"

#include <cstdio>

namespace vcl {

std::function<void(const ShownBox&)> OnErrorBoxShown;

void ShowErrorBox(const std::string& caption, const std::string& text) {
  if (OnErrorBoxShown) OnErrorBoxShown({caption, text});
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace vcl
