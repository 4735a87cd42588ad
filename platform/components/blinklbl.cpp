#include "platform/components/blinklbl.h"

namespace components {

using namespace vcl;

const ClassInfo& TBlinkLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TBlinkLabel>("TBlinkLabel", &TLabel::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TBlinkLabel);

}  // namespace components
