// Controls: the visual components. A control lies in its parent's client area and is clipped to
// it; windowed controls take the keyboard focus and hold children, graphic controls are drawn on
// their parent's surface, under its windowed children.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/published.h"

namespace vcl {

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = sys::Modifiers;
enum class TCursor { crDefault, crArrow, crHandPoint };

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;
  VCL_DECLARE_PUBLISHED();

  int Left = 0, Top = 0, Width = 0, Height = 0;  // in the parent's client area
  bool Visible = true;
  bool Enabled = true;
  TFont Font;
  bool ParentFont = true;
  TColor Color = clBtnFace;
  bool ParentColor = true;
  std::string Caption;
  TCursor Cursor = TCursor::crDefault;
  TPopupMenu* PopupMenu = nullptr;
  int Tag = 0;
  TNotifyEvent OnClick, OnDblClick;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  void SetBounds(int left, int top, int width, int height);
  void SetVisible(bool visible);
  void SetCaption(const std::string& caption);
  TRect BoundsRect() const { return {Left, Top, Width, Height}; }
  // Whether (x, y), in the control's own pixels, lies on the control.
  bool ContainsPoint(int x, int y) const { return TRect{0, 0, Width, Height}.contains(x, y); }
  // The colour the control fills with: its own, or its parent's when ParentColor.
  TColor EffectiveColor() const;

  // The form that holds the control (itself for a form), or null.
  TCustomForm* Form() const;
  // The control's top-left corner in the client area of its form.
  sys::Rect FormRect() const;
  // Visible, and so are all its parents up to the form.
  bool Showing() const;
  // Enabled, and so are all its parents up to the form.
  bool EnabledChain() const;

  virtual bool Windowed() const { return false; }
  // False where the window system's hit test answers "nowhere": no mouse input reaches the control
  // or anything on it.
  virtual bool TakesMouse() const { return true; }

  // Marks the control for painting when the loop is idle; Repaint paints it at once.
  void Invalidate();
  void Repaint();

  virtual void Paint(TCanvas& canvas);
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y, bool doubleClick);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // The release of a press will not come (the focus went, a modal showing ended): drop the press.
  virtual void CancelPress() {}
  virtual void Click();
  virtual void DblClick();
  // Takes the parent's font again while ParentFont is on, down through the children.
  virtual void ParentFontChanged();
  // The texts the control shows, each with its font, for PrepareTexts: its caption.
  virtual void AddShownTexts(std::vector<std::pair<TFont, std::string>>& texts) const;

 protected:
  virtual void CaptionChanged() { Invalidate(); }

 private:
  TWinControl* parent_ = nullptr;
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  VCL_DECLARE_PUBLISHED();
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;
  VCL_DECLARE_PUBLISHED();

  int TabOrder = 0;
  bool TabStop = false;

  const std::vector<TControl*>& Controls() const { return controls_; }
  // Windowed children in tab order (stored TabOrder, then creation order).
  std::vector<TWinControl*> TabList() const;
  bool Windowed() const override { return true; }
  // The area, in the control's own pixels, where its children lie (inside any edge).
  virtual TRect ClientRect() const { return {0, 0, Width, Height}; }

  // Whether the control accepts the keyboard focus at all (buttons, radio buttons, edits).
  virtual bool CanTakeFocus() const { return false; }
  bool CanFocus() const { return CanTakeFocus() && Showing() && EnabledChain(); }
  bool Focused() const;
  void SetFocus();
  virtual void DoEnter() {}  // the focus has arrived
  virtual void DoExit() {}   // the focus has gone

  // Keys reach the focused control first; true means handled.
  virtual bool KeyDown(sys::Key key, char ch, TShiftState shift, bool repeat);
  virtual bool KeyUp(sys::Key key, char ch, TShiftState shift);
  // Keys the focused control left alone, offered to every control of the form: Enter to a default
  // button, Escape to a cancel button, a letter to the control whose caption marks it ("&O").
  virtual bool DialogKey(sys::Key, TShiftState) { return false; }
  virtual bool DialogChar(char) { return false; }
  void ParentFontChanged() override;

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
};

// --- publishing helpers shared by every control class

TColor ColorValue(const DfmValue& value);
TFontStyles FontStyleValue(const DfmValue& value);

// Registers prefix.Name, .Height, .Size, .Color, .Style and .Charset for the font that `font`
// reaches in the object.
template <class T>
void PublishFont(Publish<T>& p, const std::string& prefix, std::function<TFont&(T&)> font) {
  p.Property(prefix + ".Name", [font](T& c, const DfmValue& v) { font(c).Name = v.AsString(); })
      .Property(prefix + ".Height", [font](T& c, const DfmValue& v) { font(c).Height = v.AsInt(); })
      .Property(prefix + ".Size", [font](T& c, const DfmValue& v) { font(c).SetSize(v.AsInt()); })
      .Property(prefix + ".Color", [font](T& c, const DfmValue& v) { font(c).Color = ColorValue(v); })
      .Property(prefix + ".Style", [font](T& c, const DfmValue& v) { font(c).Style = FontStyleValue(v); })
      .Property(prefix + ".Charset", [font](T& c, const DfmValue& v) {
        font(c).Charset = v.kind == DfmValue::Kind::Integer
                              ? v.AsInt()
                              : v.AsEnum({{"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}});
      });
}

// The same for a font member. With `ownsFont`, setting any of them ends the control's use of its
// parent's font.
template <class T>
void PublishFont(Publish<T>& p, const std::string& prefix, TFont T::*font, bool ownsFont = false) {
  PublishFont<T>(p, prefix, [font, ownsFont](T& c) -> TFont& {
    if constexpr (std::is_base_of_v<TControl, T>)
      if (ownsFont) c.ParentFont = false;
    return c.*font;
  });
}

template <class T>
void PublishColor(Publish<T>& p, const std::string& name, TColor T::*field) {
  p.Property(name, [field](T& c, const DfmValue& v) { c.*field = ColorValue(v); });
}

TAlignment AlignmentValue(const DfmValue& value);
TTextLayout LayoutValue(const DfmValue& value);

}  // namespace vcl
