/*
 * Connects the picture control to form definitions and paints its picture, either whole or with
 * one colour left out.
 */
#include "platform/vcl/image.h"

namespace vcl {

const ClassInfo& TImage::StaticPublished() {
  static const ClassInfo& info = Publish<TImage>("TImage", &TGraphicControl::StaticPublished())
      .Property("AutoSize", [](TImage& i, const DfmValue& v) { i.SetAutoSize(v.AsBool()); })
      .Bool("Transparent", &TImage::Transparent)
      .Property("Picture.Data", [](TImage& i, const DfmValue& v) {
        if (v.kind != DfmValue::Kind::Binary) throw EReadError("données binaires attendues");
        i.LoadPicture(v.bytes);
      })
      .Done();
  return info;
}
VCL_PUBLISHED(TImage);

// Fits at once, as LoadPicture does, so a definition may give AutoSize and the picture in either
// order.
void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitPicture();
}

void TImage::LoadPicture(const std::vector<std::uint8_t>& data) {
  Picture.LoadFromData(data);
  FitPicture();
  Invalidate();
}

void TImage::FitPicture() {
  // An empty picture keeps the present bounds rather than shrinking the control to nothing.
  if (autoSize_ && !Picture.Empty()) SetBounds(Left, Top, Picture.Width(), Picture.Height());
}

void TImage::Paint(TCanvas& canvas) {
  const TBitmap* bitmap = Picture.Bitmap();
  if (!bitmap) return;
  // The bottom-left pixel is looked up at each painting, so it follows a changed picture.
  if (Transparent) canvas.DrawTransparent(0, 0, *bitmap, bitmap->Pixel(0, bitmap->Height() - 1));
  else canvas.Draw(0, 0, *bitmap);
}

}  // namespace vcl
