// Static text drawn on its parent's surface.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TLabel : public vcl::TGraphicControl {
 public:
  using vcl::TGraphicControl::TGraphicControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace vcl
