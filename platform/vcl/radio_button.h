// The native radio button.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TRadioButton : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace vcl
