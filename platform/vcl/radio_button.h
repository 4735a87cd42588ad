// The native radio button.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TRadioButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();

  bool Checked() const { return checked_; }
  // False to true raises OnClick once the other radio buttons of the same parent are unchecked;
  // true to false raises nothing.
  void SetChecked(bool checked);

 private:
  bool checked_ = false;
};

}  // namespace vcl
