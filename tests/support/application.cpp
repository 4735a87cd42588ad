/*
 * Turns test calls into system events, queues them on the virtual screen and lets the
 * application's own message loop deliver them. Coordinates are given in client terms and shifted
 * to window terms both when input is built and when pixels are read, so the two agree. Keys go to
 * the active form, or to the main form when none is active. A form must have its system window
 * before it can be aimed at or read.
 */
#include "tests/support/application.h"

namespace testing_support {

using sys::Event;

HeadlessApplication::HeadlessApplication(sys::Screen screen, sys::ShowCommand showCommand, const std::string& title)
    : system(screen) {
  // The show command is set before the application exists, so it is already in place when
  // initialisation and form creation run.
  system.setShowCommand(showCommand);
  application = std::make_unique<vcl::TApplication>(system);
  application->Initialize();
  application->SetTitle(title);
}

void HeadlessApplication::advance(int ms) {
  // The clock moves one step per pass so that a timer due at 5 ms is served at 5 ms, not after the
  // whole jump. Zero or a negative value does nothing.
  for (int i = 0; i < ms; ++i) {
    system.advance(1);
    process();
  }
}

// A form without a caption has its frame inside the window's own coordinates, so with a frame
// width of 3, client (10, 20) becomes window (13, 23). A captioned form needs no shift.
int HeadlessApplication::inset(const vcl::TCustomForm& form) const { return form.HasCaption() ? 0 : form.FrameWidth(); }

sys::HeadlessWindow& HeadlessApplication::window(const vcl::TCustomForm& form) const {
  return *system.window(form.SystemWindow()->id());
}

Event HeadlessApplication::mouseEvent(vcl::TCustomForm& form, Event::Kind kind, int x, int y, sys::MouseButton button,
                                  int clicks) const {
  Event e;
  e.kind = kind;
  e.window = form.SystemWindow()->id();
  e.x = x + inset(form);
  e.y = y + inset(form);
  e.button = button;
  e.clicks = clicks;
  return e;
}

// Either an active form or a main form must exist before a key event is built, since the result is
// dereferenced.
vcl::TCustomForm* HeadlessApplication::keyTarget() const {
  vcl::TCustomForm* active = application->ActiveForm();
  return active ? active : application->MainForm();
}

Event HeadlessApplication::keyEvent(Event::Kind kind, sys::Key key, sys::Modifiers mods, char ch) const {
  Event e;
  e.kind = kind;
  e.window = keyTarget()->SystemWindow()->id();
  e.key = key;
  e.mods = mods;
  e.ch = ch;
  return e;
}

void HeadlessApplication::move(vcl::TCustomForm& form, int x, int y) {
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  process();
}

void HeadlessApplication::press(vcl::TCustomForm& form, int x, int y, sys::MouseButton button, int clicks) {
  // The pointer is moved first so that the form has seen it at this point before the button goes
  // down.
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  system.inject(mouseEvent(form, Event::Kind::MouseDown, x, y, button, clicks));
  process();
}

void HeadlessApplication::release(vcl::TCustomForm& form, int x, int y, sys::MouseButton button) {
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  system.inject(mouseEvent(form, Event::Kind::MouseUp, x, y, button));
  process();
}

void HeadlessApplication::click(vcl::TCustomForm& form, int x, int y, sys::MouseButton button) {
  press(form, x, y, button);
  release(form, x, y, button);
}

void HeadlessApplication::doubleClick(vcl::TCustomForm& form, int x, int y) {
  click(form, x, y);
  // The second press carries a click count of 2, after a complete single click, so the form
  // receives both presses in order.
  press(form, x, y, sys::MouseButton::Left, 2);
  release(form, x, y);
}

std::pair<int, int> HeadlessApplication::centre(const vcl::TControl& control) {
  sys::Rect r = control.FormRect();
  // Halves are rounded down: a control at x = 10 with width 25 gives 22.
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void HeadlessApplication::click(vcl::TControl& control, sys::MouseButton button) {
  auto [x, y] = centre(control);
  click(*control.Form(), x, y, button);
}

void HeadlessApplication::keyDown(sys::Key key, sys::Modifiers mods, bool repeat, char ch) {
  Event e = keyEvent(Event::Kind::KeyDown, key, mods, ch);
  e.repeat = repeat;
  system.inject(e);
  process();
}

void HeadlessApplication::keyUp(sys::Key key, sys::Modifiers mods, char ch) {
  system.inject(keyEvent(Event::Kind::KeyUp, key, mods, ch));
  process();
}

void HeadlessApplication::key(sys::Key key, sys::Modifiers mods) {
  keyDown(key, mods);
  // The target is looked up again here, so if the key press changed the active form, the release
  // goes to the new one.
  keyUp(key, mods);
}

void HeadlessApplication::letter(char ch, sys::Modifiers mods) {
  keyDown(sys::Key::Character, mods, false, ch);
  keyUp(sys::Key::Character, mods, ch);
}

std::uint32_t HeadlessApplication::pixel(const vcl::TCustomForm& form, int x, int y) const {
  return window(form).pixel(x + inset(form), y + inset(form));
}

}  // namespace testing_support
