#include "platform/components/textfade.h"

namespace components {

using namespace vcl;

const ClassInfo& TTextFader::StaticPublished() {
  static const ClassInfo& info = Publish<TTextFader>("TTextFader", &TGraphicControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TTextFader);

}  // namespace components
