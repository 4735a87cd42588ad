// The canvas every control paints with (Cairo and Pango underneath).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/system.h"
#include "platform/vcl/bitmap.h"
#include "platform/vcl/colour.h"
#include "platform/vcl/font.h"

typedef struct _cairo cairo_t;

namespace vcl {

struct TSize {
  int cx = 0, cy = 0;
};

using TRect = sys::Rect;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// Drawing on one control, already clipped to it, with (0, 0) at its top-left corner.
// Starts laying the texts out, each in its font, on a thread of its own, so that the first paint
// that draws them finds their glyphs ready. Nothing else changes: the paint draws the same.
void PrepareTexts(std::vector<std::pair<TFont, std::string>> texts);
// Waits for the texts' preparation to end: before the process does, whose libraries let go of
// what the preparation may still be using.
void FinishPreparingTexts();

class TCanvas {
 public:
  // A canvas on no surface, for measuring text.
  TCanvas() = default;
  // A canvas of its own on a whole bitmap.
  explicit TCanvas(TBitmap& bitmap);
  // A canvas on `area` of `parent`, clipped to it, with (0, 0) at the area's top-left corner; the
  // parent's drawing state comes back when it goes.
  TCanvas(TCanvas& parent, const TRect& area);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // For the graphics part's own drawing code (the message icons); nothing else sees Cairo. Its
  // user leaves the drawing state as it found it.
  cairo_t* Cairo() const { return cr_; }

  void FillRect(const TRect& r, TColor color);
  // Axis-aligned lines from (x0, y0) to (x1, y1), the last point left out, as LineTo draws.
  void Line(int x0, int y0, int x1, int y1, TColor color);
  void Pixel(int x, int y, TColor color);
  void FrameRect(const TRect& r, TColor color);
  // Every other pixel of the rectangle's outline: the focus mark of standard controls.
  void DottedFrame(const TRect& r, TColor color);
  // A filled polygon with pixel-exact edges (no smoothing).
  void Polygon(const std::vector<std::pair<double, double>>& points, TColor color);

  TSize TextExtent(const std::string& text, const TFont& font) const;
  // Text drawn with its box's top-left corner at (x, y), without background.
  void TextOut(int x, int y, const std::string& text, const TFont& font);
  void TextOut(int x, int y, const std::string& text, const TFont& font, TColor color);
  // Text placed inside `r` by alignment and layout, optionally word-wrapped, clipped to `r`.
  void TextRect(const TRect& r, const std::string& text, const TFont& font, TAlignment alignment,
                TTextLayout layout, bool wordWrap);
  // Height of the block TextRect would draw.
  int TextBlockHeight(const std::string& text, const TFont& font, int width, bool wordWrap) const;

  // Copies a picture; with a transparent colour, pixels of exactly that colour are left out.
  void Draw(int x, int y, const TBitmap& bitmap);
  void DrawTransparent(int x, int y, const TBitmap& bitmap, std::uint32_t transparentRgb);

  // Drawing state, for the painter that lays controls over one another.
  void Save();
  void Restore();
  void Clip(const TRect& r);       // narrows the drawable area
  void Translate(int dx, int dy);  // moves (0, 0)
  bool ClipEmpty() const;

  // What the surface already holds under the canvas from (0, 0), as far as the bitmap reaches:
  // whatever was painted before, parents and earlier siblings. Pixels off the surface stay black.
  void ReadBack(TBitmap& into) const;

 private:
  // Where the canvas draws, in the surface's pixels: what Cairo's state says, kept as integers
  // so that fills and pictures go into the pixels without Cairo. A bitmap whose surface Cairo
  // could not make has no pixels, and these draw nothing on it, as Cairo would not.
  struct Placement {
    int x = 0, y = 0;  // (0, 0) on the surface
    TRect clip;        // on the surface
  };

  void UseColor(TColor color);
  void FillPixels(const TRect& r, TColor color);
  void CopyPixels(int x, int y, const TBitmap& bitmap, const std::uint32_t* transparentRgb);

  cairo_t* cr_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint32_t* pixels_ = nullptr;  // the surface's, when it is a bitmap
  int stride_ = 0;                   // in pixels
  Placement placement_;
  std::vector<Placement> saved_;
  bool owned_ = false;     // a context of its own on a bitmap
  bool restores_ = false;  // a parent's context, whose drawing state comes back at the end
};

}  // namespace vcl
