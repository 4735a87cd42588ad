/*
 * Builds message boxes as forms in code and runs them modally. The constructor sets the font,
 * creates the requested buttons and only then computes the layout, because the layout measures the
 * button captions with that font. Painting just draws the icon and the text into the rectangles
 * settled there. A question hands the modal result back to its caller, while an error report goes
 * to stderr when no box can be shown.
 */
#include "platform/vcl/dialogs.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/vcl/application.h"
#include "platform/vcl/message_icons.h"

namespace vcl {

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
// The row shows its buttons in the order of this table, whatever the caller's mask. Button finds a
// control by its name here, so names must stay distinct.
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
  Measure() : picture_(1, 1), canvas_(picture_) {}
  TCanvas& canvas() { return canvas_; }

 private:
  // Must stay declared before canvas_: members are constructed in declaration order, and the
  // canvas is built on the picture.
  TBitmap picture_;
  TCanvas canvas_;
};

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
  // With mbYes | mbNo, Enter goes to Yes and Escape to No; with mbOK alone, the one button takes
  // both. With mbYes alone, no button is marked for Escape.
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
  // Text wider than half the screen gets exactly that width and the height of its wrapped lines.
  // Paint passes wraps_ on so that it breaks lines as measured here.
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
  // At 96 pixels per inch, two buttons of 75 make a row of 158. With text 200 wide the client
  // width is max(56 + 200 + 12, 158 + 24) = 268, so the row starts at 55.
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
  DrawMessageIcon(canvas, kind_ == mtConfirmation ? TMessageIcon::Question : TMessageIcon::Error, iconRect_);
  canvas.TextRect(textRect_, text_, Font, TAlignment::taLeftJustify, TTextLayout::tlTop, wraps_);
}

sys::WindowOptions TMessageForm::WindowOptions() const {
  sys::WindowOptions options = TCustomForm::WindowOptions();
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  options.title = Caption;
  options.kind = sys::WindowKind::Dialog;
  // Zero stands for no owner: Owned is off, or the main form is absent or has no window. The box
  // is then neither modal to a window nor kept off the task bar.
  options.transientFor = Owned && main && main->SystemWindow() ? main->SystemWindow()->id() : 0;
  options.modal = options.transientFor != 0;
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
  if (Application) {
    try {
      auto box = std::make_unique<TMessageForm>(text, mtError, mbOK);
      // Replaces the caption the constructor chose. WindowOptions reads both members, so they are
      // set before showing.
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
