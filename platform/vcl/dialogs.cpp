#include "platform/vcl/dialogs.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/vcl/application.h"

namespace vcl {

std::function<void(const ShownBox&)> OnErrorBoxShown;

namespace {

// Geometry at 96 pixels per inch.
constexpr int kMargin = 12, kIconSize = 32, kIconGap = 12, kRowGap = 16;
constexpr int kButtonMinWidth = 75, kButtonHeight = 23, kButtonGap = 8, kButtonPadding = 24;

struct ButtonKind {
  TMsgDlgBtn which;
  const char* name;
  const char* caption;
  TModalResult result;
};
constexpr ButtonKind kButtonKinds[] = {
    {mbYes, "Yes", "&Oui", mrYes},
    {mbNo, "No", "&Non", mrNo},
    {mbOK, "OK", "OK", mrOk},
};

const char* captionFor(TMsgDlgType type) { return type == mtConfirmation ? "Confirmation" : "Erreur"; }

int screenPpi() { return Application ? Application->System().screen().pixelsPerInch : 96; }
int scaled(int pixels) { return MulDiv(pixels, screenPpi(), 96); }

// Text is measured without a window: a canvas on a one-pixel picture.
class Measure {
 public:
  Measure() : picture_(1, 1), cr_(cairo_create(picture_.Surface())), canvas_(cr_, 1, 1) {}
  ~Measure() { cairo_destroy(cr_); }
  TCanvas& canvas() { return canvas_; }

 private:
  TBitmap picture_;
  cairo_t* cr_;
  TCanvas canvas_;
};

// ---------------------------------------------------------------- icons

void disc(cairo_t* cr, double cx, double cy, double r, double red, double green, double blue) {
  cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, r / 6, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, red + 0.35), std::min(1.0, green + 0.35),
                                   std::min(1.0, blue + 0.35));
  cairo_pattern_add_color_stop_rgb(shade, 1, red, green, blue);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_source_rgb(cr, red * 0.6, green * 0.6, blue * 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void questionIcon(cairo_t* cr) {
  disc(cr, 16, 16, 15, 0.19, 0.42, 0.77);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 16, 12, 5, M_PI, 2.3 * M_PI);
  cairo_line_to(cr, 16, 19);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 24.5, 2, 0, 2 * M_PI);
  cairo_fill(cr);
}

void errorIcon(cairo_t* cr) {
  disc(cr, 16, 16, 15, 0.82, 0.12, 0.10);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 11, 11);
  cairo_line_to(cr, 21, 21);
  cairo_move_to(cr, 21, 11);
  cairo_line_to(cr, 11, 21);
  cairo_stroke(cr);
}

void drawIcon(TCanvas& canvas, TMsgDlgType type, TRect where) {
  cairo_t* cr = canvas.Cairo();
  cairo_save(cr);
  cairo_translate(cr, where.x, where.y);
  cairo_scale(cr, where.w / double(kIconSize), where.h / double(kIconSize));
  if (type == mtConfirmation) questionIcon(cr);
  else errorIcon(cr);
  cairo_restore(cr);
}

}  // namespace

TFont MessageFont() {
  TFont font;
  font.Name = "Sans";  // fontconfig's name for the desktop's own sans-serif family
  font.PixelsPerInch = screenPpi();
  font.SetSize(9);
  return font;
}

// ---------------------------------------------------------------- the box

TMessageForm::TMessageForm(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
    : TCustomForm(nullptr), text_(text), kind_(type) {
  BorderStyle = TFormBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  Caption = captionFor(type);
  Font = MessageFont();
  AddButtons(buttons);
  Layout();
}

void TMessageForm::AddButtons(TMsgDlgButtons buttons) {
  for (const ButtonKind& kind : kButtonKinds) {
    if (!(buttons & kind.which)) continue;
    auto* button = new TButton(this);
    button->Name = kind.name;
    button->SetCaption(kind.caption);
    button->ModalResult = kind.result;
    button->SetParent(this);
    buttons_.push_back(button);
  }
  // Enter answers OK, else Yes; Escape answers No, else OK.
  if (TButton* b = Button(mbOK) ? Button(mbOK) : Button(mbYes)) b->Default = true;
  if (TButton* b = Button(mbNo) ? Button(mbNo) : Button(mbOK)) b->Cancel = true;
}

TButton* TMessageForm::Button(TMsgDlgBtn which) const {
  for (const ButtonKind& kind : kButtonKinds)
    if (kind.which == which) return dynamic_cast<TButton*>(FindComponent(kind.name));
  return nullptr;
}

// The icon at the top left, the text to its right, the buttons of equal width centred below.
void TMessageForm::Layout() {
  Measure measure;
  TCanvas& canvas = measure.canvas();
  int margin = scaled(kMargin), icon = scaled(kIconSize);
  int widest = Application ? Application->System().screen().width / 2 : 512;

  TSize text = canvas.TextExtent(text_, Font);
  wraps_ = text.cx > widest;
  if (wraps_) text = {widest, canvas.TextBlockHeight(text_, Font, widest, true)};
  iconRect_ = {margin, margin, icon, icon};
  int textLeft = margin + icon + scaled(kIconGap);
  textRect_ = {textLeft, margin + std::max(0, (icon - text.cy) / 2), text.cx, text.cy};

  int buttonWidth = scaled(kButtonMinWidth);
  for (TButton* b : buttons_) {
    int shown;
    buttonWidth = std::max(buttonWidth, canvas.TextExtent(StripAccel(b->Caption, shown), Font).cx +
                                            scaled(kButtonPadding));
  }
  int count = int(buttons_.size()), gap = scaled(kButtonGap), height = scaled(kButtonHeight);
  int row = count * buttonWidth + std::max(0, count - 1) * gap;
  int clientWidth = std::max(textLeft + text.cx + margin, row + 2 * margin);
  int rowTop = margin + std::max(icon, text.cy) + scaled(kRowGap);
  int left = (clientWidth - row) / 2;
  for (TButton* b : buttons_) {
    b->SetBounds(left, rowTop, buttonWidth, height);
    left += buttonWidth + gap;
  }
  SetClientSize(clientWidth, rowTop + height + margin);
}

void TMessageForm::Paint(TCanvas& canvas) {
  drawIcon(canvas, kind_, iconRect_);
  canvas.TextRect(textRect_, text_, Font, TAlignment::taLeftJustify, TTextLayout::tlTop, wraps_);
}

sys::WindowOptions TMessageForm::WindowOptions() const {
  sys::WindowOptions options = TCustomForm::WindowOptions();
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  options.title = Caption;
  options.transientFor = Owned && main && main->SystemWindow() ? main->SystemWindow()->id() : 0;
  options.skipTaskbar = options.transientFor != 0;
  return options;
}

// ---------------------------------------------------------------- showing

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/) {
  auto box = std::make_unique<TMessageForm>(text, type, buttons);
  return box->ShowModal();
}

namespace {

void showError(const std::string& caption, const std::string& text, bool owned) {
  if (OnErrorBoxShown) OnErrorBoxShown({caption, text});
  if (Application) {
    try {
      auto box = std::make_unique<TMessageForm>(text, mtError, mbOK);
      box->Caption = caption;
      box->Owned = owned;
      box->ShowModal();
      return;
    } catch (const std::exception&) {
      // No window to show it in: say it where someone may still read it.
    }
  }
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace

void ShowErrorBox(const std::string& caption, const std::string& text) { showError(caption, text, true); }

void ShowErrorBoxWithoutOwner(const std::string& caption, const std::string& text) {
  showError(caption, text, false);
}

}  // namespace vcl
