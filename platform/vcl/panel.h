// A plain container with optional bevels and edge.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TPanel : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace vcl
