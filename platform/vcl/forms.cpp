#include "platform/vcl/forms.h"

#include <algorithm>
#include <cctype>

#include "platform/vcl/application.h"
#include "platform/vcl/form_reader.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/resources.h"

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

TCustomForm::~TCustomForm() {
  BeginDestroy();
  if (window_) window_->hide();
  activeControl_ = nullptr;
  capture_ = hovered_ = nullptr;
  DestroyComponents();
  window_.reset();
  if (Application) Application->FormDestroyed(this);
}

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
int TCustomForm::ClientHeight() const { return Height - 2 * FrameWidth() - (hasCaption_ ? kCaptionHeight : 0); }

void TCustomForm::SetClientSize(int width, int height) {
  Width = width + 2 * FrameWidth();
  Height = height + 2 * FrameWidth() + (hasCaption_ ? kCaptionHeight : 0);
  if (window_) {
    sys::Rect bounds = SystemBounds();
    window_->setBounds(bounds.x, bounds.y, bounds.w, bounds.h);
    buffer_.reset();
    InvalidateRect(ClientRect());
  }
}

// The system window is made here, already without a caption: a window manager reads the
// decorations once, before the first map.
void TCustomForm::RemoveCaption() {
  if (!hasCaption_) return;
  hasCaption_ = false;
  Height -= kCaptionHeight;
  HandleNeeded();
  SetClientSize(ClientWidth(), ClientHeight());
}

// Borderless windows carry our own frame; decorated ones get theirs from the window manager.
int TCustomForm::Inset() const { return hasCaption_ ? 0 : FrameWidth(); }

TRect TCustomForm::BufferRect(TRect area) const { return {area.x + Inset(), area.y + Inset(), area.w, area.h}; }

sys::Rect TCustomForm::SystemBounds() const {
  if (Inset()) return {Left, Top, Width, Height};
  return {Left + frame_.left, Top + frame_.top, ClientWidth(), ClientHeight()};
}

sys::WindowOptions TCustomForm::WindowOptions() const {
  sys::WindowOptions o;
  TCustomForm* main = Application ? Application->MainForm() : nullptr;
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

// ---------------------------------------------------------------- reading

void TCustomForm::CreateFromResource(const std::string& className) {
  std::string name = className;
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  auto text = FindResource(name);
  if (!text) throw EResNotFound("Ressource " + className + " non trouvée");
  ReadFormDefinition(*this, name, className, *text);
  if (Application) ApplyScaling(Application->System().screen().pixelsPerInch);
  if (pendingClientWidth_ >= 0 || pendingClientHeight_ >= 0)
    SetClientSize(pendingClientWidth_ >= 0 ? pendingClientWidth_ : ClientWidth(),
                  pendingClientHeight_ >= 0 ? pendingClientHeight_ : ClientHeight());
  pendingClientWidth_ = pendingClientHeight_ = -1;
  DoCreate();
}

void TCustomForm::DoCreate() {
  if (!OnCreate) return;
  try {
    OnCreate(this);
  } catch (...) {
    if (Application) Application->HandleCurrentException();
  }
}

bool TCustomForm::BindField(const std::string& name, TComponent* component) {
  auto it = fields_.find(name);
  if (it == fields_.end()) return true;  // a component without a field of its own
  return it->second.bound = it->second.bind(component);
}

std::vector<std::string> TCustomForm::UnboundFields() const {
  std::vector<std::string> unbound;
  for (const auto& [name, field] : fields_)
    if (!field.bound) unbound.push_back(name);
  return unbound;
}

const TNotifyEvent* TCustomForm::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

namespace {

// Positions, sizes and own fonts follow the text height of the form's font.
void scaleControl(TControl& c, int m, int d) {
  c.Left = MulDiv(c.Left, m, d);
  c.Top = MulDiv(c.Top, m, d);
  c.Width = MulDiv(c.Width, m, d);
  c.Height = MulDiv(c.Height, m, d);
  if (!c.ParentFont) c.Font.Height = MulDiv(c.Font.Height, m, d);
  else c.ParentFontChanged();
  if (auto* w = dynamic_cast<TWinControl*>(&c))
    for (TControl* child : w->Controls()) scaleControl(*child, m, d);
}

}  // namespace

void TCustomForm::ApplyScaling(int screenPpi) {
  if (screenPpi == PixelsPerInch || PixelsPerInch <= 0) return;
  Font.Height = MulDiv(Font.Height, screenPpi, PixelsPerInch);
  // The stored text height grows with the font's height.
  int newTextHeight = MulDiv(TextHeight, screenPpi, PixelsPerInch);
  PixelsPerInch = screenPpi;
  if (newTextHeight == TextHeight) return;
  int m = newTextHeight, d = TextHeight;
  TextHeight = newTextHeight;
  Left = MulDiv(Left, m, d);
  Top = MulDiv(Top, m, d);
  if (pendingClientWidth_ >= 0) pendingClientWidth_ = MulDiv(pendingClientWidth_, m, d);
  if (pendingClientHeight_ >= 0) pendingClientHeight_ = MulDiv(pendingClientHeight_, m, d);
  for (TControl* child : Controls()) scaleControl(*child, m, d);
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
    Left = screen.x + std::max(0, (screen.width - width) / 2);
    Top = screen.y + std::max(0, (screen.height - height) / 2);
  }
}

void TCustomForm::Show() {
  HandleNeeded();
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
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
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
      form->SetEnabled(false);
      disabled.push_back(form);
    }
  TCustomForm* previous = Application->ActiveForm();
  modal_ = true;
  struct Restore {
    TCustomForm& form;
    std::vector<TCustomForm*>& disabled;
    TCustomForm* previous;
    ~Restore() {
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
    capture_ = nullptr;
    buttonsDown_ = 0;
  }
}

bool TCustomForm::Active() const { return Application && Application->ActiveForm() == this; }

void TCustomForm::Activate() {
  if (Application) Application->SetActiveForm(this);
  if (!activeControl_) FocusControl(FindNextControl(nullptr, true, true));
}

// ---------------------------------------------------------------- focus

std::vector<TWinControl*> TCustomForm::KeyboardOrder() const {
  std::vector<TWinControl*> order;
  std::function<void(const TWinControl&)> walk = [&](const TWinControl& parent) {
    for (TWinControl* child : parent.TabList()) {
      order.push_back(child);
      walk(*child);
    }
  };
  walk(*this);
  return order;
}

TWinControl* TCustomForm::FindNextControl(TWinControl* from, bool forward, bool tabStopsOnly) const {
  std::vector<TWinControl*> order = KeyboardOrder();
  if (order.empty()) return nullptr;
  auto eligible = [&](TWinControl* c) { return c->CanFocus() && (!tabStopsOnly || c->TabStop); };
  int n = int(order.size());
  int start = from ? int(std::find(order.begin(), order.end(), from) - order.begin()) : (forward ? -1 : n);
  if (start == n && from) start = forward ? -1 : n;
  for (int step = 1; step <= n; ++step) {
    int i = ((start + (forward ? step : -step)) % n + n) % n;
    if (eligible(order[std::size_t(i)])) return order[std::size_t(i)];
  }
  return nullptr;
}

void TCustomForm::SelectNext(TWinControl* from, bool forward, bool tabStopsOnly) {
  if (TWinControl* next = FindNextControl(from, forward, tabStopsOnly)) FocusControl(next);
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control && !control->CanFocus()) return;
  TWinControl* old = activeControl_;
  activeControl_ = control;
  if (old) old->DoExit();
  if (control && activeControl_ == control) control->DoEnter();
}

void TCustomForm::ControlGone(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
  if (capture_ == control) capture_ = nullptr;
  if (hovered_ == control) hovered_ = nullptr;
  if (lastPressed_ == control) lastPressed_ = nullptr;
}

// ---------------------------------------------------------------- painting

void TCustomForm::InvalidateRect(TRect area) {
  TRect whole{0, 0, Inset() ? Width : ClientWidth(), Inset() ? Height : ClientHeight()};
  dirty_ = dirty_.united(BufferRect(area).intersected(whole));
}

void TCustomForm::PaintPending() {
  if (!Visible || !window_ || dirty_.empty()) return;
  TRect area = dirty_;
  dirty_ = {};
  PaintArea(area);
}

void TCustomForm::PaintNow(TRect area) {
  if (!Visible || !window_) {
    InvalidateRect(area);
    return;
  }
  TRect whole{0, 0, Inset() ? Width : ClientWidth(), Inset() ? Height : ClientHeight()};
  TRect target = BufferRect(area).intersected(whole);
  if (!target.empty()) PaintArea(target);
}

// Parent first; then the children drawn on its surface, then its windowed children, each in the
// order of creation, so later ones lie above earlier ones.
void TCustomForm::PaintControl(TCanvas& canvas, TControl& control) {
  canvas.Save();
  canvas.Clip(control.BoundsRect());
  if (!canvas.ClipEmpty()) {
    canvas.Translate(control.Left, control.Top);
    TCanvas own(canvas.Cairo(), control.Width, control.Height);
    control.Paint(own);
    if (auto* win = dynamic_cast<TWinControl*>(&control)) {
      TRect client = win->ClientRect();
      canvas.Clip(client);
      canvas.Translate(client.x, client.y);
      TCanvas inner(canvas.Cairo(), client.w, client.h);
      PaintChildren(inner, *win);
    }
  }
  canvas.Restore();
}

void TCustomForm::PaintChildren(TCanvas& canvas, TWinControl& parent) {
  for (TControl* child : parent.Controls())
    if (!child->Windowed() && child->Visible) PaintControl(canvas, *child);
  for (TControl* child : parent.Controls())
    if (child->Windowed() && child->Visible) PaintControl(canvas, *child);
}

void TCustomForm::DrawFrame(TCanvas& c) {
  int w = Width, h = Height;
  // A raised dialog edge: light outside, shadow inside toward the bottom right.
  c.FillRect({0, 0, w, h}, clBtnFace);
  c.FillRect({0, 0, w - 1, 1}, cl3DLight);
  c.FillRect({0, 0, 1, h - 1}, cl3DLight);
  c.FillRect({0, h - 1, w, 1}, cl3DDkShadow);
  c.FillRect({w - 1, 0, 1, h}, cl3DDkShadow);
  c.FillRect({1, 1, w - 3, 1}, clBtnHighlight);
  c.FillRect({1, 1, 1, h - 3}, clBtnHighlight);
  c.FillRect({1, h - 2, w - 2, 1}, clBtnShadow);
  c.FillRect({w - 2, 1, 1, h - 2}, clBtnShadow);
}

void TCustomForm::PaintArea(TRect area) {
  int bw = Inset() ? Width : ClientWidth(), bh = Inset() ? Height : ClientHeight();
  if (buffer_ && (buffer_->Width() != bw || buffer_->Height() != bh)) buffer_.reset();
  if (!buffer_) {
    buffer_ = std::make_unique<TBitmap>(std::max(1, bw), std::max(1, bh));
    area = {0, 0, bw, bh};
  }
  {
    TCanvas whole(*buffer_);
    whole.Clip(area);
    if (Inset()) DrawFrame(whole);
    whole.Translate(Inset(), Inset());
    whole.Clip(ClientRect());
    TCanvas client(whole.Cairo(), ClientWidth(), ClientHeight());
    client.FillRect(ClientRect(), Color);
    Paint(client);
    PaintChildren(client, *this);
  }
  window_->present(buffer_->Bits(), buffer_->Stride(), area);
}

// ---------------------------------------------------------------- input

namespace {

TControl* hitTest(const TWinControl& parent, int x, int y, bool& nowhere) {
  TRect client = parent.ClientRect();
  if (!client.contains(x, y)) return const_cast<TWinControl*>(&parent);
  int cx = x - client.x, cy = y - client.y;
  const auto& controls = parent.Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* c = *it;
    if (!c->Windowed() || !c->Visible || !c->BoundsRect().contains(cx, cy)) continue;
    if (!c->TakesMouse() || !c->Enabled) {
      nowhere = true;
      return nullptr;
    }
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
  hovered_ = now;
  if (old) old->MouseLeave();
  if (hovered_ == now && now) now->MouseEnter();
  if (window_) {
    TCursor cursor = TCursor::crDefault;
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
  Left = x - (Inset() ? 0 : frame_.left);
  Top = y - (Inset() ? 0 : frame_.top);
}

void TCustomForm::FocusChanged(bool gained) {
  systemFocus_ = gained;
  CancelPresses();
  if (gained && Enabled && Visible && !Active()) Activate();
}

void TCustomForm::TakeSystemFocus() {
  if (window_) window_->activate();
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
    lastPressed_ = doubleClick ? nullptr : under;
    lastButton_ = button;
    if (!under) return;
    capture_ = under;
    local(under, lx, ly);
    under->MouseDown(button, e.mods, lx, ly, doubleClick);
  } else {
    TControl* target = capture_ ? capture_ : under;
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
    if (!e.repeat) Close();
    return;
  }
  if (e.key == Key::ContextMenu || (e.mods.shift && e.key == Key::F10)) {
    ContextMenuRequest(activeControl_ ? static_cast<TControl*>(activeControl_) : this, 0, 0);
    return;
  }
  if (e.key == Key::Tab && !e.mods.ctrl && !e.mods.alt) {
    SelectNext(activeControl_, !e.mods.shift, true);
    return;
  }
  if (activeControl_ && activeControl_->KeyDown(e.key, e.ch, e.mods, e.repeat)) return;
  bool arrow = e.key == Key::Left || e.key == Key::Right || e.key == Key::Up || e.key == Key::Down;
  if (arrow && activeControl_ && activeControl_->Parent()) {
    std::vector<TWinControl*> siblings = activeControl_->Parent()->TabList();
    bool forward = e.key == Key::Right || e.key == Key::Down;
    int n = int(siblings.size());
    int at = int(std::find(siblings.begin(), siblings.end(), activeControl_) - siblings.begin());
    for (int step = 1; step <= n; ++step) {
      TWinControl* c = siblings[std::size_t(((at + (forward ? step : -step)) % n + n) % n)];
      if (c->CanFocus()) {
        FocusControl(c);
        break;
      }
    }
    return;
  }
  std::vector<TWinControl*> order = KeyboardOrder();
  for (TWinControl* c : order)
    if (c->Showing() && c->EnabledChain() && c->DialogKey(e.key, e.mods)) return;
  if (e.key == Key::Character && !e.mods.ctrl)  // a Ctrl chord is a shortcut, never an access key
    for (TWinControl* c : order)
      if (c->Showing() && c->EnabledChain() && c->DialogChar(e.ch)) return;
}

}  // namespace vcl
