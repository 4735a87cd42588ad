/*
 * Paints with Cairo and lays text out with Pango. Drawing calls resolve their colours through
 * ColorToRGB just before use, so system colours and plain ones may be mixed freely. Text measuring
 * and text drawing both ask the single TextEngine for a layout; equal text, font, width and
 * alignment give the same cached layout, which is why measured sizes agree with what is painted. A
 * canvas either borrows a Cairo context or makes its own on a bitmap. Code that touches pixel
 * memory directly flushes the surface first and, after writing, marks it dirty, because Cairo may
 * otherwise hold drawing back or miss the change.
 */
#include "platform/vcl/graphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/vcl/classes.h"
#include "platform/vcl/font_config.h"

namespace vcl {

// A set top bit marks a system colour, whose low byte picks the entry: 0x8000000F gives the button
// face, RGB(236, 233, 216). An index not listed gives black. Other values just lose their top
// byte.
TColor ColorToRGB(TColor color) {
  if (!(std::uint32_t(color) & 0x80000000u)) return color & 0xFFFFFF;
  switch (color & 0xFF) {
    case 0x05: return RGB(255, 255, 255);  // window
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x0D: return RGB(49, 106, 197);   // highlight
    case 0x0F: return RGB(236, 233, 216);  // button face
    case 0x10: return RGB(172, 168, 153);  // button shadow
    case 0x14: return RGB(255, 255, 255);  // button highlight
    case 0x15: return RGB(113, 111, 100);  // dark shadow
    case 0x16: return RGB(241, 239, 226);  // light
    default: return RGB(0, 0, 0);
  }
}

// Both ends are resolved first, since a system colour has no channels to mix. Step 0 gives `from`
// and step == steps gives `to`; between them integer division drops the fraction, so 0 to 255 at
// step 1 of 4 gives 63. A `steps` below 1 counts as 1, which avoids dividing by zero.
TColor BlendColors(TColor from, TColor to, int step, int steps) {
  from = ColorToRGB(from);
  to = ColorToRGB(to);
  auto channel = [&](int a, int b) { return a + (b - a) * step / std::max(1, steps); };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

// TColor keeps red in its low byte while a pixel keeps it in bits 16 to 23, so 0x0000FF (red)
// becomes 0xFF0000. The top byte stays zero.
std::uint32_t ToPixel(TColor color) {
  TColor c = ColorToRGB(color);
  return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | std::uint32_t(GetBValue(c));
}

// The match is exact, case included. For an unknown name `color` is left as it was. The literal
// values are in TColor order, blue in the high byte, hence 0xFF0000 for clBlue.
bool IdentToColor(const std::string& name, TColor& color) {
  static const std::map<std::string, TColor> names = {
      {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clNavy", clNavy},
      {"clGray", clGray}, {"clLime", clLime}, {"clWhite", clWhite}, {"clWindowText", clWindowText},
      {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
      {"clWindow", clWindow}, {"clHighlight", clHighlight}, {"clNone", clNone},
      {"clOlive", 0x008080}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clSilver", 0xC0C0C0},
      {"clRed", 0x0000FF}, {"clYellow", 0x00FFFF}, {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF},
      {"clAqua", 0xFFFF00}};
  auto it = names.find(name);
  if (it == names.end()) return false;
  color = it->second;
  return true;
}

// A negative Height is the character height in pixels, hence the sign change: Height -12 at 96
// pixels per inch is 9 points, and SetSize(9) stores -12 again. A positive Height comes out as a
// negative size.
int TFont::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }
void TFont::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }

// ---------------------------------------------------------------- text engine

namespace {

// Owns the Pango context and the caches of descriptions, font checks and layouts. The pointers
// handed out are borrowed: a layout may be released by a later layout() call that finds the cache
// full, so use it at once and don't store it.
class TextEngine {
 public:
  // Built at the first use of text, so the font setup in the constructor runs then and not at
  // program start.
  static TextEngine& get() {
    static TextEngine engine;
    return engine;
  }

  // A layout for the text in the font; built once for each combination and kept. Null when no
  // font answers the font's description: Pango would lay the text out with measures it never set.
  PangoLayout* layout(const std::string& text, const TFont& font, int wrapWidth, TAlignment alignment) {
    // The colour is left out on purpose: it is set on the Cairo context when drawing, so one
    // layout serves every colour. Anything else that changes the layout has to be part of this
    // key.
    std::string key = fontKey(font) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
                      std::to_string(int(alignment)) + '\x1f' + text;
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (!hasFont(font)) return nullptr;
    // The whole cache goes at once when it has grown past 1024 entries. The check comes before the
    // insertion, so it can hold 1025 for a while.
    if (layouts_.size() > 1024) clear();
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, description(font));
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    if (font.Style & (fsUnderline | fsStrikeOut)) {
      PangoAttrList* attrs = pango_attr_list_new();
      // The list takes over each attribute, and a new attribute covers the whole text unless given
      // a range. The layout keeps its own reference to the list, so ours is dropped below.
      if (font.Style & fsUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (font.Style & fsStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    // Pango measures widths in units of 1/PANGO_SCALE pixel. Breaks fall only between words, so a
    // single long word can still be wider than wrapWidth. With 0 the width stays unset and nothing
    // wraps.
    if (wrapWidth > 0) {
      pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    // Without a width this only lines up the text's own lines with each other; placing the block
    // in a box is left to TextRect.
    pango_layout_set_alignment(layout, alignment == TAlignment::taCenter        ? PANGO_ALIGN_CENTER
                                       : alignment == TAlignment::taRightJustify ? PANGO_ALIGN_RIGHT
                                                                                 : PANGO_ALIGN_LEFT);
    layouts_[key] = layout;
    return layout;
  }

  // Asks the font map for the font it would really load, so a substitute is reported under its own
  // family name. Empty when no font loads.
  std::string family(const TFont& font) {
    PangoFont* loaded = pango_font_map_load_font(map_, context_, description(font));
    if (!loaded) return {};
    PangoFontDescription* d = pango_font_describe(loaded);
    std::string name = pango_font_description_get_family(d) ? pango_font_description_get_family(d) : "";
    pango_font_description_free(d);
    g_object_unref(loaded);
    return name;
  }

 private:
  // Grey antialiasing avoids coloured subpixel fringes, and hinted metrics round the advances to
  // whole pixels. The context copies the options, so they can be destroyed here.
  TextEngine() {
    SetUpFonts();
    map_ = pango_cairo_font_map_get_default();
    context_ = pango_font_map_create_context(map_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }
  // The default font map belongs to Pango, so only the context, the descriptions and the layouts
  // are released.
  ~TextEngine() {
    clear();
    for (auto& [key, d] : descriptions_) pango_font_description_free(d);
    g_object_unref(context_);
  }

  void clear() {
    for (auto& [key, layout] : layouts_) g_object_unref(layout);
    layouts_.clear();
  }

  // Holds just the fields that description() reads; a further field used there must be added here,
  // or different fonts would share an entry.
  static std::string fontKey(const TFont& font) {
    return font.Name + '\x1f' + std::to_string(font.Height) + '\x1f' + std::to_string(font.Style);
  }

  // The font map is asked once for each key, when try_emplace really adds an entry. A failure is
  // remembered too, so a font that appears later is not noticed.
  bool hasFont(const TFont& font) {
    auto [it, added] = hasFont_.try_emplace(fontKey(font), false);
    if (added) {
      PangoFont* loaded = pango_font_map_load_font(map_, context_, description(font));
      it->second = loaded != nullptr;
      if (loaded) g_object_unref(loaded);
    }
    return it->second;
  }

  // The result stays owned by descriptions_ and must not be freed by the caller.
  PangoFontDescription* description(const TFont& font) {
    std::string key = fontKey(font);
    if (auto it = descriptions_.find(key); it != descriptions_.end()) return it->second;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.Name.c_str());
    // A negative Height is taken as the pixel size itself, a positive one as a line height of
    // which three quarters is the character: -11 gives 11, 16 gives 12, and 0 gives 1. The size is
    // set as absolute, so no screen resolution scales it again.
    int pixels = font.Height < 0 ? -font.Height : std::max(1, font.Height * 3 / 4);
    pango_font_description_set_absolute_size(d, std::max(1, pixels) * PANGO_SCALE);
    pango_font_description_set_weight(d, font.Style & fsBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.Style & fsItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    descriptions_[key] = d;
    return d;
  }

  PangoFontMap* map_;
  PangoContext* context_;
  std::unordered_map<std::string, PangoFontDescription*> descriptions_;
  std::unordered_map<std::string, bool> hasFont_;
  std::unordered_map<std::string, PangoLayout*> layouts_;
};

void setColor(cairo_t* cr, TColor color) {
  TColor c = ColorToRGB(color);
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Logical extents rather than ink: trailing spaces count, and empty text still has the height of a
// line. A null layout, meaning no font, measures 0 by 0.
TSize logicalSize(PangoLayout* layout) {
  if (!layout) return {};
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return {logical.width, logical.height};
}

}  // namespace

std::string FontFamilyFor(const TFont& font) { return TextEngine::get().family(font); }

// ---------------------------------------------------------------- bitmaps

TBitmap::TBitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), width_(width), height_(height) {}

TBitmap::~TBitmap() {
  if (surface_) cairo_surface_destroy(surface_);
}

// Points outside the bitmap read as 0, the same as black. The stride is in bytes and may include
// padding, so it is divided by 4 to step through 32-bit pixels. The mask drops the byte that RGB24
// leaves undefined.
std::uint32_t TBitmap::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
  return data[y * (cairo_image_surface_get_stride(surface_) / 4) + x] & 0xFFFFFF;
}

void TBitmap::SetPixel(int x, int y, std::uint32_t rgb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
  data[y * (cairo_image_surface_get_stride(surface_) / 4) + x] = 0xFF000000u | rgb;
  cairo_surface_mark_dirty(surface_);
}

// ---------------------------------------------------------------- canvas

const std::uint32_t* TBitmap::Bits() const {
  // Brings finished drawing into memory before handing out the pointer, which points into the
  // surface itself. Rows are Stride() bytes apart, not Width() pixels.
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_);
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

int TBitmap::Stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

TCanvas::TCanvas(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

TCanvas::TCanvas(TBitmap& bitmap)
    : cr_(cairo_create(bitmap.Surface())), width_(bitmap.Width()), height_(bitmap.Height()), owned_(true) {}

TCanvas::~TCanvas() {
  // A context passed in by the caller stays the caller's; only one made here for a bitmap is
  // destroyed.
  if (owned_) cairo_destroy(cr_);
}

void TCanvas::Save() { cairo_save(cr_); }
void TCanvas::Restore() { cairo_restore(cr_); }

// Intersects with the clip already set, so it can only shrink it; Save before and Restore after
// are the way back to a larger one. The rectangle is in translated coordinates.
void TCanvas::Clip(const TRect& r) {
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
}

void TCanvas::Translate(int dx, int dy) { cairo_translate(cr_, dx, dy); }

bool TCanvas::ClipEmpty() const {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  return x2 <= x1 || y2 <= y1;
}

void TCanvas::FillRect(const TRect& r, TColor color) {
  if (r.empty()) return;
  setColor(cr_, color);
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_fill(cr_);
}

void TCanvas::Pixel(int x, int y, TColor color) { FillRect({x, y, 1, 1}, color); }

// The end point is left out, whichever way the line runs: x from 2 to 5 paints 2, 3 and 4, while 5
// to 2 paints 5, 4 and 3, hence the + 1 when going backwards. Equal points paint nothing.
void TCanvas::Line(int x0, int y0, int x1, int y1, TColor color) {
  if (y0 == y1) {
    if (x1 > x0) FillRect({x0, y0, x1 - x0, 1}, color);
    else if (x1 < x0) FillRect({x1 + 1, y0, x0 - x1, 1}, color);
  } else if (x0 == x1) {
    if (y1 > y0) FillRect({x0, y0, 1, y1 - y0}, color);
    else FillRect({x0, y1 + 1, 1, y0 - y1}, color);
  } else {
    // Bresenham's algorithm, with dy kept negative so that one error term serves both axes. From
    // (0, 0) to (3, 1) err starts at 2, and the pixels painted are (0, 0), (1, 0) and (2, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      Pixel(x0, y0, color);
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }
}

// The one-pixel border lies inside the rectangle: with x = 0 and w = 10 the right edge is column
// 9.
void TCanvas::FrameRect(const TRect& r, TColor color) {
  if (r.empty()) return;
  FillRect({r.x, r.y, r.w, 1}, color);
  FillRect({r.x, r.y + r.h - 1, r.w, 1}, color);
  FillRect({r.x, r.y, 1, r.h}, color);
  FillRect({r.x + r.w - 1, r.y, 1, r.h}, color);
}

// Paints every second pixel, counted from the top-left corner, so opposite sides carry their dots
// at the same positions.
void TCanvas::DottedFrame(const TRect& r, TColor color) {
  for (int x = r.x; x < r.x + r.w; x += 2) {
    Pixel(x, r.y, color);
    Pixel(x, r.y + r.h - 1, color);
  }
  for (int y = r.y; y < r.y + r.h; y += 2) {
    Pixel(r.x, y, color);
    Pixel(r.x + r.w - 1, y, color);
  }
}

// Antialiasing is off to give hard edges; the save and restore keep that setting from reaching
// later drawing. Fewer than three points enclose no area.
void TCanvas::Polygon(const std::vector<std::pair<double, double>>& points, TColor color) {
  if (points.size() < 3) return;
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  setColor(cr_, color);
  cairo_move_to(cr_, points[0].first, points[0].second);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].first, points[i].second);
  cairo_close_path(cr_);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

TSize TCanvas::TextExtent(const std::string& text, const TFont& font) const {
  return logicalSize(TextEngine::get().layout(text, font, 0, TAlignment::taLeftJustify));
}

void TCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
  TextOut(x, y, text, font, font.Color);
}

// Pango puts the layout's top-left corner, not its baseline, at the current point. Without a font
// nothing is drawn.
void TCanvas::TextOut(int x, int y, const std::string& text, const TFont& font, TColor color) {
  PangoLayout* layout = TextEngine::get().layout(text, font, 0, TAlignment::taLeftJustify);
  if (!layout) return;
  setColor(cr_, color);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
}

// A width of 0 would tell layout() not to wrap, so a wrapped block is given at least 1.
int TCanvas::TextBlockHeight(const std::string& text, const TFont& font, int width, bool wordWrap) const {
  return logicalSize(TextEngine::get().layout(text, font, wordWrap ? std::max(1, width) : 0,
                                              TAlignment::taLeftJustify)).cy;
}

void TCanvas::TextRect(const TRect& r, const std::string& text, const TFont& font, TAlignment alignment,
                       TTextLayout layoutKind, bool wordWrap) {
  PangoLayout* layout = TextEngine::get().layout(text, font, wordWrap ? std::max(1, r.w) : 0, alignment);
  if (!layout) return;
  TSize size = logicalSize(layout);
  int x = r.x;
  // Unwrapped text has a layout without a width, so it is aligned here: 40 pixels of text in a box
  // of 100 start 30 in. Wrapped text was given the box width, and Pango aligns its lines within
  // that; shifting it as well would move it twice.
  if (!wordWrap) {
    if (alignment == TAlignment::taCenter) x = r.x + (r.w - size.cx) / 2;
    if (alignment == TAlignment::taRightJustify) x = r.x + r.w - size.cx;
  }
  int y = r.y;
  // Text taller than the box gets a y above it when centred or set to the bottom; the clip below
  // cuts off what sticks out.
  if (layoutKind == TTextLayout::tlCenter) y = r.y + (r.h - size.cy) / 2;
  if (layoutKind == TTextLayout::tlBottom) y = r.y + r.h - size.cy;
  cairo_save(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
  setColor(cr_, font.Color);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  cairo_save(cr_);
  // The bitmap's origin is moved to (x, y) to match the rectangle; otherwise the fill would show
  // the wrong part of it.
  cairo_set_source_surface(cr_, bitmap.Surface(), x, y);
  cairo_rectangle(cr_, x, y, bitmap.Width(), bitmap.Height());
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Works on a temporary ARGB copy in which matching pixels become 0 and all others opaque. Cairo
// expects premultiplied colour, which for these two cases needs no arithmetic. The comparison
// ignores the source's top byte, so transparentRgb must have its own at zero to match anything.
void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap, std::uint32_t transparentRgb) {
  if (bitmap.Empty()) return;
  int w = bitmap.Width(), h = bitmap.Height();
  cairo_surface_t* masked = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(bitmap.Surface());
  auto* src = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(bitmap.Surface()));
  auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(masked));
  int srcStride = cairo_image_surface_get_stride(bitmap.Surface()) / 4;
  int dstStride = cairo_image_surface_get_stride(masked) / 4;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      std::uint32_t rgb = src[row * srcStride + col] & 0xFFFFFF;
      dst[row * dstStride + col] = rgb == transparentRgb ? 0 : 0xFF000000u | rgb;
    }
  cairo_surface_mark_dirty(masked);
  cairo_save(cr_);
  cairo_set_source_surface(cr_, masked, x, y);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(masked);
}

// Copies what is already painted, starting at the canvas's current origin: after Translate(10, 5)
// on a fresh context, pixel (0, 0) comes from (10, 5) of the surface. Parts beyond the surface
// become black. `into` is left alone when the target is not an image in memory. The target's
// pixels are read as 32-bit values.
void TCanvas::ReadBack(TBitmap& into) const {
  cairo_surface_t* target = cairo_get_target(cr_);
  if (into.Empty() || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
  cairo_surface_flush(target);
  double originX = 0, originY = 0;
  cairo_user_to_device(cr_, &originX, &originY);
  int left = int(std::lround(originX)), top = int(std::lround(originY));
  int surfaceW = cairo_image_surface_get_width(target), surfaceH = cairo_image_surface_get_height(target);
  int stride = cairo_image_surface_get_stride(target) / 4;
  auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target));
  for (int y = 0; y < into.Height(); ++y)
    for (int x = 0; x < into.Width(); ++x) {
      int sx = left + x, sy = top + y;
      bool inside = sx >= 0 && sy >= 0 && sx < surfaceW && sy < surfaceH;
      into.SetPixel(x, y, inside ? data[sy * stride + sx] & 0xFFFFFF : 0);
    }
}

// ---------------------------------------------------------------- icons

namespace {

// Cairo wants exactly `length` bytes or an error, so a file cut short fails here. The view behind
// `closure` shrinks from the front and so marks the reading position.
cairo_status_t readPngChunk(void* closure, unsigned char* data, unsigned int length) {
  auto* rest = static_cast<std::string_view*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest->data(), length);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// Divides the alpha back out, rounding to nearest: alpha 128 with a stored channel of 64 gives (64
// * 255 + 64) / 128 = 128. Zero alpha has no colour to recover and would divide by zero.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
  std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

// `png` is the function's own copy of the view, so reading can use it up without affecting the
// caller.
std::optional<TIcon> IconFromPng(std::string_view png) {
  cairo_surface_t* read = cairo_image_surface_create_from_png_stream(readPngChunk, &png);
  // On failure Cairo still returns a surface object, one in an error state, and it is destroyed
  // like any other.
  if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(read);
    return std::nullopt;
  }
  TIcon icon{cairo_image_surface_get_width(read), cairo_image_surface_get_height(read), {}};
  // Whatever the file's own format, as premultiplied ARGB.
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.width, icon.height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, read, 0, 0);
  // SOURCE copies colour and alpha as they are instead of blending them over the target.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(read);
  cairo_surface_flush(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      icon.argb.push_back(unpremultiplied(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]));
  cairo_surface_destroy(argb);
  return icon;
}

}  // namespace vcl
