/*
 * Takes the caption off the owning form when Visible is set to false.
 */
#include "platform/components/titlebar.h"

namespace components {

using namespace vcl;

const ClassInfo& TTitlebar::StaticPublished() {
  static const ClassInfo& info = Publish<TTitlebar>("TTitlebar", &TComponent::StaticPublished())
      .Property("Visible", [](TTitlebar& t, const DfmValue& v) { t.SetVisible(v.AsBool()); })
      .Done();
  return info;
}
VCL_PUBLISHED(TTitlebar);

void TTitlebar::SetVisible(bool visible) {
  visible_ = visible;
  // Setting true only records the flag; a caption already removed does not come back.
  if (visible) return;
  if (auto* form = dynamic_cast<TCustomForm*>(Owner())) {
    form->RemoveCaption();
    form->Invalidate();
  }
}

}  // namespace components
