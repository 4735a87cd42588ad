// The blinking label.
#pragma once

#include "platform/vcl/label.h"

namespace components {

class TBlinkLabel : public vcl::TLabel {
 public:
  using vcl::TLabel::TLabel;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace components
