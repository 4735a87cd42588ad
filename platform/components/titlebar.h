// A non-visual component that, made invisible, takes the title bar off its form.
#pragma once

#include "platform/vcl/forms.h"

namespace components {

class TTitlebar : public vcl::TComponent {
 public:
  using vcl::TComponent::TComponent;
  VCL_DECLARE_PUBLISHED();

  bool Visible() const { return visible_; }
  // False removes the owner form's title bar at once; the form keeps its client size once it is
  // read. A second title bar on the same form finds nothing left to remove.
  void SetVisible(bool visible);

 private:
  bool visible_ = true;
};

}  // namespace components
