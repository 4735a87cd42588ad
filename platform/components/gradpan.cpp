#include "platform/components/gradpan.h"

namespace components {

using namespace vcl;

const ClassInfo& TGradPan::StaticPublished() {
  static const ClassInfo& info = Publish<TGradPan>("TGradPan", &TWinControl::StaticPublished())
      .With([](Publish<TGradPan>& p) {
        PublishColor(p, "ColorStart", &TGradPan::ColorStart);
        PublishColor(p, "ColorEnd", &TGradPan::ColorEnd);
      })
      .Enum("BackGroundEffect", &TGradPan::BackGroundEffect,
            {{"bdVertIn", 0}, {"bdHorzIn", 1}, {"bdStretchImage", 2}, {"bdTileImage", 3}})
      .Enum("BorderStyle", &TGradPan::BorderStyle, {{"bsNone", 0}, {"bsSingle", 1}})
      .Enum("BevelOuter", &TGradPan::BevelOuter, {{"bvNone", 0}, {"bvLowered", 1}, {"bvRaised", 2}, {"bvSpace", 3}})
      .Enum("BevelInner", &TGradPan::BevelInner, {{"bvNone", 0}, {"bvLowered", 1}, {"bvRaised", 2}, {"bvSpace", 3}})
      .Enum("TextEffect", &TGradPan::TextEffect, {{"tenone", 0}})
      .Property("Moveable", [](TGradPan&, const DfmValue& v) {
        // A moveable panel would take the mouse to be dragged; none here is.
        if (v.AsBool()) throw EReadError("un panneau déplaçable n'est pas pris en charge");
      })
      .Done();
  return info;
}
VCL_PUBLISHED(TGradPan);

TColor TGradPan::TableColor(TColor start, TColor end, int k) {
  TColor s = ColorToRGB(start), e = ColorToRGB(end);
  // The sum stays between the two channels' values, so it is never negative: division truncates.
  auto channel = [k](int from, int to) { return (from * kBands + (to - from) * k) / kBands; };
  return RGB(channel(GetRValue(s), GetRValue(e)), channel(GetGValue(s), GetGValue(e)),
             channel(GetBValue(s), GetBValue(e)));
}

TRect TGradPan::ClientRect() const {
  if (BorderStyle == TPanelBorderStyle::bsNone) return {0, 0, Width, Height};
  return {kEdge, kEdge, Width - 2 * kEdge, Height - 2 * kEdge};
}

void TGradPan::Paint(TCanvas& canvas) {
  TRect inner = ClientRect();
  canvas.FillRect(inner, EffectiveColor());
  if (BackGroundEffect == TBackGroundEffect::bdVertIn || BackGroundEffect == TBackGroundEffect::bdHorzIn)
    PaintBands(canvas, inner);
  if (BorderStyle == TPanelBorderStyle::bsSingle) PaintSunkenEdge(canvas);
}

// The bands divide the outer size but start at the inner corner: the far end of the pattern
// falls under the edge and is cut off.
void TGradPan::PaintBands(TCanvas& canvas, const TRect& inner) {
  bool vertical = BackGroundEffect == TBackGroundEffect::bdVertIn;
  int length = vertical ? Width : Height;
  for (int band = 0; band < kBands; ++band) {
    int from = MulDiv(band, length, kBands), to = MulDiv(band + 1, length, kBands);
    TRect r = vertical ? TRect{inner.x + from, inner.y, to - from, inner.h}
                       : TRect{inner.x, inner.y + from, inner.w, to - from};
    canvas.FillRect(r.intersected(inner), TableColor(ColorStart, ColorEnd, EntryOfBand(band)));
  }
}

void TGradPan::PaintSunkenEdge(TCanvas& c) {
  int w = Width, h = Height;
  c.FillRect({0, 0, w - 1, 1}, clBtnShadow);
  c.FillRect({0, 0, 1, h - 1}, clBtnShadow);
  c.FillRect({0, h - 1, w, 1}, clBtnHighlight);
  c.FillRect({w - 1, 0, 1, h}, clBtnHighlight);
  c.FillRect({1, 1, w - 3, 1}, cl3DDkShadow);
  c.FillRect({1, 1, 1, h - 3}, cl3DDkShadow);
  c.FillRect({1, h - 2, w - 2, 1}, cl3DLight);
  c.FillRect({w - 2, 1, 1, h - 2}, cl3DLight);
}

}  // namespace components
