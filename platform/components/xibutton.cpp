#include "platform/components/xibutton.h"

namespace components {

using namespace vcl;

const ClassInfo& TXiButton::StaticPublished() {
  static const ClassInfo& info = Publish<TXiButton>("TXiButton", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TXiButton);

}  // namespace components
