/*
 * Paints a panel from the outside in: background, border edge, outer bevel, inner bevel, then the
 * caption centred in what remains. ClientRect and DrawEdge both rely on EdgeWidth, so the painted
 * edge and the children's area agree. Bevels do not reduce ClientRect, so children may lie over
 * them.
 */
#include "platform/vcl/panel.h"

namespace vcl {

namespace {

TPanelBevel BevelValue(const DfmValue& v) {
  return TPanelBevel(v.AsEnum({{"bvNone", int(TPanelBevel::bvNone)},
                               {"bvLowered", int(TPanelBevel::bvLowered)},
                               {"bvRaised", int(TPanelBevel::bvRaised)}}));
}

// One ring of a 3D frame: `topLeft` on the top and left sides, `bottomRight` on the others.
void DrawRing(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) {
  // The top and left strips stop one pixel short, which leaves the top right and bottom left
  // corners to the `bottomRight` colour.
  canvas.FillRect({r.x, r.y, r.w - 1, 1}, topLeft);
  canvas.FillRect({r.x, r.y, 1, r.h - 1}, topLeft);
  canvas.FillRect({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
  canvas.FillRect({r.x + r.w - 1, r.y, 1, r.h}, bottomRight);
}

// A negative `by` shrinks: -1 turns 10 by 10 into 8 by 8, one pixel in on each side.
TRect Inflate(const TRect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

const ClassInfo& TPanel::StaticPublished() {
  static const ClassInfo& info = Publish<TPanel>("TPanel", &TWinControl::StaticPublished())
      .Property("BevelOuter", [](TPanel& p, const DfmValue& v) { p.BevelOuter = BevelValue(v); })
      .Property("BevelInner", [](TPanel& p, const DfmValue& v) { p.BevelInner = BevelValue(v); })
      .Int("BevelWidth", &TPanel::BevelWidth)
      .Enum("BorderStyle", &TPanel::BorderStyle, {{"bsNone", 0}, {"bsSingle", 1}})
      .Done();
  return info;
}
VCL_PUBLISHED(TPanel);

// A single border is a sunken edge of two pixels in the 3D look, a black line of one without it.
int TPanel::EdgeWidth() const {
  if (BorderStyle == TBorderStyle::bsNone) return 0;
  return Ctl3D ? 2 : 1;
}

TRect TPanel::ClientRect() const {
  int edge = EdgeWidth();
  return {edge, edge, Width - 2 * edge, Height - 2 * edge};
}

void TPanel::DrawEdge(TCanvas& canvas, TRect r) const {
  // An edge of two pixels is two nested rings, the darker colours at the top left making it look
  // sunken.
  if (EdgeWidth() == 2) {
    DrawRing(canvas, r, clBtnShadow, clBtnHighlight);
    DrawRing(canvas, Inflate(r, -1), cl3DDkShadow, cl3DLight);
  } else if (EdgeWidth() == 1) {
    canvas.FrameRect(r, clBlack);
  }
}

// Hands `r` back reduced by `width` pixels on each side, or untouched for bvNone, so the next
// bevel or the caption starts inside this one.
void TPanel::DrawBevel(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width) {
  if (bevel == TPanelBevel::bvNone) return;
  TColor light = bevel == TPanelBevel::bvRaised ? clBtnHighlight : clBtnShadow;
  TColor dark = bevel == TPanelBevel::bvRaised ? clBtnShadow : clBtnHighlight;
  for (int i = 0; i < width; ++i) {
    DrawRing(canvas, r, light, dark);
    r = Inflate(r, -1);
  }
}

void TPanel::Paint(TCanvas& canvas) {
  canvas.FillRect({0, 0, Width, Height}, EffectiveColor());
  DrawEdge(canvas, {0, 0, Width, Height});
  // For a 100 by 40 panel with a 3D border and default bevels, this is 96 by 36 at (2, 2); the
  // outer bevel leaves 94 by 34 at (3, 3) for the caption.
  TRect inside = ClientRect();
  DrawBevel(canvas, inside, BevelOuter, BevelWidth);
  DrawBevel(canvas, inside, BevelInner, BevelWidth);
  if (!Caption.empty())
    canvas.TextRect(inside, Caption, Font, TAlignment::taCenter, TTextLayout::tlCenter, false);
}

}  // namespace vcl
