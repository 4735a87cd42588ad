#include "platform/vcl/radio_button.h"

#include <cmath>

#include "platform/vcl/forms.h"

namespace vcl {

namespace {

constexpr int kCircle = 13;       // diameter of the circle
constexpr int kDot = 5;           // diameter of the mark
constexpr int kCaptionLeft = 17;  // the caption starts past the circle and a gap
const TColor kRingColor = RGB(28, 81, 128);
const TColor kDotColor = RGB(33, 161, 33);

// A disc of `diameter` pixels with its bounding box at (x, y), drawn row by row so that its edge
// is the same on every screen.
void FillDisc(TCanvas& canvas, int x, int y, int diameter, TColor color) {
  double radius = diameter / 2.0;
  for (int row = 0; row < diameter; ++row) {
    double dy = row + 0.5 - radius;
    double half = std::sqrt(radius * radius - dy * dy);
    int from = int(std::lround(radius - half)), to = int(std::lround(radius + half));
    canvas.FillRect({x + from, y + row, to - from, 1}, color);
  }
}

// The part of a control that its parents' client areas leave showing, in the control's own pixels.
TRect ShownPart(const TControl& control) {
  TRect part{0, 0, control.Width, control.Height};
  int x = control.Left, y = control.Top;  // the control's place in the current parent's client area
  for (const TWinControl* parent = control.Parent(); parent; parent = parent->Parent()) {
    TRect client = parent->ClientRect();
    part = part.intersected({-x, -y, client.w, client.h});
    x += parent->Left + client.x;
    y += parent->Top + client.y;
  }
  return part;
}

// Stops click reports for as long as it lives.
class SuppressedClicks {
 public:
  explicit SuppressedClicks(bool& flag) : flag_(flag) { flag_ = true; }
  ~SuppressedClicks() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

const ClassInfo& TRadioButton::StaticPublished() {
  static const ClassInfo& info = Publish<TRadioButton>("TRadioButton", &TWinControl::StaticPublished())
      .Property("Checked", [](TRadioButton& r, const DfmValue& v) { r.SetChecked(v.AsBool()); })
      .Done();
  return info;
}
VCL_PUBLISHED(TRadioButton);

// ---------------------------------------------------------------- checked state

void TRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  TabStop = checked;
  Invalidate();
  if (!checked) return;
  UncheckSiblings();
  if (!clicksSuppressed_) Click();
}

void TRadioButton::UncheckSiblings() {
  if (!Parent()) return;
  for (TControl* sibling : Parent()->Controls())
    if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this) other->SetChecked(false);
}

void TRadioButton::ReportClick() {
  if (!clicksSuppressed_) SetChecked(true);
}

// ---------------------------------------------------------------- focus and input

// The native button reports a click whenever it receives the focus unchecked.
void TRadioButton::DoEnter() {
  Invalidate();
  if (!checked_) ReportClick();
}

void TRadioButton::DoExit() {
  Invalidate();
  spacePressed_ = false;
}

void TRadioButton::MouseDown(TMouseButton button, TShiftState, int, int, bool doubleClick) {
  if (button != TMouseButton::mbLeft) return;
  if (!Focused()) {
    SuppressedClicks during(clicksSuppressed_);
    SetFocus();
  }
  mousePressed_ = !doubleClick;
  if (doubleClick) DblClick();
}

void TRadioButton::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  if (button != TMouseButton::mbLeft || !mousePressed_) return;
  mousePressed_ = false;
  if (Over(x, y)) ReportClick();
}

// Over this button as the mouse sees it: inside its bounds, not clipped away, not covered.
bool TRadioButton::Over(int x, int y) const {
  auto* form = Form();
  if (!form) return false;
  sys::Rect at = FormRect();
  return form->ControlAtPoint(at.x + x, at.y + y) == this;
}

bool TRadioButton::KeyDown(sys::Key key, char, TShiftState, bool repeat) {
  if (key != sys::Key::Space) return false;
  if (!repeat) spacePressed_ = true;
  return true;
}

bool TRadioButton::KeyUp(sys::Key key, char, TShiftState) {
  if (key != sys::Key::Space || !spacePressed_) return false;
  spacePressed_ = false;
  ReportClick();
  return true;
}

// ---------------------------------------------------------------- painting

TRect TRadioButton::CircleRect() const { return {0, (Height - kCircle) / 2, kCircle, kCircle}; }

TRect TRadioButton::CaptionRect(const TCanvas& canvas) const {
  TSize text = canvas.TextExtent(Caption, Font);
  return {kCaptionLeft, (Height - text.cy) / 2, text.cx, text.cy};
}

void TRadioButton::DrawCircle(TCanvas& canvas) const {
  TRect c = CircleRect();
  FillDisc(canvas, c.x, c.y, kCircle, kRingColor);
  FillDisc(canvas, c.x + 1, c.y + 1, kCircle - 2, clWindow);
  int inset = (kCircle - kDot) / 2;
  if (checked_) FillDisc(canvas, c.x + inset, c.y + inset, kDot, kDotColor);
}

// A dotted frame around the caption. The caption's line is taller than most criteria, so the frame
// keeps to the part of the button that shows, or it would lose its top or bottom edge.
void TRadioButton::DrawFocusMark(TCanvas& canvas) const {
  TRect t = CaptionRect(canvas);
  TRect frame = TRect{t.x - 1, t.y, t.w + 2, t.h}.intersected(ShownPart(*this));
  if (!frame.empty()) canvas.DottedFrame(frame, clWindowText);
}

void TRadioButton::Paint(TCanvas& canvas) {
  canvas.FillRect({0, 0, Width, Height}, EffectiveColor());
  DrawCircle(canvas);
  TRect t = CaptionRect(canvas);
  canvas.TextOut(t.x, t.y, Caption, Font);
  if (Focused()) DrawFocusMark(canvas);
}

}  // namespace vcl
