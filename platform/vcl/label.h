// Static text drawn on its parent's surface: placed in its box by alignment and layout, wrapped
// on request, clipped to the box; with AutoSize the box takes the text's size.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  VCL_DECLARE_PUBLISHED();

  TAlignment Alignment = TAlignment::taLeftJustify;
  TTextLayout Layout = TTextLayout::tlTop;
  bool WordWrap = false;
  // Draws only its text: whatever lies beneath shows around it.
  bool Transparent = false;

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Paint(TCanvas& canvas) override;
  void Loaded() override;

 protected:
  void CaptionChanged() override;
  // With AutoSize, takes the text's size (with WordWrap, its height at the present width).
  void AdjustBounds();

 private:
  bool autoSize_ = true;
};

}  // namespace vcl
