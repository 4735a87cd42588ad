#include "platform/components/gradpan.h"

namespace components {

using namespace vcl;

const ClassInfo& TGradPan::StaticPublished() {
  static const ClassInfo& info = Publish<TGradPan>("TGradPan", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TGradPan);

}  // namespace components
