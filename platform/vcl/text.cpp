// Text: one engine of fontconfig and Pango for the whole program, and the canvas's text drawing.
#include <pango/pangocairo.h>

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>
#include <unordered_map>

#include "platform/vcl/canvas.h"
#include "platform/vcl/font.h"
#include "platform/vcl/font_config.h"
#include "platform/vcl/mul_div.h"

namespace vcl {

// Height holds pixels with the sign turned: a negative value is the character size, hence both
// minus signs. At 96 pixels per inch 12 points is stored as -16, and -16 reads back as 12.
int TFont::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }
void TFont::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }

namespace {

// How the program's text is drawn, for every context that lays it out.
void SetFontOptions(PangoContext* context) {
  // TextEngine and TextWarmer both go through here, because Cairo matches its kept glyphs by font
  // options too: with different options the warmed glyphs would not be found. Pango copies the
  // options, so they can be destroyed at once.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

PangoFontDescription* NewDescription(const TFont& font) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, font.Name.c_str());
  // A negative Height is the character size in pixels, so -19 gives 19. A positive one is cut to
  // three quarters, 20 giving 15, and Height 0 gives 1, so the size never falls to 0.
  int pixels = font.Height < 0 ? -font.Height : std::max(1, font.Height * 3 / 4);
  pango_font_description_set_absolute_size(d, std::max(1, pixels) * PANGO_SCALE);
  pango_font_description_set_weight(d, font.Style & fsBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, font.Style & fsItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// Holds one context and three caches, whose descriptions and layouts stay the engine's own. No
// lock guards the maps, so calls belong on one thread; TextWarmer's thread works with a font map
// and context of its own.
class TextEngine {
 public:
  static TextEngine& get() {
    static TextEngine engine;
    return engine;
  }

  // A layout for the text in the font; built once for each combination and kept. Null when no
  // font answers the font's description: Pango would lay the text out with measures it never set.
  PangoLayout* layout(const std::string& text, const TFont& font, int wrapWidth, TAlignment alignment) {
    // The '\x1f' between the parts keeps neighbours from running together, and the text comes last
    // as its length is free. The font's colour is left out: it is set when drawing, so one layout
    // serves each colour.
    std::string key = fontKey(font) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
                      std::to_string(int(alignment)) + '\x1f' + text;
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (!hasFont(font)) return nullptr;
    // Checked before the new layout is added, so the map holds at most 1025. Emptying it releases
    // the layouts returned earlier: use a layout before asking for the next.
    if (layouts_.size() > 1024) clear();
    PangoLayout* layout = pango_layout_new(context_);
    pango_layout_set_font_description(layout, description(font));
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    if (font.Style & (fsUnderline | fsStrikeOut)) {
      PangoAttrList* attrs = pango_attr_list_new();
      if (font.Style & fsUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (font.Style & fsStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    // With no width set, Pango breaks lines only where the text itself does, as at a newline. That
    // is what a wrapWidth of 0 asks for.
    if (wrapWidth > 0) {
      pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    pango_layout_set_alignment(layout, alignment == TAlignment::taCenter        ? PANGO_ALIGN_CENTER
                                       : alignment == TAlignment::taRightJustify ? PANGO_ALIGN_RIGHT
                                                                                 : PANGO_ALIGN_LEFT);
    layouts_[key] = layout;
    return layout;
  }

  // Loads the font Pango would really use and reads the name off that, so a substitute shows under
  // its own family. Empty when no font loads.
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
  TextEngine() {
    SetUpFonts();
    map_ = pango_cairo_font_map_get_default();
    context_ = pango_font_map_create_context(map_);
    SetFontOptions(context_);
  }
  ~TextEngine() {
    clear();
    for (auto& [key, d] : descriptions_) pango_font_description_free(d);
    g_object_unref(context_);
  }

  void clear() {
    for (auto& [key, layout] : layouts_) g_object_unref(layout);
    layouts_.clear();
  }

  // Holds just the fields NewDescription reads. A field added there must be added here, or two
  // different fonts would share one description.
  static std::string fontKey(const TFont& font) {
    return font.Name + '\x1f' + std::to_string(font.Height) + '\x1f' + std::to_string(font.Style);
  }

  // The first question about a font loads it, and the answer is kept, false included, for the
  // engine's lifetime.
  bool hasFont(const TFont& font) {
    auto [it, added] = hasFont_.try_emplace(fontKey(font), false);
    if (added) {
      PangoFont* loaded = pango_font_map_load_font(map_, context_, description(font));
      it->second = loaded != nullptr;
      if (loaded) g_object_unref(loaded);
    }
    return it->second;
  }

  PangoFontDescription* description(const TFont& font) {
    std::string key = fontKey(font);
    if (auto it = descriptions_.find(key); it != descriptions_.end()) return it->second;
    PangoFontDescription* d = NewDescription(font);
    descriptions_[key] = d;
    return d;
  }

  PangoFontMap* map_;
  PangoContext* context_;
  std::unordered_map<std::string, PangoFontDescription*> descriptions_;
  std::unordered_map<std::string, bool> hasFont_;
  std::unordered_map<std::string, PangoLayout*> layouts_;
};

// Cairo keeps every font's glyphs, their measures and their pictures, for all the font maps of
// the process. The texts laid out and drawn once, on a thread of its own with a font map of its
// own, are ready when the paint asks for them, instead of FreeType hinting each glyph then.
class TextWarmer {
 public:
  static TextWarmer& get() {
    static TextWarmer warmer;
    return warmer;
  }
  // Destroying a std::thread that is still joinable ends the program, so the worker is joined
  // first.
  ~TextWarmer() { wait(); }

  void start(std::vector<std::pair<TFont, std::string>> texts) {
    // Assigning over a joinable thread would end the program too. The texts then move into the new
    // thread, so the caller has nothing to keep alive.
    wait();
    thread_ = std::thread(draw, std::move(texts));
  }

  void wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  static void draw(const std::vector<std::pair<TFont, std::string>>& texts) {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    SetFontOptions(context);
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScratchWidth, kScratchHeight);
    cairo_t* cr = cairo_create(scratch);
    for (const auto& [font, text] : texts) {
      PangoFontDescription* d = NewDescription(font);
      PangoLayout* layout = pango_layout_new(context);
      pango_layout_set_font_description(layout, d);
      pango_layout_set_text(layout, text.c_str(), int(text.size()));
      // The texts land on top of each other at one spot; the picture itself is thrown away.
      cairo_move_to(cr, 0, 0);
      pango_cairo_show_layout(cr, layout);  // glyphs beyond its edge are measured, not drawn
      g_object_unref(layout);
      pango_font_description_free(d);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    g_object_unref(context);
    g_object_unref(map);
  }

  static constexpr int kScratchWidth = 1024, kScratchHeight = 64;
  std::thread thread_;
};

TSize logicalSize(PangoLayout* layout) {
  if (!layout) return {};
  PangoRectangle logical;
  // The logical rectangle, not the ink: trailing spaces count, and an empty text is still one line
  // high.
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return {logical.width, logical.height};
}

}  // namespace

std::string FontFamilyFor(const TFont& font) { return TextEngine::get().family(font); }

void PrepareTexts(std::vector<std::pair<TFont, std::string>> texts) {
  // Fonts are set up here, on the calling thread, before the worker starts. When that fails or
  // there is nothing to draw, no thread is made.
  if (!SetUpFonts() || texts.empty()) return;
  TextWarmer::get().start(std::move(texts));
}

void FinishPreparingTexts() { TextWarmer::get().wait(); }

TSize TCanvas::TextExtent(const std::string& text, const TFont& font) const {
  return logicalSize(TextEngine::get().layout(text, font, 0, TAlignment::taLeftJustify));
}

void TCanvas::TextOut(int x, int y, const std::string& text, const TFont& font) {
  TextOut(x, y, text, font, font.Color);
}

void TCanvas::TextOut(int x, int y, const std::string& text, const TFont& font, TColor color) {
  PangoLayout* layout = TextEngine::get().layout(text, font, 0, TAlignment::taLeftJustify);
  if (!layout) return;
  UseColor(color);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
}

int TCanvas::TextBlockHeight(const std::string& text, const TFont& font, int width, bool wordWrap) const {
  // layout() reads 0 as no wrapping, so a width of 0 or less becomes 1 instead of turning wrapping
  // off.
  return logicalSize(TextEngine::get().layout(text, font, wordWrap ? std::max(1, width) : 0,
                                              TAlignment::taLeftJustify)).cy;
}

void TCanvas::TextRect(const TRect& r, const std::string& text, const TFont& font, TAlignment alignment,
                       TTextLayout layoutKind, bool wordWrap) {
  PangoLayout* layout = TextEngine::get().layout(text, font, wordWrap ? std::max(1, r.w) : 0, alignment);
  if (!layout) return;
  TSize size = logicalSize(layout);
  int x = r.x;
  // An unwrapped layout has no width for Pango to align in, so the block is placed here: 53 pixels
  // of text centred in a rectangle 193 wide start 70 in. A wrapped one is aligned by Pango within
  // r.w and stays at r.x.
  if (!wordWrap) {
    if (alignment == TAlignment::taCenter) x = r.x + (r.w - size.cx) / 2;
    if (alignment == TAlignment::taRightJustify) x = r.x + r.w - size.cx;
  }
  int y = r.y;
  if (layoutKind == TTextLayout::tlCenter) y = r.y + (r.h - size.cy) / 2;
  if (layoutKind == TTextLayout::tlBottom) y = r.y + r.h - size.cy;
  // A clip can only shrink, so it is set between save and restore. cairo_clip also clears the path
  // and the current point, hence the move comes after it.
  cairo_save(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
  UseColor(font.Color);
  cairo_move_to(cr_, x, y);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
}

}  // namespace vcl
