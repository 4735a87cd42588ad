#include "platform/components/gradpan.h"

namespace components {

using namespace vcl;

const ClassInfo& TGradPan::StaticPublished() {
  static const ClassInfo& info = Publish<TGradPan>("TGradPan", &TPanel::StaticPublished())
      .With([](Publish<TGradPan>& p) {
        PublishColor(p, "ColorStart", &TGradPan::ColorStart);
        PublishColor(p, "ColorEnd", &TGradPan::ColorEnd);
      })
      .Enum("BackGroundEffect", &TGradPan::BackGroundEffect,
            {{"bdVertIn", 0}, {"bdHorzIn", 1}, {"bdStretchImage", 2}, {"bdTileImage", 3}})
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

// The plain panel first (its edge stays; bevels and caption go under the bands), then the bands.
void TGradPan::Paint(TCanvas& canvas) {
  TPanel::Paint(canvas);
  if (BackGroundEffect == TBackGroundEffect::bdVertIn || BackGroundEffect == TBackGroundEffect::bdHorzIn)
    PaintBands(canvas, ClientRect());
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

}  // namespace components
