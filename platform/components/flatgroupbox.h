// The flat group box.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

class TFlatGroupBox : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace components
