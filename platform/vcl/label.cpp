#include "platform/vcl/label.h"

namespace vcl {

using namespace vcl;

const ClassInfo& TLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TLabel>("TLabel", &TGraphicControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TLabel);

}  // namespace vcl
