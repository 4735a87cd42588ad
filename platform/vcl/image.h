// A picture control.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TImage : public vcl::TGraphicControl {
 public:
  using vcl::TGraphicControl::TGraphicControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace vcl
