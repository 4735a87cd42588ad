#include "tests/support/program.h"

namespace testing_support {

using sys::Event;

HeadlessProgram::HeadlessProgram(sys::Screen screen, sys::ShowCommand showCommand) : system(screen) {
  system.setShowCommand(showCommand);
  application = std::make_unique<vcl::TApplication>(system);
  application->Initialize();
  application->HelpFile = " ";
  application->SetTitle("TROMALIX 1.0");
  application->CreateForm(Form1);
  application->CreateForm(ProposForm);
  application->ShowMainForm();
  process();
}

HeadlessProgram::~HeadlessProgram() {
  application.reset();
  Form1 = nullptr;
  ProposForm = nullptr;
}

void HeadlessProgram::advance(int ms) {
  for (int i = 0; i < ms; ++i) {
    system.advance(1);
    process();
  }
}

int HeadlessProgram::inset(const vcl::TCustomForm& form) const { return form.HasCaption() ? 0 : form.FrameWidth(); }

sys::HeadlessWindow& HeadlessProgram::window(const vcl::TCustomForm& form) const {
  return *system.window(form.SystemWindow()->id());
}

Event HeadlessProgram::mouseEvent(vcl::TCustomForm& form, Event::Kind kind, int x, int y, sys::MouseButton button,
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

vcl::TCustomForm* HeadlessProgram::keyTarget() const {
  vcl::TCustomForm* active = application->ActiveForm();
  return active ? active : application->MainForm();
}

Event HeadlessProgram::keyEvent(Event::Kind kind, sys::Key key, sys::Modifiers mods, char ch) const {
  Event e;
  e.kind = kind;
  e.window = keyTarget()->SystemWindow()->id();
  e.key = key;
  e.mods = mods;
  e.ch = ch;
  return e;
}

void HeadlessProgram::move(vcl::TCustomForm& form, int x, int y) {
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  process();
}

void HeadlessProgram::press(vcl::TCustomForm& form, int x, int y, sys::MouseButton button, int clicks) {
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  system.inject(mouseEvent(form, Event::Kind::MouseDown, x, y, button, clicks));
  process();
}

void HeadlessProgram::release(vcl::TCustomForm& form, int x, int y, sys::MouseButton button) {
  system.inject(mouseEvent(form, Event::Kind::MouseMove, x, y));
  system.inject(mouseEvent(form, Event::Kind::MouseUp, x, y, button));
  process();
}

void HeadlessProgram::click(vcl::TCustomForm& form, int x, int y, sys::MouseButton button) {
  press(form, x, y, button);
  release(form, x, y, button);
}

void HeadlessProgram::doubleClick(vcl::TCustomForm& form, int x, int y) {
  click(form, x, y);
  press(form, x, y, sys::MouseButton::Left, 2);
  release(form, x, y);
}

std::pair<int, int> HeadlessProgram::centre(const vcl::TControl& control) {
  sys::Rect r = control.FormRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

void HeadlessProgram::click(vcl::TControl& control, sys::MouseButton button) {
  auto [x, y] = centre(control);
  click(*control.Form(), x, y, button);
}

void HeadlessProgram::keyDown(sys::Key key, sys::Modifiers mods, bool repeat, char ch) {
  Event e = keyEvent(Event::Kind::KeyDown, key, mods, ch);
  e.repeat = repeat;
  system.inject(e);
  process();
}

void HeadlessProgram::keyUp(sys::Key key, sys::Modifiers mods, char ch) {
  system.inject(keyEvent(Event::Kind::KeyUp, key, mods, ch));
  process();
}

void HeadlessProgram::key(sys::Key key, sys::Modifiers mods) {
  keyDown(key, mods);
  keyUp(key, mods);
}

void HeadlessProgram::letter(char ch, sys::Modifiers mods) {
  keyDown(sys::Key::Character, mods, false, ch);
  keyUp(sys::Key::Character, mods, ch);
}

std::uint32_t HeadlessProgram::pixel(const vcl::TCustomForm& form, int x, int y) const {
  return window(form).pixel(x + inset(form), y + inset(form));
}

}  // namespace testing_support
