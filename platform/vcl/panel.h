// A plain container with optional bevels, a sunken edge, and a centred caption.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };
enum class TBorderStyle { bsNone, bsSingle };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  VCL_DECLARE_PUBLISHED();

  TPanelBevel BevelOuter = TPanelBevel::bvRaised;
  TPanelBevel BevelInner = TPanelBevel::bvNone;
  int BevelWidth = 1;
  TBorderStyle BorderStyle = TBorderStyle::bsNone;
  bool Ctl3D = true;  // the window's three-dimensional look

  // Children lie inside the sunken edge of a single border.
  TRect ClientRect() const override;
  void Paint(TCanvas& canvas) override;

 private:
  int EdgeWidth() const;
  void DrawEdge(TCanvas& canvas, TRect r) const;
  static void DrawBevel(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width);
};

}  // namespace vcl
