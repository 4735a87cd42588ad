// The gradient push button.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

class TXiButton : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace components
