#include "platform/vcl/radio_button.h"

namespace vcl {

using namespace vcl;

const ClassInfo& TRadioButton::StaticPublished() {
  static const ClassInfo& info = Publish<TRadioButton>("TRadioButton", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TRadioButton);

}  // namespace vcl
