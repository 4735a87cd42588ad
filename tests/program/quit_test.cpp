// "Quitter" and "A propos": the quit question and its answers, the modal showing of the About
// window, and the end of the program after Yes.
#include <gtest/gtest.h>

#include <cstring>

#include "app/startup.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "tests/program/support/program.h"
#include "tests/support/modal.h"

using namespace testing_support;
using sys::Key;

namespace {

// The text is 43 characters up to the question mark and 11 blanks after it, 54 in all. The blanks
// belong to what is compared.
const char kQuestion[] = "Voulez-vous vraiment quitter le programme ?           ";
const sys::Modifiers kAlt{.alt = true};


// ---------------------------------------------------------------- Quitter

TEST(Quitter, AsksTheQuestionWithItsElevenBlanksInAConfirmationWithYesAndNo) {
  HeadlessProgram program;
  // The script has to exist before the handler is called: the call returns only when the box has
  // been answered, so everything to be checked on the open box happens inside the step.
  ModalScript script(program, {[&] {
    vcl::TMessageForm& box = *shownBox();
    EXPECT_EQ(box.Text(), kQuestion);
    EXPECT_EQ(box.Text().size(), 54u);
    EXPECT_EQ(box.Kind(), vcl::mtConfirmation);
    EXPECT_EQ(box.Caption, "Confirmation");
    EXPECT_NE(box.Button(vcl::mbYes), nullptr);
    EXPECT_NE(box.Button(vcl::mbNo), nullptr);
    // The two buttons are the only child controls; the question's text is not a control of its
    // own.
    EXPECT_EQ(box.Controls().size(), 2u);
    // Queued last, to answer the box; without an answer the handler below would keep waiting.
    queueKey(program, Key::Escape);
  }});
  // The handler is called directly, with no sender and no click; the tests through the real
  // buttons come further down.
  Form1->XiButton3Click(nullptr);
  EXPECT_EQ(script.stepsRun(), 1);
}

// One way to answer the question. The answer is given the program as an argument because the cases
// are built before any HeadlessProgram exists.
struct QuitCase {
  const char* name;
  std::function<void(HeadlessProgram&)> answer;
  bool ends;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitAnswer : public testing::TestWithParam<QuitCase> {};

// Each case starts from a checked criterion and a copy of the record, answers the box once, then
// compares. The form's state has to be unchanged after Yes as well; only Terminated differs
// between the cases.
TEST_P(QuitAnswer, EndsTheProgramOnYesAndLeavesEverythingAsItWasOtherwise) {
  HeadlessProgram program;
  Form1->RadioButton1->SetChecked(true);
  auto record = Form1->Record();
  ModalScript script(program, {[&] { GetParam().answer(program); }});
  Form1->XiButton3Click(nullptr);
  // The box was closed by the answer and not by the script running out of steps.
  EXPECT_FALSE(script.ranDry());
  EXPECT_EQ(program.system.windowTitled("Confirmation"), nullptr);  // destroyed before the handler returns
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(activeForm(), Form1);
  // Remaining messages are handled before Terminated is read, so a late end of the program would
  // show in the cases that must go on.
  program.process();
  EXPECT_EQ(program.application->Terminated(), GetParam().ends);
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  auto now = Form1->Record();
  // Comparing bytes works because equal 32-bit fields leave no padding between them, whose
  // contents could differ.
  EXPECT_EQ(std::memcmp(&now, &record, sizeof now), 0);  // eleven plain 32-bit fields
  EXPECT_TRUE(Form1->Visible);
}

// The box opens with the focus on Yes, so Enter alone ends the program, while Tab first moves to
// No and the same Enter then keeps it running. Escape, the close box and Alt+F4 count as No.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuitAnswer,
    testing::Values(QuitCase{"Enter", [](auto& p) { queueKey(p, Key::Enter); }, true},
                    QuitCase{"O", [](auto& p) { queueLetter(p, 'o'); }, true},
                    QuitCase{"ClickOnOui", [](auto& p) { queueClick(p, *shownBox()->Button(vcl::mbYes)); }, true},
                    QuitCase{"Escape", [](auto& p) { queueKey(p, Key::Escape); }, false},
                    QuitCase{"TabThenEnter", [](auto& p) { queueKey(p, Key::Tab); queueKey(p, Key::Enter); }, false},
                    QuitCase{"N", [](auto& p) { queueLetter(p, 'n'); }, false},
                    QuitCase{"AltN", [](auto& p) { queueLetter(p, 'n', kAlt); }, false},
                    QuitCase{"CloseBox", [](auto& p) { queueClose(p, *shownBox()); }, false},
                    QuitCase{"AltF4", [](auto& p) { queueKey(p, Key::F4, kAlt); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first box is left with the focus moved to No and is answered there. The second must show
// nothing of that: another system window, centred, with the focus back on Yes.
TEST(Quitter, AskedAgainMakesANewBoxCentredAgainWithTheFocusOnOui) {
  HeadlessProgram program({1280, 1024, 96});
  sys::WindowId first = 0;
  ModalScript script(program, {[&] {
                                 // The id is kept as a number because the first box is gone by the
                                 // time the second step compares it.
                                 first = shownBox()->SystemWindow()->id();
                                 queueKey(program, Key::Tab);
                                 queueKey(program, Key::Enter);
                               },
                               [&] {
                                 vcl::TMessageForm& box = *shownBox();
                                 EXPECT_NE(box.SystemWindow()->id(), first);
                                 const sys::HeadlessWindow& window = program.window(box);
                                 // Integer division rounds the margin down: a box 301 wide on this
                                 // screen would start at (1280 - 301) / 2 = 489.
                                 EXPECT_EQ(window.options.x, (1280 - window.width()) / 2);
                                 EXPECT_EQ(window.options.y, (1024 - window.height()) / 2);
                                 EXPECT_EQ(box.ActiveControl(), box.Button(vcl::mbYes));
                                 queueKey(program, Key::Escape);
                               }});
  Form1->XiButton3Click(nullptr);
  Form1->XiButton3Click(nullptr);
  // One step for each call of the handler, so both calls did ask.
  EXPECT_EQ(script.stepsRun(), 2);
  program.process();
  EXPECT_FALSE(program.application->Terminated());
}

// Runs the program from start to exit through RunProgram instead of HeadlessProgram. The input is
// fed from the idle callback, since RunProgram does not return until the program has ended.
TEST(Quitter, AnsweredYesEndsTheRunAfterTheEndSequenceWithExitCodeZero) {
  sys::HeadlessSystem system({1280, 1024, 96});
  int step = 0;
  // Called when the program has nothing left to do, so each call finds it waiting: first in the
  // main loop, then in the question's own loop. It must be set before RunProgram, and step chooses
  // the input for each wait.
  system.whenIdle = [&] {
    switch (step++) {
      case 0: {  // the main loop waits: a click on "Quitter", inside the window's 3-pixel frame
        sys::Event click;
        click.window = Form1->SystemWindow()->id();
        // Window coordinates count from the outer edge, so the frame's 3 pixels are added to the
        // button's position; the further 10 put the pointer inside the button. With Left at 100
        // the click would fall at 113.
        click.x = 3 + Form1->XiButton3->Left + 10;
        click.y = 3 + Form1->XiButton3->Top + 10;
        // A click is three events at one point: the pointer arrives, the button goes down, the
        // button comes up.
        for (auto kind : {sys::Event::Kind::MouseMove, sys::Event::Kind::MouseDown, sys::Event::Kind::MouseUp}) {
          click.kind = kind;
          system.inject(click);
        }
        break;
      }
      case 1: {  // the question waits: Enter
        sys::Event enter;
        enter.kind = sys::Event::Kind::KeyDown;
        enter.key = Key::Enter;
        // The active form is asked for at this moment, when it is the question box; the main
        // window could not take the key.
        enter.window = vcl::Application->ActiveForm()->SystemWindow()->id();
        system.inject(enter);
        break;
      }
      default:
        break;  // nothing more: would end the session
    }
  };
  EXPECT_EQ(RunProgram(system), 0);
  // Exactly two waits: after Enter the program ended without becoming idle a third time.
  EXPECT_EQ(step, 2);
  // The About window, never shown, has no system window to release.
  ASSERT_EQ(system.destroyedWindows.size(), 2u);
  // The order matters: the box is released as its question ends, the main window only in the end
  // sequence.
  EXPECT_EQ(system.destroyedWindows[0], "Confirmation");
  EXPECT_EQ(system.destroyedWindows[1], "TROMALIX 1.0");
}

// ---------------------------------------------------------------- through the real buttons

TEST(Quitter, ClickedAndAnsweredWithEnterEndsTheProgram) {
  HeadlessProgram program;
  bool asked = false;
  ModalScript script(program, {[&] {
    // shownBox is tested first, so a missing box gives false instead of a null access. The flag
    // starts false, so the test also fails when the step never runs.
    asked = shownBox() && shownBox()->Text() == kQuestion;
    queueKey(program, Key::Enter);
  }});
  program.click(*Form1->XiButton3);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(script.ranDry());
  program.process();
  EXPECT_TRUE(program.application->Terminated());
}

TEST(Quitter, ClickedAndAnsweredWithEscapeLeavesTheMainWindowActiveAndUsable) {
  HeadlessProgram program;
  // One step for each click. The count is checked after the first click too, which shows that a
  // single click asks only once.
  ModalScript script(program, {[&] { queueKey(program, Key::Escape); },
                               [&] { queueKey(program, Key::Escape); }});
  program.click(*Form1->XiButton3);
  EXPECT_EQ(script.stepsRun(), 1);
  EXPECT_EQ(activeForm(), Form1);
  program.click(*Form1->XiButton3);  // and it asks again
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_FALSE(script.ranDry());
  program.process();
  EXPECT_FALSE(program.application->Terminated());
}

// Clicks are aimed at both command buttons while the About window is modal. The second step looks
// at the result only after they have been handled, then closes the window.
TEST(APropos, ClickedShowsTheAboutWindowAndTheCommandButtonsStayDeadMeanwhile) {
  HeadlessProgram program;
  int boxes = 0;
  ModalScript script(program, {[&] {
                                 EXPECT_EQ(activeForm(), ProposForm);
                                 queueClick(program, *Form1->XiButton3);  // "Quitter" on the disabled window
                                 queueClick(program, *Form1->XiButton4);
                                 queueNothing(program);
                               },
                               [&] {
                                 // The main window and the About window are the two forms taken
                                 // off; anything above them would be a box opened by a click that
                                 // got through.
                                 boxes = int(program.application->Forms().size()) - 2;
                                 EXPECT_EQ(activeForm(), ProposForm);
                                 queueKey(program, Key::F4, kAlt);
                               }});
  program.click(*Form1->XiButton4);
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_FALSE(script.ranDry());
  EXPECT_EQ(boxes, 0);
  EXPECT_FALSE(ProposForm->Visible);
  EXPECT_EQ(activeForm(), Form1);
  program.process();
  EXPECT_FALSE(program.application->Terminated());
}

// ---------------------------------------------------------------- A propos

TEST(APropos, ShowsTheAboutWindowModallyAndCentredThenHidesItAgain) {
  HeadlessProgram program({1280, 1024, 96});
  ModalScript script(program, {[&] {
    EXPECT_EQ(activeForm(), ProposForm);
    EXPECT_TRUE(ProposForm->Visible);
    EXPECT_TRUE(ProposForm->IsModal());
    // The form's own flag and the state of its system window are checked separately, here and
    // after closing, since one could change without the other.
    EXPECT_TRUE(program.window(*ProposForm).visible);
    EXPECT_FALSE(Form1->Enabled);
    EXPECT_EQ(ProposForm->Left, (1280 - ProposForm->Width) / 2);
    EXPECT_EQ(ProposForm->Top, (1024 - ProposForm->Height) / 2);
    queueKey(program, Key::F4, kAlt);
  }});
  Form1->XiButton4Click(nullptr);
  EXPECT_FALSE(script.ranDry());
  EXPECT_FALSE(ProposForm->Visible);
  // The system window can still be looked up after closing: it is hidden, not destroyed.
  EXPECT_FALSE(program.window(*ProposForm).visible);
  EXPECT_FALSE(ProposForm->IsModal());
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(activeForm(), Form1);
  program.process();
  EXPECT_FALSE(program.application->Terminated());
}

TEST(APropos, TwiceShowsTheSameWindowWhereItWasHidden) {
  HeadlessProgram program({1280, 1024, 96});
  // Both start as null, so a step that does not run, or that finds another kind of form active,
  // fails the comparisons at the end.
  TProposForm* shown[2] = {};
  ModalScript script(program, {[&] {
                                 shown[0] = dynamic_cast<TProposForm*>(activeForm());
                                 ProposForm->Left = 10;  // moved meanwhile: it is found there again
                                 ProposForm->Top = 20;
                                 queueClose(program, *ProposForm);
                               },
                               [&] {
                                 shown[1] = dynamic_cast<TProposForm*>(activeForm());
                                 // The position is read from the system window, so this shows that
                                 // the second showing did not centre the form again.
                                 EXPECT_EQ(program.window(*ProposForm).options.x, 10);
                                 EXPECT_EQ(program.window(*ProposForm).options.y, 20);
                                 queueClose(program, *ProposForm);
                               }});
  Form1->XiButton4Click(nullptr);
  Form1->XiButton4Click(nullptr);
  EXPECT_EQ(shown[0], ProposForm);
  EXPECT_EQ(shown[1], ProposForm);
  EXPECT_FALSE(script.ranDry());
}

// No component has the name, yet the method can still be found by its own, so the handler is
// called directly and must show the same modal window.
TEST(APropos, Image7ClickDoesWhatXiButton4ClickDoesAndNothingIsWiredToIt) {
  HeadlessProgram program;
  EXPECT_EQ(Form1->FindComponent("Image7"), nullptr);
  EXPECT_NE(Form1->FindMethod("Image7Click"), nullptr);
  bool shownModally = false;
  ModalScript script(program, {[&] {
    shownModally = activeForm() == ProposForm && ProposForm->IsModal();
    queueKey(program, Key::F4, kAlt);
  }});
  Form1->Image7Click(nullptr);
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(ProposForm->Visible);
}

// A probe that counts input sits on the main window with the focus. Mouse, close and key events
// are sent to that window while the About window is shown, and the count must stay at zero
// although repainting goes on.
TEST(APropos, WhileShownTheMainWindowTakesNoInputAndIsStillRepainted) {
  HeadlessProgram program;
  auto* probe = new InputProbe(Form1);
  probe->SetParent(Form1);
  // The probe covers 300 to 339 both ways, so the click at 320, 320 falls inside it with or
  // without the 3-pixel frame taken off.
  probe->SetBounds(300, 300, 40, 40);
  // With the focus on the probe, a key that got through to the main window would be counted.
  probe->SetFocus();
  int paintsBefore = 0;
  ModalScript script(program, {[&] {
                                 queueClickTo(program, *Form1, 320, 320);
                                 queueClose(program, *Form1);
                                 queueKeyTo(program, *Form1, Key::Enter);
                                 queueKeyTo(program, *Form1, Key::Character, {}, 'a');
                                 // Keys on the About window itself do nothing either.
                                 queueKey(program, Key::Escape);
                                 queueKey(program, Key::Enter);
                                 queueLetter(program, 'q');
                                 // The count is taken just before Invalidate, so only paints from
                                 // here on can raise it.
                                 paintsBefore = program.window(*Form1).presents;
                                 Form1->Invalidate();
                               },
                               [&] {
                                 EXPECT_GT(program.window(*Form1).presents, paintsBefore);
                                 EXPECT_TRUE(ProposForm->Visible);
                                 queueKey(program, Key::F4, kAlt);
                               }});
  // ShowModal is called without the button's handler so that its result can be read: closing with
  // Alt+F4 gives mrCancel.
  EXPECT_EQ(ProposForm->ShowModal(), vcl::mrCancel);
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_EQ(probe->total(), 0);
  program.process();
  EXPECT_FALSE(program.application->Terminated());
  EXPECT_TRUE(Form1->Visible);
}

TEST(APropos, LetsTimersRunWhileShown) {
  HeadlessProgram program;
  int ticks = 0;
  // The step moves the clock on by exactly one period, which gives one tick. The clock is not
  // moved again, so the count is still 1 after the window has closed.
  int timer = program.application->SetTimer(100, [&] { ++ticks; });
  ModalScript script(program, {[&] {
                                 program.system.advance(100);
                                 queueNothing(program);
                               },
                               [&] {
                                 EXPECT_EQ(ticks, 1);
                                 queueKey(program, Key::F4, kAlt);
                               }});
  Form1->XiButton4Click(nullptr);
  EXPECT_EQ(ticks, 1);
  // The callback refers to ticks, which goes out of scope before program does, so the timer is
  // stopped while the counter still exists.
  program.application->KillTimer(timer);
}

// Terminate is called from within the modal loop. That loop must end by itself, hide the window
// and enable the main window again, leaving Terminated set for the outer loop.
TEST(ModalShowing, EndsWithCancelWhenAQuitMessageArrives) {
  HeadlessProgram program;
  ModalScript script(program, {[&] {
    program.application->Terminate();
    queueNothing(program);
  }});
  EXPECT_EQ(ProposForm->ShowModal(), vcl::mrCancel);
  EXPECT_FALSE(script.ranDry());  // the quit message ended it, not the end of the session
  EXPECT_TRUE(program.application->Terminated());
  EXPECT_FALSE(ProposForm->Visible);
  EXPECT_TRUE(Form1->Enabled);
}

TEST(ModalShowing, ResetsTheResultOfAnEarlierShowing) {
  HeadlessProgram program;
  // A result left standing would end the new loop at once; that the form is still visible in the
  // step shows it was cleared first.
  ProposForm->ModalResult = vcl::mrOk;
  bool stillOpen = false;
  ModalScript script(program, {[&] {
    stillOpen = ProposForm->Visible;
    queueKey(program, Key::F4, kAlt);
  }});
  EXPECT_EQ(ProposForm->ShowModal(), vcl::mrCancel);
  EXPECT_TRUE(stillOpen);
}

// The form is prepared by a function because Form1 and ProposForm can be used only once the test
// has created its program.
struct RefusedCase {
  const char* name;
  std::function<vcl::TCustomForm&()> prepare;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ModalRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(ModalRefusal, RefusesAVisibleOrDisabledFormWithTheMessage) {
  HeadlessProgram program;
  vcl::TCustomForm& form = GetParam().prepare();
  // Taken after prepare, so the comparison below is with the state the refused call found.
  bool visible = form.Visible, enabled = form.Enabled;
  try {
    form.ShowModal();
    // Reached only if ShowModal returns. An exception of another type is not caught here, and
    // GoogleTest reports it as a failure.
    ADD_FAILURE() << "not refused";
  } catch (const vcl::EInvalidOperation& error) {
    // Both cases expect the same text, the disabled form included.
    EXPECT_STREQ(error.what(), "Impossible de rendre modale une fenêtre visible");
  }
  EXPECT_EQ(form.Visible, visible);
  EXPECT_EQ(form.Enabled, enabled);
  EXPECT_FALSE(form.IsModal());
  EXPECT_TRUE(Form1->Enabled || &form != Form1);
}

// The return type is written out because a lambda would otherwise deduce a value and try to copy
// the form.
INSTANTIATE_TEST_SUITE_P(Forms, ModalRefusal,
                         testing::Values(RefusedCase{"Visible", []() -> vcl::TCustomForm& { return *Form1; }},
                                         RefusedCase{"Disabled", []() -> vcl::TCustomForm& {
                                                       ProposForm->SetEnabled(false);
                                                       return *ProposForm;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModalShowing, RefusesTheFormItIsShowingAndTheDefaultHandlerSaysSo) {
  HeadlessProgram program;
  ModalScript script(program, {[&] {
                                 // Posted and not called, so that it runs inside the modal loop
                                 // when the form is already visible. Its exception then reaches
                                 // the application's default handler, which shows it in a box.
                                 program.application->Post([] { ProposForm->ShowModal(); });
                                 queueNothing(program);
                               },
                               [&] {
                                 ASSERT_NE(shownBox(), nullptr);
                                 EXPECT_EQ(shownBox()->Caption, "TROMALIX 1.0");
                                 // The handler's box ends the sentence with a full stop that the
                                 // exception's own text does not have.
                                 EXPECT_EQ(shownBox()->Text(), "Impossible de rendre modale une fenêtre visible.");
                                 queueKey(program, Key::Enter);
                               },
                               [&] {
                                 // Closing the error box returns to the first showing, which is
                                 // still modal and has to be closed by itself.
                                 EXPECT_EQ(activeForm(), ProposForm);
                                 EXPECT_TRUE(ProposForm->IsModal());
                                 queueKey(program, Key::F4, kAlt);
                               }});
  EXPECT_EQ(ProposForm->ShowModal(), vcl::mrCancel);
  EXPECT_FALSE(script.ranDry());
  EXPECT_EQ(program.system.destroyedWindows, std::vector<std::string>{"TROMALIX 1.0"}) << "one box, gone";
}

}  // namespace
