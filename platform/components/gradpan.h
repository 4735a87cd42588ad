// The gradient panel: a hundred bands shading from ColorStart at both ends to the colour nearest
// ColorEnd in the middle, over the plain panel and inside its edge. Not moveable, it takes no
// mouse input: clicks over it, or over anything on it, go nowhere.
#pragma once

#include "platform/vcl/panel.h"

namespace components {

enum class TBackGroundEffect { bdVertIn, bdHorzIn, bdStretchImage, bdTileImage };
enum class TTextEffect { tenone };

class TGradPan : public vcl::TPanel {
 public:
  using vcl::TPanel::TPanel;
  VCL_DECLARE_PUBLISHED();

  static constexpr int kBands = 100;

  vcl::TColor ColorStart = vcl::clWhite;
  vcl::TColor ColorEnd = vcl::clBlack;
  // Vertical bands (bdVertIn) or horizontal ones (bdHorzIn); the picture effects leave the plain
  // panel.
  TBackGroundEffect BackGroundEffect = TBackGroundEffect::bdVertIn;
  TTextEffect TextEffect = TTextEffect::tenone;

  // Entry k of the colour table: start + (end - start) * k / 100 per channel, truncated.
  static vcl::TColor TableColor(vcl::TColor start, vcl::TColor end, int k);
  // The table entry band i takes: the odd entries going out, the even ones coming back.
  static int EntryOfBand(int band) { return band < kBands / 2 ? 2 * band + 1 : 2 * (kBands - 1 - band); }

  bool TakesMouse() const override { return false; }
  void Paint(vcl::TCanvas& canvas) override;

 private:
  void PaintBands(vcl::TCanvas& canvas, const vcl::TRect& inner);
};

}  // namespace components
