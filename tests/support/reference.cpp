/*
 * Draws expected pictures on an off-screen bitmap and reads the real ones from a form's window,
 * both as flat pixel lists in the same row order, so that equal areas can be compared directly.
 */
#include "tests/support/reference.h"

namespace testing_support {

Pixels DrawnApart(int width, int height, vcl::TColor background, const std::function<void(vcl::TCanvas&)>& draw) {
  vcl::TBitmap bitmap(width, height);
  {
    vcl::TCanvas canvas(bitmap);
    canvas.FillRect({0, 0, width, height}, background);
    // The canvas goes out of scope right after drawing, before the bitmap's pixels are read.
    draw(canvas);
  }
  Pixels pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(bitmap.Pixel(x, y));
  return pixels;
}

Pixels TextDrawnApart(int width, int height, vcl::TColor background, int x, int y, const std::string& text,
                      const vcl::TFont& font) {
  return DrawnApart(width, height, background, [&](vcl::TCanvas& canvas) { canvas.TextOut(x, y, text, font); });
}

Pixels OnScreen(const HeadlessApplication& program, const vcl::TCustomForm& form, const vcl::TRect& area) {
  Pixels pixels;
  // The right and bottom edges are excluded, so the list holds w * h pixels, with (area.x + i,
  // area.y + j) at index j * w + i.
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) pixels.push_back(program.pixel(form, x, y));
  return pixels;
}

vcl::TFont Arial(int pixels, vcl::TColor colour, vcl::TFontStyles style) {
  vcl::TFont font;
  font.Name = "Arial";
  // A negative height asks for a character size rather than a line height: 16 becomes -16.
  font.Height = -pixels;
  font.Color = colour;
  font.Style = style;
  return font;
}

vcl::TSize TextSize(const std::string& text, const vcl::TFont& font) {
  return vcl::TCanvas().TextExtent(text, font);
}

}  // namespace testing_support
