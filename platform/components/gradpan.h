// The gradient panel: a hundred bands shading from ColorStart at both ends to the colour nearest
// ColorEnd in the middle, inside an optional sunken edge. Not moveable, it takes no mouse input:
// clicks over it, or over anything on it, go nowhere.
#pragma once

#include <array>

#include "platform/vcl/controls.h"

namespace components {

enum class TBackGroundEffect { bdVertIn, bdHorzIn, bdStretchImage, bdTileImage };
enum class TPanelBorderStyle { bsNone, bsSingle };
enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum class TTextEffect { tenone };

class TGradPan : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();

  static constexpr int kBands = 100;
  static constexpr int kEdge = 2;  // the sunken edge of bsSingle, on each side

  vcl::TColor ColorStart = vcl::clWhite;
  vcl::TColor ColorEnd = vcl::clBlack;
  // Vertical bands (bdVertIn) or horizontal ones (bdHorzIn); the picture effects draw the plain
  // panel only.
  TBackGroundEffect BackGroundEffect = TBackGroundEffect::bdVertIn;
  TPanelBorderStyle BorderStyle = TPanelBorderStyle::bsNone;
  // Stored settings that draw nothing: no bevel is drawn over the gradient, and no caption.
  TPanelBevel BevelOuter = TPanelBevel::bvRaised, BevelInner = TPanelBevel::bvNone;
  TTextEffect TextEffect = TTextEffect::tenone;

  // Entry k of the colour table: start + (end - start) * k / 100 per channel, truncated.
  static vcl::TColor TableColor(vcl::TColor start, vcl::TColor end, int k);
  // The table entry band i takes: the odd entries going out, the even ones coming back.
  static int EntryOfBand(int band) { return band < kBands / 2 ? 2 * band + 1 : 2 * (kBands - 1 - band); }

  vcl::TRect ClientRect() const override;
  bool TakesMouse() const override { return false; }
  void Paint(vcl::TCanvas& canvas) override;

 private:
  void PaintBands(vcl::TCanvas& canvas, const vcl::TRect& inner);
  void PaintSunkenEdge(vcl::TCanvas& canvas);
};

}  // namespace components
