#include "platform/vcl/menus.h"

namespace vcl {

const ClassInfo& TPopupMenu::StaticPublished() {
  static const ClassInfo& info = Publish<TPopupMenu>("TPopupMenu", &TComponent::StaticPublished())
      .Bool("AutoPopup", &TPopupMenu::AutoPopup)
      .Event("OnPopup", &TPopupMenu::OnPopup)
      .Done();
  return info;
}
VCL_PUBLISHED(TPopupMenu);

void TPopupMenu::Popup(int, int) {
  if (OnPopup) OnPopup(this);
  // A menu without items has nothing to present.
}

}  // namespace vcl
