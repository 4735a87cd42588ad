/*
 * Draws a push button and turns mouse and keyboard input into clicks. The input handlers change
 * look_, mostly through SetLook, which repaints on a change; Paint then picks that look's colours,
 * or the disabled ones, and draws face, caption and edges in that order. A mouse release, a Space
 * release, Enter and the dialog keys end in Click, which hands the modal result to the form before
 * the click handler runs. The flags pressed_, clickOnRelease_ and spaceDown_ remember a press not
 * yet finished, and CancelPress drops all three.
 */
#include "platform/components/xibutton.h"

#include <algorithm>
#include <array>

#include "platform/vcl/forms.h"

namespace components {

using namespace vcl;

namespace {

using Scheme = std::array<TXiColors, 4>;  // normal, hover, pressed, disabled

const TXiColors kDisabled{RGB(238, 238, 238), clWhite, clGray, clWhite, RGB(210, 210, 210), clGray};

// Entries stand in the order of TXiLook, whose value is the index. The pressed entry exchanges
// Light and Dark and runs its gradient from dark to light, so the button looks sunk.
const Scheme kSilver{{
    {RGB(250, 250, 250), RGB(210, 210, 210), RGB(128, 128, 128), clWhite, RGB(170, 170, 170), clBlack},
    {clWhite, RGB(225, 225, 225), RGB(96, 96, 96), clWhite, RGB(170, 170, 170), clBlack},
    {RGB(210, 210, 210), RGB(245, 245, 245), RGB(96, 96, 96), RGB(170, 170, 170), clWhite, clBlack},
    kDisabled,
}};

const Scheme kBlue{{
    {RGB(235, 242, 255), RGB(150, 185, 240), clNavy, clWhite, RGB(120, 150, 210), clBlack},
    {clWhite, RGB(180, 205, 250), clNavy, clWhite, RGB(120, 150, 210), clNavy},
    {RGB(150, 185, 240), RGB(235, 242, 255), clNavy, RGB(120, 150, 210), clWhite, clBlack},
    kDisabled,
}};

// csCustom would get silver here, so SetColorScheme asks only for the ready-made schemes.
const Scheme& SchemeColors(TColorScheme scheme) { return scheme == TColorScheme::csBlue ? kBlue : kSilver; }

// Registers prefix + Face, Grad, Border, Light, Dark and Text for one look.
void PublishLook(Publish<TXiButton>& p, const std::string& prefix, TXiLook look) {
  const std::pair<const char*, TColor TXiColors::*> parts[] = {
      {"Face", &TXiColors::Face},   {"Grad", &TXiColors::Grad}, {"Border", &TXiColors::Border},
      {"Light", &TXiColors::Light}, {"Dark", &TXiColors::Dark}, {"Text", &TXiColors::Text}};
  // Goes through SetColor, so reading any one colour also turns the scheme to csCustom. A
  // ready-made ColorScheme read after the colours replaces them all.
  for (auto [name, which] : parts)
    p.Property(prefix + name, [look, which](TXiButton& b, const DfmValue& v) { b.SetColor(look, which, ColorValue(v)); });
}

}  // namespace

TXiButton::TXiButton(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  Width = 75;
  Height = 25;
  // Fills colors_, which has no initial values of its own.
  SetColorScheme(scheme_);
}

const ClassInfo& TXiButton::StaticPublished() {
  static const ClassInfo& info = Publish<TXiButton>("TXiButton", &TWinControl::StaticPublished())
      .With([](Publish<TXiButton>& p) {
        PublishLook(p, "Color", TXiLook::Normal);
        PublishLook(p, "OverColor", TXiLook::Over);
        PublishLook(p, "DownColor", TXiLook::Down);
        PublishLook(p, "DisabledColor", TXiLook::Disabled);
        PublishColor(p, "ColorFocusRect", &TXiButton::ColorFocusRect);
      })
      .Property("ColorScheme", [](TXiButton& b, const DfmValue& v) {
        b.SetColorScheme(TColorScheme(v.AsEnum({{"csSilver", int(TColorScheme::csSilver)},
                                                 {"csBlue", int(TColorScheme::csBlue)},
                                                 {"csCustom", int(TColorScheme::csCustom)}})));
      })
      .Bool("Gradient", &TXiButton::Gradient)
      .Bool("Ctl3D", &TXiButton::Ctl3D)
      .Bool("HotTrack", &TXiButton::HotTrack)
      .Int("ModalResult", &TXiButton::ModalResult)
      .Bool("Default", &TXiButton::Default)
      .Bool("Cancel", &TXiButton::Cancel)
      .Done();
  return info;
}
VCL_PUBLISHED(TXiButton);

// ---------------------------------------------------------------- colours

void TXiButton::SetColorScheme(TColorScheme scheme) {
  scheme_ = scheme;
  // Copies the scheme instead of pointing to it, so SetColor can change one colour without
  // touching the shared tables.
  if (scheme != TColorScheme::csCustom) std::copy_n(SchemeColors(scheme).begin(), 4, colors_);
  Invalidate();
}

void TXiButton::SetColor(TXiLook look, TColor TXiColors::*which, TColor color) {
  colors_[int(look)].*which = color;
  scheme_ = TColorScheme::csCustom;
  Invalidate();
}

// Moves each channel y/height of the way. From 250 to 210 over 25 rows, row 5 gets 250 - 8 = 242
// and the last row, 24, gets 212: the end colour itself is never reached.
TColor TXiButton::GradientRow(TColor face, TColor end, int y, int height) {
  auto channel = [&](int (*part)(TColor)) { return part(face) + MulDiv(part(end) - part(face), y, height); };
  return RGB(channel(GetRValue), channel(GetGValue), channel(GetBValue));
}

// ---------------------------------------------------------------- drawing

// The whole button is composed off screen and copied in one operation, so a change of look
// never flickers.
void TXiButton::Paint(TCanvas& canvas) {
  if (Width <= 0 || Height <= 0) return;
  // Disabled is chosen here and not stored, so look_ is still there when the button is enabled
  // again.
  const TXiColors& colors = Colors(Enabled ? look_ : TXiLook::Disabled);
  TBitmap image(Width, Height);
  {
    TCanvas off(image);
    DrawFace(off, colors);
    DrawCaption(off, colors);
    DrawEdges(off, colors);
  }
  canvas.Draw(0, 0, image);
}

void TXiButton::DrawFace(TCanvas& c, const TXiColors& colors) const {
  c.FillRect({0, 0, Width, Height}, colors.Face);
  if (!Gradient) return;
  for (int y = 0; y < Height; ++y) c.FillRect({0, y, Width, 1}, GradientRow(colors.Face, colors.Grad, y, Height));
}

void TXiButton::DrawCaption(TCanvas& c, const TXiColors& colors) const {
  TSize extent = c.TextExtent(Caption, Font);
  // A pressed caption moves one pixel right and down with the sunken face.
  int shift = look_ == TXiLook::Down ? 1 : 0;
  c.TextOut((Width - extent.cx) / 2 + shift, (Height - extent.cy) / 2 + shift, Caption, Font, colors.Text);
}

// Each line leaves out its last point; the dark line goes last, over the light one's top-right end.
void TXiButton::DrawEdges(TCanvas& c, const TXiColors& colors) const {
  int w = Width, h = Height;
  c.FrameRect({0, 0, w, h}, colors.Border);
  if (!Ctl3D) return;
  // The 3D lines run one pixel inside the border. On a 75 by 25 button the light ones meet at (1,
  // 1) and the dark ones at (73, 23).
  c.Line(1, h - 2, 1, 1, colors.Light);
  c.Line(1, 1, w - 1, 1, colors.Light);
  c.Line(w - 2, 1, w - 2, h - 2, colors.Dark);
  c.Line(w - 2, h - 2, 1, h - 2, colors.Dark);
}

void TXiButton::SetLook(TXiLook look) {
  // Input handlers may set the same look repeatedly; only a real change costs a repaint.
  if (look_ == look) return;
  look_ = look;
  Repaint();
}

// ---------------------------------------------------------------- input

void TXiButton::MouseEnter() { SetLook(pressed_ ? TXiLook::Down : HoverLook()); }

// Leaves pressed_ alone, so dragging back onto the button with the press still held brings the
// pressed look back in MouseEnter.
void TXiButton::MouseLeave() { SetLook(TXiLook::Normal); }

void TXiButton::MouseDown(TMouseButton button, TShiftState, int, int, bool doubleClick) {
  if (button != TMouseButton::mbLeft) return;
  pressed_ = true;
  clickOnRelease_ = !doubleClick;  // a double click clicks once, at its first release
  SetLook(TXiLook::Down);
  SetFocus();
}

// A left release clicks only over the button and only after a single press, so dragging off before
// letting go abandons the click.
void TXiButton::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  bool over = ContainsPoint(x, y);
  if (button == TMouseButton::mbLeft) {
    bool click = over && clickOnRelease_;
    // Cleared before Click, so input handled while the click handler runs cannot use the same
    // press again.
    clickOnRelease_ = false;
    if (click) Click();
    pressed_ = false;
  } else if (over) {
    pressed_ = false;
  }
  // Click leaves the normal look behind; with the mouse still over the button the hover look
  // returns here.
  if (over) SetLook(HoverLook());
}

// Space only arms the button and clicks on release, while Enter clicks as it goes down. Repeats of
// a held Space are consumed without effect, and Alt+Enter is left to others.
bool TXiButton::KeyDown(sys::Key key, char, TShiftState shift, bool repeat) {
  if (key == sys::Key::Space) {
    if (!repeat) {
      spaceDown_ = true;
      SetLook(TXiLook::Down);
    }
    return true;
  }
  if (key == sys::Key::Enter && !shift.alt) {
    Click();
    return true;
  }
  return false;
}

bool TXiButton::KeyUp(sys::Key key, char, TShiftState) {
  // A Space release counts only if the press began here; one pressed in another control before the
  // focus moved is not handled.
  if (key != sys::Key::Space || !spaceDown_) return false;
  spaceDown_ = false;
  SetLook(TXiLook::Normal);
  Click();
  return true;
}

// Answers for the form's default and cancel buttons. The result tells the caller whether the key
// was used, so an ordinary button lets it pass.
bool TXiButton::DialogKey(sys::Key key, TShiftState shift) {
  bool mine = (Default && key == sys::Key::Enter && !shift.alt) || (Cancel && key == sys::Key::Escape);
  if (mine) Click();
  return mine;
}

void TXiButton::DoExit() {
  spaceDown_ = false;  // a Space released elsewhere is no click here
  SetLook(TXiLook::Normal);
}

void TXiButton::CancelPress() {
  pressed_ = clickOnRelease_ = spaceDown_ = false;
  // Only the pressed look is undone; a hover look stays, as the mouse may still be over the
  // button.
  if (look_ == TXiLook::Down) SetLook(TXiLook::Normal);
}

void TXiButton::Click() {
  // Set before the handler runs, so OnClick can still replace the result. A button whose
  // ModalResult is 0 writes that 0 too.
  if (TCustomForm* form = Form()) form->ModalResult = ModalResult;
  // Assigned directly and not through SetLook, which would skip the repaint when the look is
  // already normal.
  look_ = TXiLook::Normal;
  Repaint();
  TWinControl::Click();
}

}  // namespace components
