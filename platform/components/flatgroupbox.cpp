/*
 * Publishes a border colour on top of the inherited properties and paints a plain filled box with
 * a frame around it.
 */
#include "platform/components/flatgroupbox.h"

namespace components {

using namespace vcl;

TFlatGroupBox::TFlatGroupBox(TComponent* owner) : TWinControl(owner) {}

const ClassInfo& TFlatGroupBox::StaticPublished() {
  static const ClassInfo& info = Publish<TFlatGroupBox>("TFlatGroupBox", &TWinControl::StaticPublished())
      .With([](Publish<TFlatGroupBox>& p) { PublishColor(p, "ColorBorder", &TFlatGroupBox::ColorBorder); })
      .Done();
  return info;
}
VCL_PUBLISHED(TFlatGroupBox);

// The font serves only a caption, and no caption is drawn.
void TFlatGroupBox::Paint(TCanvas& canvas) {
  canvas.FillRect({0, 0, Width, Height}, EffectiveColor());
  // Drawn after the fill, which covers the same rectangle and would hide the frame.
  canvas.FrameRect({0, 0, Width, Height}, ColorBorder);
}

}  // namespace components
