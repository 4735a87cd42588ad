/*
 * A push button that turns mouse, keyboard and dialog keys into one Click. A left press or Space
 * first arms it through pressed_, and Release disarms it before the click is made; Enter, Escape
 * and accelerator letters click at once. Paint draws the face, frame and caption from that state
 * and from the focus.
 */
#include "platform/vcl/button.h"

#include <cctype>

#include "platform/vcl/forms.h"

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  Width = 75;
  Height = 25;
}

const ClassInfo& TButton::StaticPublished() {
  static const ClassInfo& info = Publish<TButton>("TButton", &TWinControl::StaticPublished())
      .Bool("Default", &TButton::Default)
      .Bool("Cancel", &TButton::Cancel)
      .Int("ModalResult", &TButton::ModalResult)
      .Done();
  return info;
}
VCL_PUBLISHED(TButton);

// ---------------------------------------------------------------- captions

std::string StripAccel(const std::string& caption, int& marked) {
  std::string shown;
  marked = -1;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A doubled ampersand yields one plain "&", a lone one at the end is kept, and only the first
    // marked letter counts: "Save && &Close" shows "Save & Close" with marked = 7, the byte index
    // in the shown text.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && marked < 0) marked = int(shown.size());
    }
    shown += caption[i];
  }
  return shown;
}

char AccelChar(const std::string& caption) {
  int marked;
  std::string shown = StripAccel(caption, marked);
  // Lower case, to match the comparison in DialogChar; zero means the caption has no accelerator.
  return marked < 0 ? 0 : char(std::tolower(static_cast<unsigned char>(shown[std::size_t(marked)])));
}

// ---------------------------------------------------------------- behaviour

void TButton::Click() {
  // The form gets its result before the inherited click runs, so code called from there can still
  // change it. Zero leaves the form's result alone.
  if (ModalResult != 0)
    if (TCustomForm* form = Form()) form->ModalResult = ModalResult;
  TWinControl::Click();
}

void TButton::MouseDown(TMouseButton button, TShiftState, int, int, bool) {
  if (button != TMouseButton::mbLeft) return;
  SetFocus();
  pressed_ = pointerInside_ = true;
  Invalidate();
}

void TButton::MouseMove(TShiftState, int x, int y) {
  bool inside = ContainsPoint(x, y);
  // Only crossing the edge matters, and it needs a repaint only while the button is held.
  if (inside == pointerInside_) return;
  pointerInside_ = inside;
  if (pressed_) Invalidate();
}

void TButton::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  if (button != TMouseButton::mbLeft || !pressed_) return;
  bool inside = ContainsPoint(x, y);
  // Disarmed before the click, so a handler that runs its own message loop does not leave the
  // button held down. Letting go outside just cancels the press.
  Release();
  if (inside) Click();
}

bool TButton::KeyDown(sys::Key key, char, TShiftState, bool) {
  if (key == sys::Key::Enter) {
    Click();
    return true;
  }
  if (key == sys::Key::Space) {
    pressed_ = spaceDown_ = true;
    Invalidate();
    return true;
  }
  return false;
}

bool TButton::KeyUp(sys::Key key, char, TShiftState) {
  // Space clicks on release, and only if the press arrived here too; a key pressed in another
  // control and released after the focus moved does nothing.
  if (key != sys::Key::Space || !spaceDown_) return false;
  Release();
  Click();
  return true;
}

void TButton::DoExit() {
  // Losing the focus cancels a half-made press, so a later release of Space or the mouse no longer
  // clicks.
  Release();
  Invalidate();
}

void TButton::Release() {
  pressed_ = pointerInside_ = spaceDown_ = false;
  Invalidate();
}

bool TButton::AnswersEnter() const {
  if (Focused()) return true;
  const TCustomForm* form = Form();
  // The default button gives way when another button is the form's active control, as that one
  // answers Enter itself. With an edit field, or nothing, active it still answers.
  return Default && !(form && dynamic_cast<TButton*>(form->ActiveControl()));
}

bool TButton::DialogKey(sys::Key key, TShiftState shift) {
  if (shift.ctrl) return false;
  if ((key == sys::Key::Enter && AnswersEnter()) || (key == sys::Key::Escape && Cancel)) {
    Click();
    return true;
  }
  return false;
}

bool TButton::DialogChar(char ch) {
  char accel = AccelChar(Caption);
  // A button that cannot take the focus does not claim the letter, which leaves it to other
  // controls.
  if (!accel || accel != std::tolower(static_cast<unsigned char>(ch)) || !CanFocus()) return false;
  SetFocus();
  Click();
  return true;
}

// ---------------------------------------------------------------- look

void TButton::Paint(TCanvas& c) {
  const int w = Width, h = Height;
  const bool enabled = EnabledChain();
  const bool down = Pressed();
  const TColor border = enabled ? RGB(0, 60, 116) : RGB(201, 199, 186);

  // The face: a soft vertical gradient, darker and flatter while pressed.
  TColor top = down ? RGB(229, 228, 221) : RGB(255, 255, 255);
  TColor bottom = down ? RGB(226, 226, 218) : RGB(214, 208, 197);
  if (!enabled) top = bottom = RGB(245, 244, 234);
  // Row y is step y of h - 2 in the blend: a height of 25 runs from 1 to 23 of 23. Row 0 and the
  // last row are left to the frame.
  for (int y = 1; y < h - 1; ++y) c.FillRect({1, y, w - 2, 1}, BlendColors(top, bottom, y, h - 2));

  // The frame with its corners rounded off.
  c.FillRect({2, 0, w - 4, 1}, border);
  c.FillRect({2, h - 1, w - 4, 1}, border);
  c.FillRect({0, 2, 1, h - 4}, border);
  c.FillRect({w - 1, 2, 1, h - 4}, border);
  // The four pixels just inside the corners mix border and face colour, which softens the cut
  // corners.
  for (auto [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2}, std::pair{w - 2, h - 2}})
    c.Pixel(x, y, BlendColors(border, top, 1, 2));

  // The default button, or the one with the focus, carries a blue ring inside the frame.
  if (enabled && !down && (Focused() || (Default && AnswersEnter()))) {
    c.FrameRect({1, 1, w - 2, h - 2}, RGB(137, 173, 228));
    c.FrameRect({2, 2, w - 4, h - 4}, RGB(188, 212, 246));
  }

  int marked;
  std::string shown = StripAccel(Caption, marked);
  TSize size = c.TextExtent(shown, Font);
  // Centred, then moved one pixel right and down while pressed: a 40-pixel text in a width of 75
  // starts at 17, or 18 when down.
  int x = (w - size.cx) / 2 + (down ? 1 : 0), y = (h - size.cy) / 2 + (down ? 1 : 0);
  TColor text = enabled ? Font.Color : RGB(161, 161, 146);
  c.TextOut(x, y, shown, Font, text);
  if (marked >= 0) {
    // The underline is placed by measuring the text before the marked letter, then the letter
    // itself, in the font the caption was drawn with.
    int before = c.TextExtent(shown.substr(0, std::size_t(marked)), Font).cx;
    int letter = c.TextExtent(shown.substr(std::size_t(marked), 1), Font).cx;
    c.FillRect({x + before, y + size.cy - 2, letter, 1}, text);
  }
  if (Focused()) c.DottedFrame({3, 3, w - 6, h - 6}, clBlack);
}

}  // namespace vcl
