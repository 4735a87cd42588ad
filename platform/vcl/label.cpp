/*
 * Keeps a label's box in step with its caption and paints the text inside it. Setting AutoSize, a
 * caption change and the end of loading all lead to AdjustBounds, which alone measures the text;
 * Paint fills and draws within whatever box results.
 */
#include "platform/vcl/label.h"

namespace vcl {

const ClassInfo& TLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TLabel>("TLabel", &TGraphicControl::StaticPublished())
      .Property("Alignment", [](TLabel& l, const DfmValue& v) { l.Alignment = AlignmentValue(v); })
      .Property("Layout", [](TLabel& l, const DfmValue& v) { l.Layout = LayoutValue(v); })
      .Property("AutoSize", [](TLabel& l, const DfmValue& v) { l.SetAutoSize(v.AsBool()); })
      .Bool("WordWrap", &TLabel::WordWrap)
      .Bool("Transparent", &TLabel::Transparent)
      .Done();
  return info;
}
VCL_PUBLISHED(TLabel);

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::Loaded() { AdjustBounds(); }

void TLabel::CaptionChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::AdjustBounds() {
  // Caption and font may still be unset while the form loads, so nothing is measured until Loaded
  // calls again.
  if (!autoSize_ || Loading()) return;
  TCanvas measure;  // measuring needs no surface
  if (WordWrap) {
    // When wrapping, the width is an input and only the height follows the text.
    SetBounds(Left, Top, Width, measure.TextBlockHeight(Caption, Font, Width, true));
  } else {
    TSize size = measure.TextExtent(Caption, Font);
    SetBounds(Left, Top, size.cx, size.cy);
  }
}

void TLabel::Paint(TCanvas& canvas) {
  if (!Transparent) canvas.FillRect({0, 0, Width, Height}, EffectiveColor());
  canvas.TextRect({0, 0, Width, Height}, Caption, Font, Alignment, Layout, WordWrap);
}

}  // namespace vcl
