// The blinking label, used here as a static one: transparent by default, and with Blink off its
// timer never runs.
#pragma once

#include "platform/vcl/label.h"

namespace components {

class TBlinkLabel : public vcl::TLabel {
 public:
  explicit TBlinkLabel(vcl::TComponent* owner);
  VCL_DECLARE_PUBLISHED();

  int BlinkInterval = 1000;  // ms between two states, once blinking
  bool Blink() const { return false; }
};

}  // namespace components
