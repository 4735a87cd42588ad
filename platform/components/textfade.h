// The fading text control.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

class TTextFader : public vcl::TGraphicControl {
 public:
  using vcl::TGraphicControl::TGraphicControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace components
