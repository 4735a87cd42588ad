// The gradient push button: an owner-drawn button with a vertical gradient face, a border and
// optional 3D lines, in one of four looks (normal, hover, pressed, disabled), each with colours of
// its own.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

enum class TXiLook { Normal, Over, Down, Disabled };

// The ready-made colour schemes; csCustom takes the stored colours as they are.
enum class TColorScheme { csSilver, csBlue, csCustom };

struct TXiColors {
  vcl::TColor Face, Grad, Border, Light, Dark, Text;
};

class TXiButton : public vcl::TWinControl {
 public:
  explicit TXiButton(vcl::TComponent* owner);
  VCL_DECLARE_PUBLISHED();

  bool Gradient = true;
  bool Ctl3D = true;
  bool HotTrack = true;
  int ModalResult = 0;
  bool Default = false;
  bool Cancel = false;
  vcl::TColor ColorFocusRect = vcl::clBlack;  // kept for the form definition; no focus mark is drawn

  TColorScheme ColorScheme() const { return scheme_; }
  // A ready-made scheme replaces the colours of all four looks; csCustom keeps them.
  void SetColorScheme(TColorScheme scheme);
  const TXiColors& Colors(TXiLook look) const { return colors_[int(look)]; }
  // Setting one colour leaves the ready-made schemes: the scheme becomes csCustom.
  void SetColor(TXiLook look, vcl::TColor TXiColors::*which, vcl::TColor color);

  // The look the button is in; being disabled overrides it only when drawing.
  TXiLook Look() const { return look_; }
  bool Pressed() const { return pressed_; }

  // Row y of a gradient H rows high from `face` at the top toward `end`.
  static vcl::TColor GradientRow(vcl::TColor face, vcl::TColor end, int y, int height);

  bool CanTakeFocus() const override { return true; }
  void Paint(vcl::TCanvas& canvas) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y, bool doubleClick) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  bool KeyDown(sys::Key key, char ch, vcl::TShiftState shift, bool repeat) override;
  bool KeyUp(sys::Key key, char ch, vcl::TShiftState shift) override;
  bool DialogKey(sys::Key key, vcl::TShiftState shift) override;
  void DoExit() override;
  void CancelPress() override;
  // The form's modal result from ModalResult, the normal look drawn, then OnClick.
  void Click() override;

 private:
  void SetLook(TXiLook look);
  TXiLook HoverLook() const { return HotTrack ? TXiLook::Over : TXiLook::Normal; }
  void DrawFace(vcl::TCanvas& canvas, const TXiColors& colors) const;
  void DrawCaption(vcl::TCanvas& canvas, const TXiColors& colors) const;
  void DrawEdges(vcl::TCanvas& canvas, const TXiColors& colors) const;

  TXiColors colors_[4];
  TColorScheme scheme_ = TColorScheme::csSilver;
  TXiLook look_ = TXiLook::Normal;
  bool pressed_ = false;          // a left press on the button, until its release
  bool clickOnRelease_ = false;   // that press was a single one: its release over the button clicks
  bool spaceDown_ = false;        // Space went down while the button had the focus
};

}  // namespace components
