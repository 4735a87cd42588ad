/*
 * Scripts the answers to a modal showing, whose nested loop keeps the test from acting until it
 * ends. ModalScript hooks the system's idle callback and runs one step per call; steps use the
 * queue functions, which add events without processing them, so the nested loop itself picks them
 * up.
 */
#include "tests/support/modal.h"

#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

namespace testing_support {

using sys::Event;

ModalScript::ModalScript(HeadlessApplication& program, std::vector<std::function<void()>> steps)
    : program_(program), steps_(std::move(steps)) {
  // The callback holds this script's address and replaces any earlier one, so only one script can
  // be in force per program.
  program_.system.whenIdle = [this] {
    // The index moves on before the step runs, so a step that opens another loop gets the next
    // step there, not itself again. With two steps, the third idle call sets ranDry_.
    if (next_ < int(steps_.size())) steps_[std::size_t(next_++)]();
    else ranDry_ = true;
  };
}

ModalScript::~ModalScript() { program_.system.whenIdle = nullptr; }

// Both events take their window now, so the release keeps the same target even if the press closes
// that form.
void queueKey(HeadlessApplication& program, sys::Key key, sys::Modifiers mods, char ch) {
  program.queue(program.keyEvent(Event::Kind::KeyDown, key, mods, ch));
  program.queue(program.keyEvent(Event::Kind::KeyUp, key, mods, ch));
}

void queueLetter(HeadlessApplication& program, char ch, sys::Modifiers mods) {
  queueKey(program, sys::Key::Character, mods, ch);
}

void queueClick(HeadlessApplication& program, vcl::TControl& control, sys::MouseButton button) {
  auto [x, y] = HeadlessApplication::centre(control);
  vcl::TCustomForm& form = *control.Form();
  program.queue(program.mouseEvent(form, Event::Kind::MouseMove, x, y));
  program.queue(program.mouseEvent(form, Event::Kind::MouseDown, x, y, button));
  program.queue(program.mouseEvent(form, Event::Kind::MouseUp, x, y, button));
}

void queueClose(HeadlessApplication& program, vcl::TCustomForm& form) {
  Event e;
  e.kind = Event::Kind::CloseRequested;
  e.window = form.SystemWindow()->id();
  program.queue(e);
}

void queueNothing(HeadlessApplication& program) {
  Event e;
  e.kind = Event::Kind::MouseMove;
  e.window = 0;
  program.queue(e);
}

void queueKeyTo(HeadlessApplication& program, vcl::TCustomForm& form, sys::Key key, sys::Modifiers mods, char ch) {
  for (auto kind : {Event::Kind::KeyDown, Event::Kind::KeyUp}) {
    Event e = program.keyEvent(kind, key, mods, ch);
    // Replaces the window keyEvent chose, though keyEvent still needs an active or main form to
    // build the event.
    e.window = form.SystemWindow()->id();
    program.queue(e);
  }
}

void queueClickTo(HeadlessApplication& program, vcl::TCustomForm& form, int x, int y) {
  program.queue(program.mouseEvent(form, Event::Kind::MouseMove, x, y));
  program.queue(program.mouseEvent(form, Event::Kind::MouseDown, x, y));
  program.queue(program.mouseEvent(form, Event::Kind::MouseUp, x, y));
}

vcl::TCustomForm* activeForm() { return vcl::Application->ActiveForm(); }

// Null when no form is active or the active one is not a message box.
vcl::TMessageForm* shownBox() { return dynamic_cast<vcl::TMessageForm*>(activeForm()); }

}  // namespace testing_support
