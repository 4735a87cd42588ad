// The flat group box: a filled area with a one-pixel frame that holds other controls. It is the
// parent, and so the exclusion group, of the radio buttons in it.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

class TFlatGroupBox : public vcl::TWinControl {
 public:
  explicit TFlatGroupBox(vcl::TComponent* owner);
  VCL_DECLARE_PUBLISHED();

  vcl::TColor ColorBorder = vcl::clBtnShadow;

  void Paint(vcl::TCanvas& canvas) override;
};

}  // namespace components
