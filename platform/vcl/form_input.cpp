// Raw input of the window system turned into control-level events: hit test, capture, hover,
// clicks, context menus and the form's own keys.
#include <algorithm>

#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace vcl {

namespace {

// Finds the deepest control at a point given in the parent's own pixels. Windowed children are
// tried before graphic ones, since they lie above them, and each pass runs backwards so that the
// last child in the list wins. A point on the parent's edge, outside its client area, belongs to
// the parent.
TControl* hitTest(const TWinControl& parent, int x, int y, bool& nowhere) {
  TRect client = parent.ClientRect();
  if (!client.contains(x, y)) return const_cast<TWinControl*>(&parent);
  int cx = x - client.x, cy = y - client.y;
  const auto& controls = parent.Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* c = *it;
    if (!c->Windowed() || !c->Visible || !c->BoundsRect().contains(cx, cy)) continue;
    // A disabled windowed control blocks the point instead of letting it through to what lies
    // beneath. The flag tells this null apart and ends the whole search. Disabled graphic
    // controls, below, are merely skipped.
    if (!c->TakesMouse() || !c->Enabled) {
      nowhere = true;
      return nullptr;
    }
    // Converts to the child's own pixels: for a child at Left 10, Top 20, the client point (15,
    // 28) becomes (5, 8).
    return hitTest(static_cast<TWinControl&>(*c), cx - c->Left, cy - c->Top, nowhere);
  }
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* c = *it;
    if (!c->Windowed() && c->Visible && c->Enabled && c->TakesMouse() && c->BoundsRect().contains(cx, cy)) return c;
  }
  return const_cast<TWinControl*>(&parent);
}

}  // namespace

TControl* TCustomForm::ControlAtPoint(int x, int y) const {
  if (!ClientRect().contains(x, y)) return nullptr;
  bool nowhere = false;
  TControl* c = hitTest(*this, x, y, nowhere);
  return nowhere ? nullptr : c;
}

void TCustomForm::UpdateHover(TControl* now) {
  if (now == hovered_) return;
  TControl* old = hovered_;
  // Stored before the handlers run, because MouseLeave may change the hover again; MouseEnter is
  // then sent only if this control is still the hovered one.
  hovered_ = now;
  if (old) old->MouseLeave();
  if (hovered_ == now && now) now->MouseEnter();
  if (window_) {
    TCursor cursor = TCursor::crDefault;
    // The nearest control up the parent chain with a cursor of its own decides. An explicit
    // crArrow thus ends the climb and hides a parent's hand.
    for (TControl* c = hovered_; c && cursor == TCursor::crDefault; c = c->Parent()) cursor = c->Cursor;
    window_->setCursor(cursor == TCursor::crHandPoint ? sys::Cursor::Hand : sys::Cursor::Arrow);
  }
}

void TCustomForm::HandleEvent(const sys::Event& e) {
  using Kind = sys::Event::Kind;
  // A click brings back a focus that went elsewhere.
  if (e.kind == Kind::MouseDown && Enabled && Visible && !systemFocus_) TakeSystemFocus();
  switch (e.kind) {
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (Enabled && Visible) HandleMouse(e, e.x - Inset(), e.y - Inset());
      break;
    case Kind::MouseLeftWindow:
      UpdateHover(nullptr);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      if (Enabled && Visible) HandleKey(e);
      break;
    case Kind::CloseRequested:
      if (Enabled && Visible) Close();
      break;
    case Kind::Exposed:
      InvalidateRect({-Inset(), -Inset(), Width, Height});
      break;
    case Kind::Moved:
      Moved(e.x, e.y);
      break;
    case Kind::FocusIn:
    case Kind::FocusOut:
      FocusChanged(e.kind == Kind::FocusIn);
      break;
    default:
      break;
  }
}

// The window manager moved the window: a later showing finds it there.
void TCustomForm::Moved(int x, int y) {
  // Without an inset the frame's extent is taken off: a reported x of 105 with a left frame of 5
  // stores 100. With an inset the position is stored as reported.
  Left = x - (Inset() ? 0 : frame_.left);
  Top = y - (Inset() ? 0 : frame_.top);
}

void TCustomForm::FocusChanged(bool gained) {
  systemFocus_ = gained;
  // Done on gaining the focus as well as on losing it, so no press carries over from one state to
  // the other.
  CancelPresses();
  if (gained && Enabled && Visible && !Active()) Activate();
}

void TCustomForm::TakeSystemFocus() {
  if (window_) window_->activate();
  // Set without waiting for FocusIn, so a further press does not ask for the focus again.
  systemFocus_ = true;
}

void TCustomForm::CancelPresses() {
  capture_ = nullptr;
  buttonsDown_ = 0;
  lastPressed_ = nullptr;
  std::function<void(TWinControl&)> cancel = [&](TWinControl& parent) {
    for (TControl* c : parent.Controls()) {
      c->CancelPress();
      if (auto* w = dynamic_cast<TWinControl*>(c)) cancel(*w);
    }
  };
  cancel(*this);
}

void TCustomForm::HandleMouse(const sys::Event& e, int x, int y) {
  using Kind = sys::Event::Kind;
  TControl* under = ControlAtPoint(x, y);
  auto local = [&](TControl* c, int& lx, int& ly) {
    TRect r = c->FormRect();
    lx = x - r.x;
    ly = y - r.y;
  };
  TMouseButton button = e.button == sys::MouseButton::Left    ? TMouseButton::mbLeft
                        : e.button == sys::MouseButton::Right ? TMouseButton::mbRight
                                                              : TMouseButton::mbMiddle;
  // The control that holds the mouse is the only one that sees the pointer till the release.
  auto hoverUnder = [&] { return !capture_ || under == capture_ ? under : nullptr; };
  int lx = 0, ly = 0;
  if (e.kind == Kind::MouseMove) {
    UpdateHover(hoverUnder());
    // A captured control keeps receiving moves outside its bounds, so its coordinates can be
    // negative: with its left edge at 50 and the pointer at 40, lx is -10.
    if (TControl* target = capture_ ? capture_ : under) {
      local(target, lx, ly);
      target->MouseMove(e.mods, lx, ly);
    }
  } else if (e.kind == Kind::MouseDown) {
    if (!Active()) Activate();
    UpdateHover(hoverUnder());
    ++buttonsDown_;
    // A second press counts as a double click only on the control that took the first one.
    bool doubleClick = e.clicks >= 2 && under && under == lastPressed_ && button == lastButton_;
    // Forgetting the control after a double click makes a third quick press a single one, so a
    // fourth can be double again.
    lastPressed_ = doubleClick ? nullptr : under;
    lastButton_ = button;
    if (!under) return;
    // Set before MouseDown runs, so that a handler which cancels presses or removes the control
    // also clears the capture.
    capture_ = under;
    local(under, lx, ly);
    under->MouseDown(button, e.mods, lx, ly, doubleClick);
  } else {
    TControl* target = capture_ ? capture_ : under;
    // A release can arrive after CancelPresses has reset the count, hence the floor of zero. The
    // capture lasts until the last button is up.
    buttonsDown_ = std::max(0, buttonsDown_ - 1);
    if (buttonsDown_ == 0) capture_ = nullptr;
    UpdateHover(hoverUnder());
    if (!target) return;
    local(target, lx, ly);
    target->MouseUp(button, e.mods, lx, ly);
    if (button == TMouseButton::mbRight && target == under) ContextMenuRequest(under, x, y);
  }
}

void TCustomForm::ContextMenuRequest(TControl* target, int x, int y) {
  for (TControl* c = target; c; c = c->Parent())
    if (c->PopupMenu) {
      // The nearest control with a menu ends the search even when its AutoPopup is off, so a
      // parent's menu does not open instead. Popup is given screen coordinates, hence the form's
      // position and inset.
      if (c->PopupMenu->AutoPopup) c->PopupMenu->Popup(Left + Inset() + x, Top + Inset() + y);
      return;
    }
}

void TCustomForm::HandleKey(const sys::Event& e) {
  using sys::Key;
  if (!Active()) Activate();
  if (e.kind == sys::Event::Kind::KeyUp) {
    if (activeControl_) activeControl_->KeyUp(e.key, e.ch, e.mods);
    return;
  }
  if (e.mods.alt && e.key == Key::F4) {
    // Held keys repeat, so only the first press closes; the repeats are still swallowed.
    if (!e.repeat) Close();
    return;
  }
  if (e.key == Key::ContextMenu || (e.mods.shift && e.key == Key::F10)) {
    ContextMenuRequest(activeControl_ ? static_cast<TControl*>(activeControl_) : this, 0, 0);
    return;
  }
  // Taken before the focused control sees it, so a control's KeyDown never gets a plain Tab or
  // Shift+Tab. Ctrl+Tab goes on below.
  if (e.key == Key::Tab && !e.mods.ctrl && !e.mods.alt) {
    SelectNext(activeControl_, !e.mods.shift, true);
    return;
  }
  if (activeControl_ && activeControl_->KeyDown(e.key, e.ch, e.mods, e.repeat)) return;
  bool arrow = e.key == Key::Left || e.key == Key::Right || e.key == Key::Up || e.key == Key::Down;
  if (arrow && activeControl_ && activeControl_->Parent()) {
    // Only arrows the focused control declined get here. Right and Down go forward, Left and Up
    // back, wrapping among controls of the same parent.
    SelectSibling(e.key == Key::Right || e.key == Key::Down);
    return;
  }
  std::vector<TWinControl*> order = KeyboardOrder();
  // The whole form is offered the key as a dialog key before any control is offered it as an
  // access key. The first control to return true ends the search.
  for (TWinControl* c : order)
    if (c->Showing() && c->EnabledChain() && c->DialogKey(e.key, e.mods)) return;
  if (e.key == Key::Character && !e.mods.ctrl)  // a Ctrl chord is a shortcut, never an access key
    for (TWinControl* c : order)
      if (c->Showing() && c->EnabledChain() && c->DialogChar(e.ch)) return;
}

}  // namespace vcl
