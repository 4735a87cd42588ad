/*
 * Manages a form around its system window: construction, published properties, frame arithmetic,
 * showing, closing and modal running. Width and Height include the frame, and the caption if there
 * is one; the client size is derived from them. The window is made on demand by HandleNeeded, so
 * window_ is null before the first showing. hasCaption_ decides whether the form or the window
 * manager draws the frame, and Inset carries that choice into the conversions between form, buffer
 * and system coordinates. ShowModal builds on Show and Hide, and Close ends it by setting
 * ModalResult.
 */
#include "platform/vcl/forms.h"

#include <algorithm>

#include "platform/vcl/application.h"

namespace vcl {

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  Visible = false;
  ParentColor = false;
  ParentFont = false;
  Color = clBtnFace;
  Width = 320;
  Height = 240;
  if (Application) Application->FormConstructed(this);
}

// The order matters. The window is hidden first, and the pointers to controls are cleared before
// DestroyComponents frees what they point to. The window goes after the components, and the
// application is told last.
TCustomForm::~TCustomForm() {
  BeginDestroy();
  if (window_) window_->hide();
  activeControl_ = nullptr;
  capture_ = hovered_ = nullptr;
  DestroyComponents();
  window_.reset();
  if (Application) Application->FormDestroyed(this);
}

// Built once, at the first call, on top of the parent class's table. ClientWidth and ClientHeight
// only fill the pending fields, because the outer size can be worked out only when the frame style
// is known and the scaling done.
const ClassInfo& TCustomForm::StaticPublished() {
  static const ClassInfo& info = Publish<TCustomForm>("TCustomForm", &TWinControl::StaticPublished(), false)
      .Enum("BorderStyle", &TCustomForm::BorderStyle,
            {{"bsNone", 0}, {"bsSingle", 1}, {"bsSizeable", 2}, {"bsDialog", 3}, {"bsToolWindow", 4}, {"bsSizeToolWin", 5}})
      .Enum("Position", &TCustomForm::Position,
            {{"poDesigned", 0}, {"poDefault", 1}, {"poDefaultPosOnly", 2}, {"poDefaultSizeOnly", 3}, {"poScreenCenter", 4}})
      .Enum("WindowState", &TCustomForm::WindowState, {{"wsNormal", 0}, {"wsMinimized", 1}, {"wsMaximized", 2}})
      .Int("PixelsPerInch", &TCustomForm::PixelsPerInch)
      .Int("TextHeight", &TCustomForm::TextHeight)
      .Bool("OldCreateOrder", &TCustomForm::OldCreateOrder)
      .Property("ClientWidth", [](TCustomForm& f, const DfmValue& v) { f.pendingClientWidth_ = v.AsInt(); })
      .Property("ClientHeight", [](TCustomForm& f, const DfmValue& v) { f.pendingClientHeight_ = v.AsInt(); })
      .Ignored("Icon.Data")
      .Ignored("Scaled")
      .Ignored("AutoScroll")
      .Event("OnCreate", &TCustomForm::OnCreate)
      .Done();
  return info;
}
VCL_PUBLISHED(TCustomForm);

const ClassInfo& TForm::StaticPublished() {
  static const ClassInfo& info = Publish<TForm>("TForm", &TCustomForm::StaticPublished(), false).Done();
  return info;
}
VCL_PUBLISHED(TForm);

// ---------------------------------------------------------------- size and frame

int TCustomForm::FrameWidth() const { return BorderStyle == TFormBorderStyle::bsNone ? 0 : 3; }
int TCustomForm::ClientWidth() const { return Width - 2 * FrameWidth(); }
// For a framed form of 320 by 240 without a caption the client area is 314 by 234; a caption takes
// kCaptionHeight more. SetClientSize is the exact inverse, so a change to one needs the same
// change in the other.
int TCustomForm::ClientHeight() const { return Height - 2 * FrameWidth() - (hasCaption_ ? kCaptionHeight : 0); }

void TCustomForm::SetClientSize(int width, int height) {
  Width = width + 2 * FrameWidth();
  Height = height + 2 * FrameWidth() + (hasCaption_ ? kCaptionHeight : 0);
  if (window_) {
    sys::Rect bounds = SystemBounds();
    window_->setBounds(bounds.x, bounds.y, bounds.w, bounds.h);
    InvalidateRect(ClientRect());
  }
}

// Before the system window exists: it is made at the first showing, already without a caption,
// as a window manager reads the decorations once, before the first map.
void TCustomForm::RemoveCaption() {
  if (!hasCaption_) return;
  hasCaption_ = false;
  // Taking the caption's height off the outer height leaves the client height as it was, because
  // ClientHeight no longer subtracts it.
  Height -= kCaptionHeight;
  SetClientSize(ClientWidth(), ClientHeight());
}

// Borderless windows carry our own frame; decorated ones get theirs from the window manager.
int TCustomForm::Inset() const { return hasCaption_ ? 0 : FrameWidth(); }

// Moves a rectangle from client coordinates to buffer coordinates; the size is unchanged and
// nothing is clipped.
TRect TCustomForm::BufferRect(TRect area) const { return {area.x + Inset(), area.y + Inset(), area.w, area.h}; }

// When the form draws its own frame, the system window covers the whole form. Otherwise it covers
// only the client area, shifted by the extents that the window manager adds around it.
sys::Rect TCustomForm::SystemBounds() const {
  if (Inset()) return {Left, Top, Width, Height};
  return {Left + frame_.left, Top + frame_.top, ClientWidth(), ClientHeight()};
}

sys::WindowOptions TCustomForm::WindowOptions() const {
  sys::WindowOptions o;
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
  // While no main form is set, the form counts as the main one: it gets the application's title
  // and is not kept off the taskbar. Any other form is tied to the main form's window if that
  // exists.
  bool isMain = !main || main == this;
  o.title = isMain && Application ? Application->Title : Caption;
  sys::Rect bounds = SystemBounds();
  o.x = bounds.x;
  o.y = bounds.y;
  o.width = bounds.w;
  o.height = bounds.h;
  o.decorated = hasCaption_;
  o.skipTaskbar = !isMain;
  if (!isMain && main->SystemWindow()) o.transientFor = main->SystemWindow()->id();
  return o;
}

void TCustomForm::HandleNeeded() {
  if (window_ || !Application) return;
  window_ = Application->System().createWindow(WindowOptions());
  if (!window_) throw Exception("Impossible de créer la fenêtre");
}

// ---------------------------------------------------------------- showing and closing

void TCustomForm::PlaceAtFirstShowing() {
  if (!Application) return;
  sys::Screen screen = Application->System().screen();
  if (WindowState == TWindowState::wsMaximized) {
    Left = screen.x;
    Top = screen.y;
    SetClientSize(screen.width - 2 * FrameWidth(), screen.height - 2 * FrameWidth());
    return;
  }
  if (Position == TPosition::poScreenCenter) {
    // The outer size: our own frame, or the one the window manager really gives.
    int width = Inset() ? Width : ClientWidth() + frame_.left + frame_.right;
    int height = Inset() ? Height : ClientHeight() + frame_.top + frame_.bottom;
    // A form larger than the screen starts at the screen's edge and not at a negative offset. A
    // width of 320 on a screen 1920 wide gives 800.
    Left = screen.x + std::max(0, (screen.width - width) / 2);
    Top = screen.y + std::max(0, (screen.height - height) / 2);
  }
}

void TCustomForm::Show() {
  HandleNeeded();
  // Needed before the placement and SystemBounds, which both use the extents of a decorated
  // window.
  if (hasCaption_) frame_ = window_->frameExtents();
  if (!shownBefore_) {
    PlaceAtFirstShowing();
    Position = TPosition::poDesigned;  // later showings keep the place
    shownBefore_ = true;
  }
  sys::Rect bounds = SystemBounds();
  window_->setBounds(bounds.x, bounds.y, bounds.w, bounds.h);
  Visible = true;
  window_->show();
  TakeSystemFocus();
  // The rectangle is in client coordinates, so it starts at minus the inset; BufferRect adds the
  // inset back, and the frame is repainted along with the client area.
  InvalidateRect({-Inset(), -Inset(), Width, Height});
  Activate();
}

void TCustomForm::Hide() {
  if (!Visible) return;
  UpdateHover(nullptr);
  Visible = false;
  if (window_) window_->hide();
  if (Application && Application->ActiveForm() == this) Application->SetActiveForm(nullptr);
}

void TCustomForm::DoClose(TCloseAction&) {}

void TCustomForm::Close() {
  // A modal form is not hidden here and DoClose is not asked: the loop in ShowModal sees the
  // result and ends, and its Restore object does the hiding.
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  // DoClose may change the action. caNone keeps the form open; any other value hides it, or ends
  // the application if it is the main form.
  TCloseAction action = TCloseAction::caHide;
  DoClose(action);
  if (action == TCloseAction::caNone) return;
  if (Application && Application->MainForm() == this) Application->Terminate();
  else Hide();
}

TModalResult TCustomForm::ShowModal() {
  if (Visible || !Enabled || modal_) throw EInvalidOperation("Impossible de rendre modale une fenêtre visible");
  for (TCustomForm* form : Application->Forms()) form->SetCapture(nullptr);
  std::vector<TCustomForm*> disabled;
  for (TCustomForm* form : Application->Forms())
    if (form != this && form->Visible && form->Enabled) {
      // Only forms that were visible and enabled are disabled and remembered, so a modal form
      // opened from another one gives back just what it took itself.
      form->SetEnabled(false);
      disabled.push_back(form);
    }
  TCustomForm* previous = Application->ActiveForm();
  modal_ = true;
  // The work is done in a destructor so that the other forms are enabled again even if Show or the
  // message loop throws.
  struct Restore {
    TCustomForm& form;
    std::vector<TCustomForm*>& disabled;
    TCustomForm* previous;
    ~Restore() {
      // Read before Hide, which clears the active form when it is this one.
      bool wasActive = Application->ActiveForm() == &form;
      form.Hide();
      form.modal_ = false;
      for (TCustomForm* f : disabled) f->SetEnabled(true);
      // Whatever the showing swallowed, no release is still awaited.
      for (TCustomForm* f : Application->Forms()) f->CancelPresses();
      if ((wasActive || !Application->ActiveForm()) && previous && previous != &form && previous->Visible) {
        previous->Activate();
        previous->TakeSystemFocus();
      }
    }
  } restore{*this, disabled, previous};
  Show();
  // Cleared after Show and before the loop, as a result left from an earlier showing would end the
  // loop at once.
  ModalResult = mrNone;
  // Close answers Cancel; a quit message ends the showing with Cancel too.
  if (!Application->RunLoopUntil([this] { return ModalResult != mrNone; })) ModalResult = mrCancel;
  return ModalResult;
}

void TCustomForm::SetEnabled(bool enabled) {
  if (Enabled == enabled) return;
  Enabled = enabled;
  // The control under the pointer stays known, so the first move after a modal showing tells it
  // the pointer has left.
  if (!enabled) {
    // A disabled form forgets the capture and the buttons held down, so no press begun before is
    // carried on when it is enabled again.
    capture_ = nullptr;
    buttonsDown_ = 0;
  }
}

bool TCustomForm::Active() const { return Application && Application->ActiveForm() == this; }

void TCustomForm::Activate() {
  if (Application) Application->SetActiveForm(this);
  // The first focusable control is sought only when none is active, so a form activated again
  // keeps its focus.
  if (!activeControl_) FocusControl(FindNextControl(nullptr, true, true));
}

}  // namespace vcl
