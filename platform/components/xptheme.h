// The theme component: the look comes from the desktop; the component only insists on being the
// one theme component of its form.
#pragma once

#include "platform/vcl/forms.h"

namespace components {

class TXPThemeAPI : public vcl::TComponent {
 public:
  // Beeps and aborts silently when the owner is not a form or already has a theme component.
  explicit TXPThemeAPI(vcl::TComponent* owner);
  VCL_DECLARE_PUBLISHED();

 private:
  static vcl::TComponent* CheckedOwner(vcl::TComponent* owner);
};

}  // namespace components
