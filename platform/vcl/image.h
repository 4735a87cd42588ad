// A picture control: shows its picture at its top-left corner, clipped to its box.
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/picture.h"

namespace vcl {

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  VCL_DECLARE_PUBLISHED();

  TPicture Picture;
  // Leaves out every pixel of the colour of the picture's bottom-left pixel.
  bool Transparent = false;
  bool AutoSize() const { return autoSize_; }
  // On, the control takes its picture's size.
  void SetAutoSize(bool autoSize);
  void LoadPicture(const std::vector<std::uint8_t>& data);

  void Paint(TCanvas& canvas) override;

 private:
  void FitPicture();
  bool autoSize_ = false;
};

}  // namespace vcl
