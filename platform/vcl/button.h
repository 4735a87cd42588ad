// The standard push button: a caption whose "&" marks its access key, a default button that
// answers Enter, a cancel button that answers Escape, and a modal result it hands to its form.
#pragma once

#include "platform/vcl/controls.h"

namespace vcl {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  VCL_DECLARE_PUBLISHED();

  bool Default = false;
  bool Cancel = false;
  int ModalResult = 0;  // given to the form on a click; 0 leaves the form's alone

  bool CanTakeFocus() const override { return true; }
  // Sets the form's modal result, then runs OnClick.
  void Click() override;
  bool Pressed() const { return pressed_ && (pointerInside_ || spaceDown_); }

  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  bool KeyDown(sys::Key key, char ch, TShiftState shift, bool repeat) override;
  bool KeyUp(sys::Key key, char ch, TShiftState shift) override;
  bool DialogKey(sys::Key key, TShiftState shift) override;
  bool DialogChar(char ch) override;
  void DoEnter() override { Invalidate(); }
  void DoExit() override;
  void CancelPress() override { Release(); }

 private:
  // A default button answers Enter only while no other button has the focus.
  bool AnswersEnter() const;
  void Release();

  bool pressed_ = false;
  bool pointerInside_ = false;
  bool spaceDown_ = false;
};

// The letter a caption marks with "&" (lower case), or 0; "&&" is a plain ampersand.
char AccelChar(const std::string& caption);
// The caption as shown: the marking ampersands taken out, with the index of the marked letter (-1).
std::string StripAccel(const std::string& caption, int& marked);

}  // namespace vcl
