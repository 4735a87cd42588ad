// Pop-up menus: the target of a context-menu request.
#pragma once

#include "platform/vcl/classes.h"
#include "platform/vcl/published.h"

namespace vcl {

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;
  VCL_DECLARE_PUBLISHED();

  bool AutoPopup = true;
  TNotifyEvent OnPopup;
  TComponent* PopupComponent = nullptr;

  // Raises OnPopup, then presents the menu at (x, y) on the screen. Without items it offers nothing.
  void Popup(int x, int y);
};

}  // namespace vcl
