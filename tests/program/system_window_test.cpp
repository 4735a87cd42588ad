// What the forms ask of the window system: the options their system windows are created with,
// the focus given back after a modal showing, the window manager's moves, and presses whose
// release never comes.
#include <gtest/gtest.h>

#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "tests/program/support/program.h"
#include "tests/support/modal.h"

using namespace testing_support;
using sys::Key;

namespace {

struct ExpectedOptions {
  bool decorated, modal, skipTaskbar, transient;
  sys::WindowKind kind;
};

void expectOptions(const sys::WindowOptions& o, const ExpectedOptions& e, sys::WindowId main, const char* what) {
  EXPECT_EQ(o.decorated, e.decorated) << what;
  EXPECT_EQ(o.modal, e.modal) << what;
  EXPECT_EQ(o.skipTaskbar, e.skipTaskbar) << what;
  EXPECT_EQ(o.transientFor, e.transient ? main : 0) << what;
  EXPECT_EQ(o.kind, e.kind) << what;
}

std::vector<vcl::TWinControl*> commandButtons() {
  return {Form1->XiButton5, Form1->XiButton2, Form1->XiButton4, Form1->XiButton3};
}

// Counts each command button's clicks in place of its handler.
void countClicks(std::vector<int>& counts) {
  counts.assign(4, 0);
  std::vector<vcl::TWinControl*> buttons = commandButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->OnClick = [&counts, i](vcl::TObject*) { ++counts[i]; };
}

}  // namespace

TEST(SystemWindows, AreCreatedAsWhatEachFormIs) {
  HeadlessProgram program;
  sys::WindowId main = program.window(*Form1).id();
  expectOptions(program.window(*Form1).options, {false, false, false, false, sys::WindowKind::Normal}, main,
                "the main window");
  ProposForm->Show();  // its system window is made at its first showing
  expectOptions(program.window(*ProposForm).options, {false, false, true, true, sys::WindowKind::Normal}, main,
                "the About window");
  ProposForm->Hide();
  ModalScript confirmation(program, {[&] {
    expectOptions(program.window(*shownBox()).options, {true, true, true, true, sys::WindowKind::Dialog}, main,
                  "the quit box");
    queueKey(program, Key::Escape);
  }});
  vcl::MessageDlg("Continuer ?", vcl::mtConfirmation, vcl::mbYes | vcl::mbNo, 0);
  ModalScript error(program, {[&] {
    expectOptions(program.window(*shownBox()).options, {true, true, true, true, sys::WindowKind::Dialog}, main,
                  "the error box");
    queueKey(program, Key::Enter);
  }});
  vcl::ShowErrorBox("TROMALIX 1.0", "Erreur.");
}

TEST(SystemWindows, TheEndOfAModalShowingGivesTheMainWindowTheFocusAgain) {
  HeadlessProgram program;
  int before = program.window(*Form1).activations;
  ModalScript script(program, {[&] { queueKey(program, Key::F4, {.alt = true}); }});
  program.click(*Form1->XiButton4);
  EXPECT_FALSE(script.ranDry());
  EXPECT_EQ(program.window(*Form1).activations, before + 1);
}

TEST(SystemWindows, TheAboutWindowMovedByTheWindowManagerComesBackWhereItWasMoved) {
  HeadlessProgram program;
  ModalScript script(program, {[&] {
                                 sys::Event moved{.kind = sys::Event::Kind::Moved,
                                                  .window = program.window(*ProposForm).id(), .x = 40, .y = 70};
                                 program.queue(moved);
                                 queueKey(program, Key::F4, {.alt = true});
                               },
                               [&] { queueKey(program, Key::F4, {.alt = true}); }});
  program.click(*Form1->XiButton4);
  EXPECT_EQ(ProposForm->Left, 40);
  EXPECT_EQ(ProposForm->Top, 70);
  program.click(*Form1->XiButton4);
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_EQ(program.window(*ProposForm).options.x, 40);
  EXPECT_EQ(program.window(*ProposForm).options.y, 70);
}

// A press whose release goes elsewhere: a command button held down by the mouse or by Space, then
// the focus leaves or a modal showing comes and goes. The late release clicks nothing, and every
// button then answers each click with one click.
TEST(LostReleases, LeaveEveryCommandButtonAnswering) {
  struct Interruption {
    const char* what;
    std::function<void(HeadlessProgram&)> run;
  };
  const Interruption interruptions[] = {
      {"the focus going", [](HeadlessProgram& p) {
         p.queue({.kind = sys::Event::Kind::FocusOut, .window = p.window(*Form1).id()});
         p.process();
       }},
      {"a modal showing", [](HeadlessProgram& p) {
         ModalScript script(p, {[&] { queueKey(p, Key::ContextMenu); }});
         ProposForm->ShowModal();
       }},
  };
  for (const Interruption& interruption : interruptions)
    for (bool bySpace : {false, true})
      for (std::size_t held = 0; held < 4; ++held) {
        HeadlessProgram program;
        std::vector<int> clicks;
        countClicks(clicks);
        vcl::TWinControl& button = *commandButtons()[held];
        auto [x, y] = HeadlessProgram::centre(button);
        if (bySpace) {
          button.SetFocus();
          program.keyDown(Key::Space);
        } else {
          program.press(*Form1, x, y);
        }
        interruption.run(program);
        if (bySpace) program.keyUp(Key::Space);
        else program.release(*Form1, x, y);
        std::string what = std::string(interruption.what) + (bySpace ? ", Space on " : ", mouse on ") + button.Name;
        EXPECT_EQ(clicks, std::vector<int>(4, 0)) << what << ": the late release clicked";
        for (vcl::TWinControl* each : commandButtons()) program.click(*each);
        EXPECT_EQ(clicks, std::vector<int>(4, 1)) << what;
      }
}
