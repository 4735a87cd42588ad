#include "platform/vcl/panel.h"

namespace vcl {

using namespace vcl;

const ClassInfo& TPanel::StaticPublished() {
  static const ClassInfo& info = Publish<TPanel>("TPanel", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TPanel);

}  // namespace vcl
