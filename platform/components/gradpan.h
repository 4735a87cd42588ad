// The gradient panel.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

class TGradPan : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace components
