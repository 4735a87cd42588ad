// Forms: top-level windows read from their form definitions. A form owns the system window, its
// back buffer, the keyboard focus and the mouse capture of its controls.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/controls.h"

namespace vcl {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7;

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;
  VCL_DECLARE_PUBLISHED();

  // Height the class library reckons for a title bar, which removing the caption takes off the
  // window; where a real frame is placed, the window manager's own extents count instead.
  static constexpr int kCaptionHeight = 18;

  TFormBorderStyle BorderStyle = TFormBorderStyle::bsSizeable;
  TPosition Position = TPosition::poDesigned;
  TWindowState WindowState = TWindowState::wsNormal;
  int PixelsPerInch = 96;
  int TextHeight = 13;
  bool OldCreateOrder = false;
  TNotifyEvent OnCreate;
  TModalResult ModalResult = mrNone;

  // --- size: Width and Height are the outer size, frame and any title bar included
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  int FrameWidth() const;
  bool HasCaption() const { return hasCaption_; }
  // Takes the title bar away, keeping the frame; the window loses the caption's height.
  void RemoveCaption();
  TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }

  // --- showing and closing
  void Show();
  void Hide();
  // The system close command: a modal form answers Cancel, the main form ends the program,
  // any other form hides.
  void Close();
  TModalResult ShowModal();
  bool IsModal() const { return modal_; }
  void SetEnabled(bool enabled);
  bool Active() const;
  void Activate();

  // --- focus and keyboard order
  TWinControl* ActiveControl() const { return activeControl_; }
  void FocusControl(TWinControl* control);
  // The next (or previous) control after `from` in the form's keyboard order that can take the
  // focus, tab stops only when `tabStopsOnly`; wraps around.
  TWinControl* FindNextControl(TWinControl* from, bool forward, bool tabStopsOnly) const;
  void SelectNext(TWinControl* from, bool forward, bool tabStopsOnly);
  std::vector<TWinControl*> KeyboardOrder() const;

  // --- mouse
  void SetCapture(TControl* control) { capture_ = control; }
  TControl* Capture() const { return capture_; }
  // The control that mouse input at (x, y) of the client area goes to, or null ("nowhere").
  TControl* ControlAtPoint(int x, int y) const;
  TControl* Hovered() const { return hovered_; }

  // --- painting: Invalidate marks, the idle loop paints once; PaintNow paints at once
  void InvalidateRect(TRect clientArea);
  void PaintNow(TRect clientArea);
  bool NeedsPaint() const { return !dirty_.empty(); }
  void PaintPending();

  // --- system window
  sys::Window* SystemWindow() const { return window_.get(); }
  void HandleNeeded();
  void HandleEvent(const sys::Event& event);
  // Options for the system window; message boxes ask for native decorations.
  virtual sys::WindowOptions WindowOptions() const;
  // Forgets every press whose release has not come: capture, buttons held, controls held down.
  // A focus change or the end of a modal showing may take the release elsewhere.
  void CancelPresses();

  // Called by controls that go away while the form still points at them.
  void ControlGone(TControl* control);

  // --- reading the form definition
  bool BindField(const std::string& name, TComponent* component);
  // The registered fields that no component of the definition was bound to.
  std::vector<std::string> UnboundFields() const;
  const TNotifyEvent* FindMethod(const std::string& name) const;

 protected:
  // Reads the form definition named after the class (upper case), scales the form, sets its client
  // size, and with OldCreateOrder runs OnCreate; errors of OnCreate go to the default handler.
  void CreateFromResource(const std::string& className);
  // Registers `field` for the component of the same name and returns null, its value until reading
  // binds it. Forms declare their fields through VCL_FIELD.
  template <class T>
  T* Field(const std::string& name, T*& field) {
    fields_[name].bind = [&field](TComponent* c) {
      field = dynamic_cast<T*>(c);
      return field != nullptr;
    };
    return nullptr;
  }
  // Forms declare their handlers through VCL_METHOD.
  void Method(const std::string& name, TNotifyEvent handler) { methods_[name] = std::move(handler); }
  virtual void DoClose(TCloseAction& action);

 private:
  void ApplyScaling(int screenPpi);
  void PlaceAtFirstShowing();
  // Where the system window goes: the form's own top-left, inside any window manager's frame.
  sys::Rect SystemBounds() const;
  void Moved(int x, int y);
  void FocusChanged(bool gained);
  // Asks the window system for the keyboard focus: with no window manager nobody else does.
  void TakeSystemFocus();
  // Arrow keys: the focus moves to the next control of the focused one's own group that can take
  // it, wrapping around.
  void SelectSibling(bool forward);
  void PaintArea(TRect clientArea);
  void PaintControl(TCanvas& canvas, TControl& control);
  void PaintChildren(TCanvas& canvas, TWinControl& parent);
  void DrawFrame(TCanvas& canvas);
  TRect BufferRect(TRect clientArea) const;
  int Inset() const;
  void HandleMouse(const sys::Event& event, int x, int y);
  void HandleKey(const sys::Event& event);
  void UpdateHover(TControl* now);
  void ContextMenuRequest(TControl* target, int x, int y);
  void DoCreate();

  bool hasCaption_ = true;
  sys::FrameExtents frame_;  // the window manager's frame around a window with a caption
  bool systemFocus_ = false;  // the window has, or has been given, the window system's focus
  bool modal_ = false;
  bool shownBefore_ = false;
  int pendingClientWidth_ = -1, pendingClientHeight_ = -1;
  std::unique_ptr<sys::Window> window_;
  TRect dirty_;
  TWinControl* activeControl_ = nullptr;
  TControl* capture_ = nullptr;
  TControl* hovered_ = nullptr;
  TControl* lastPressed_ = nullptr;  // where the last press went, for telling double clicks
  TMouseButton lastButton_ = TMouseButton::mbLeft;
  int buttonsDown_ = 0;
  struct FieldBinding {
    std::function<bool(TComponent*)> bind;
    bool bound = false;
  };
  std::map<std::string, FieldBinding> fields_;
  std::map<std::string, TNotifyEvent> methods_;
};

class TForm : public TCustomForm {
 public:
  using TCustomForm::TCustomForm;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace vcl

// In a form class: a component field that reading the form definition points at the component of
// the same name. Reading fails when the definition has no such component.
#define VCL_FIELD(Class, Name) Class* Name = Field(#Name, Name)

// In a form class: a handler that the form definition's events may name.
#define VCL_METHOD(Name)                 \
  void Name(::vcl::TObject* Sender);     \
  const bool Name##Published_ = (Method(#Name, [this](::vcl::TObject* sender) { Name(sender); }), true)
