// Message boxes of the class library.
#pragma once

#include <functional>
#include <string>

namespace vcl {

// The default handler's box: the error icon, the text and one OK button, captioned `caption`.
void ShowErrorBox(const std::string& caption, const std::string& text);

// Seen by tests: every error box shown, as caption and text.
struct ShownBox {
  std::string caption, text;
};
extern std::function<void(const ShownBox&)> OnErrorBoxShown;

}  // namespace vcl
