// Colours, fonts, pictures and the canvas every control paints with (Cairo and Pango underneath).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/system.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace vcl {

// Red in the low byte, green in the next, blue in the third; system colours have the top bit set.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000,
                 clGray = 0x808080, clLime = 0x00FF00, clWhite = 0xFFFFFF;
constexpr TColor clWindowText = TColor(0x80000008), clBtnFace = TColor(0x8000000F),
                 clBtnShadow = TColor(0x80000010), clBtnHighlight = TColor(0x80000014),
                 cl3DDkShadow = TColor(0x80000015), cl3DLight = TColor(0x80000016),
                 clWindow = TColor(0x80000005), clHighlight = TColor(0x8000000D);
constexpr TColor clNone = 0x1FFFFFFF;

// A system colour resolved to its plain value; a plain colour as it is.
TColor ColorToRGB(TColor color);
inline int GetRValue(TColor c) { return c & 0xFF; }
inline int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
inline TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// The colour `step` steps of `steps` on the way from `from` to `to`, channel by channel.
TColor BlendColors(TColor from, TColor to, int step, int steps);
// The colour as 0xRRGGBB, the way pixels are read back.
std::uint32_t ToPixel(TColor color);
// A named colour of the form definitions ("clBtnFace"), or false.
bool IdentToColor(const std::string& name, TColor& color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // -N: a character height of N pixels
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  int Charset = 1;   // DEFAULT_CHARSET; fontconfig picks the glyphs
  int PixelsPerInch = 96;

  int Size() const;              // in points
  void SetSize(int points);
  bool operator==(const TFont&) const = default;
};

struct TSize {
  int cx = 0, cy = 0;
};

using TRect = sys::Rect;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

// A picture in memory: an XRGB32 image.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return !surface_; }
  std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
  void SetPixel(int x, int y, std::uint32_t rgb);
  cairo_surface_t* Surface() const { return surface_; }
  // The pixels, XRGB32 rows of `Stride()` bytes, once drawing has been flushed.
  const std::uint32_t* Bits() const;
  int Stride() const;

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0, height_ = 0;
};

// Drawing on one control, already clipped to it, with (0, 0) at its top-left corner.
class TCanvas {
 public:
  TCanvas(cairo_t* cr, int width, int height);
  // A canvas of its own on a whole bitmap.
  explicit TCanvas(TBitmap& bitmap);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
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
  cairo_t* cr_;
  int width_, height_;
  bool owned_ = false;
};

// An icon as the window system takes it: 0xAARRGGBB, not premultiplied, rows from the top down.
struct TIcon {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
};
// A PNG file in memory as an icon, or nothing when it is not a readable PNG.
std::optional<TIcon> IconFromPng(std::string_view png);
// The pictures of an icon file (.ico) that are stored as PNG, in the file's order.
std::vector<TIcon> IconsFromIco(std::string_view ico);

// The same text engine for the whole program: fontconfig and Pango start once, on first use.
std::string FontFamilyFor(const TFont& font);  // the family fontconfig resolves the name to

}  // namespace vcl
