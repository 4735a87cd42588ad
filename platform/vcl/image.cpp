#include "platform/vcl/image.h"

namespace vcl {

using namespace vcl;

const ClassInfo& TImage::StaticPublished() {
  static const ClassInfo& info = Publish<TImage>("TImage", &TGraphicControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TImage);

}  // namespace vcl
