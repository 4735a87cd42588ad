#include "platform/components/flatgroupbox.h"

namespace components {

using namespace vcl;

const ClassInfo& TFlatGroupBox::StaticPublished() {
  static const ClassInfo& info = Publish<TFlatGroupBox>("TFlatGroupBox", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TFlatGroupBox);

}  // namespace components
