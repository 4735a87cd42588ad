// Helpers for tests of modal showings: a script that answers from inside the nested loop, input
// queued for the window that is active then, and a control that counts the input it receives.
#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/controls.h"
#include "platform/vcl/dialogs.h"
#include "tests/support/application.h"

namespace testing_support {

// Each time a loop finds no input left, the next step runs; a step may queue input. Once the
// steps have run out the loop is left alone, the headless system ends the session, and ranDry()
// says so: a test that expects its own answer to end the showing checks that it is false. Only a
// loop that waits for input (a modal showing, a message box) asks for the next step, so with the
// test driving the main loop itself, loopRan() says whether anything was shown modally at all.
class ModalScript {
 public:
  ModalScript(HeadlessApplication& program, std::vector<std::function<void()>> steps);
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  bool ranDry() const { return ranDry_; }
  int stepsRun() const { return next_; }
  bool loopRan() const { return next_ > 0 || ranDry_; }

 private:
  HeadlessApplication& program_;
  std::vector<std::function<void()>> steps_;
  int next_ = 0;
  bool ranDry_ = false;
};

// Queued for whichever form is active when they are queued.
void queueKey(HeadlessApplication& program, sys::Key key, sys::Modifiers mods = {}, char ch = 0);
void queueLetter(HeadlessApplication& program, char ch, sys::Modifiers mods = {});
void queueClick(HeadlessApplication& program, vcl::TControl& control, sys::MouseButton button = sys::MouseButton::Left);
// The window manager's close box of the form's window.
void queueClose(HeadlessApplication& program, vcl::TCustomForm& form);
// Input for no window at all: it keeps the loop running one more turn.
void queueNothing(HeadlessApplication& program);
// Input aimed at one form's window, whatever is active.
void queueKeyTo(HeadlessApplication& program, vcl::TCustomForm& form, sys::Key key, sys::Modifiers mods = {}, char ch = 0);
void queueClickTo(HeadlessApplication& program, vcl::TCustomForm& form, int x, int y);

// The form shown modally right now (the active one), and the message box when that is one.
vcl::TCustomForm* activeForm();
vcl::TMessageForm* shownBox();

// A focusable control that counts every mouse press and key it is given.
class InputProbe : public vcl::TWinControl {
 public:
  using vcl::TWinControl::TWinControl;
  int mouseDowns = 0, keyDowns = 0, chars = 0;
  bool CanTakeFocus() const override { return true; }
  void MouseDown(vcl::TMouseButton, vcl::TShiftState, int, int, bool) override { ++mouseDowns; }
  bool KeyDown(sys::Key, char, vcl::TShiftState, bool) override {
    ++keyDowns;
    return true;
  }
  bool DialogChar(char) override {
    ++chars;
    return true;
  }
  int total() const { return mouseDowns + keyDowns + chars; }
};

}  // namespace testing_support
