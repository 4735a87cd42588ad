#include "platform/components/asurllabel.h"

namespace components {

using namespace vcl;

const ClassInfo& TAsUrlLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TAsUrlLabel>("TAsUrlLabel", &TLabel::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TAsUrlLabel);

}  // namespace components
