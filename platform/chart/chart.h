// The chart control.
#pragma once

#include "platform/vcl/controls.h"

namespace chart {

class TChart : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace chart
