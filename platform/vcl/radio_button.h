// The native radio button: a circle at the left, marked while checked, the caption to its right.
// The control never checks itself: a user action only reports a click, and a reported click
// checks the button.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TRadioButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  VCL_DECLARE_PUBLISHED();

  bool Checked() const { return checked_; }
  // False to true raises OnClick once the other radio buttons of the same parent are unchecked;
  // true to false raises nothing. A checked button is a tab stop, an unchecked one is not.
  void SetChecked(bool checked);

  bool CanTakeFocus() const override { return true; }
  void DoEnter() override;
  void DoExit() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool KeyDown(sys::Key key, char ch, TShiftState shift, bool repeat) override;
  bool KeyUp(sys::Key key, char ch, TShiftState shift) override;
  void CancelPress() override { mousePressed_ = spacePressed_ = false; }
  void Paint(TCanvas& canvas) override;

 private:
  // What the native control does on a click: it asks to be checked, unless reports are suppressed.
  void ReportClick();
  void UncheckSiblings();
  bool Over(int x, int y) const;
  TRect CircleRect() const;
  TRect CaptionRect(const TCanvas& canvas) const;
  void DrawCircle(TCanvas& canvas) const;
  void DrawFocusMark(TCanvas& canvas) const;

  bool checked_ = false;
  bool clicksSuppressed_ = false;
  bool mousePressed_ = false;
  bool spacePressed_ = false;
};

}  // namespace vcl
