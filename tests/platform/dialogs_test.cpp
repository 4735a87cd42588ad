// Message boxes: the confirmation box and its answers, its look and place, the default handler's
// error box, and the box's lifetime.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "tests/support/application.h"
#include "tests/support/modal.h"

using namespace testing_support;
using sys::Key;
using vcl::TMessageForm;

namespace {

// The windows a box finds about it: a main window shown, and a second form not shown yet.
struct TwoWindows : HeadlessApplication {
  // The screen can be chosen because the tests on placing and wrapping compute their expected
  // numbers from its size.
  explicit TwoWindows(sys::Screen screen = {1280, 1024, 96}) : HeadlessApplication(screen) {
    // The order matters: the first form created becomes the main form, which is the one
    // ShowMainForm() shows.
    application->CreateForm(main);
    main->Caption = "Principale";
    main->SetClientSize(500, 400);
    application->CreateForm(second);
    second->Caption = "Seconde";
    second->SetClientSize(200, 100);
    application->ShowMainForm();
    process();
  }
  vcl::TForm* main = nullptr;
  vcl::TForm* second = nullptr;
};

// The call returns only once the box is answered, so a test has to set up its ModalScript
// beforehand.
int askYesNo(const std::string& text = "Continuer ?") {
  return vcl::MessageDlg(text, vcl::mtConfirmation, vcl::mbYes | vcl::mbNo, 0);
}

// Pixels are packed as 0xRRGGBB: 0x003C74 has red 0 and blue 0x74.
std::uint32_t red(std::uint32_t rgb) { return rgb >> 16 & 0xFF; }
std::uint32_t blue(std::uint32_t rgb) { return rgb & 0xFF; }

struct AnswerCase {
  const char* name;
  // Runs while the box is open and only queues input; the box's own loop then takes it from the
  // queue.
  std::function<void(HeadlessApplication&, TMessageForm&)> act;
  int answer;
};

// GoogleTest finds this function by its name and uses it to print the case in a failure message,
// in place of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class ConfirmationAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConfirmationAnswer, GivesTheModalResultOfTheWayItWasAnswered) {
  TwoWindows app;
  // The step looks the box up when it runs, since no box exists yet when the script is built.
  ModalScript script(app, {[&] { GetParam().act(app, *shownBox()); }});
  EXPECT_EQ(askYesNo(), GetParam().answer);
  EXPECT_FALSE(script.ranDry());
}

// These have static storage, so the lambdas in the table below can use them without a capture.
const sys::Modifiers kAlt{.alt = true}, kShift{.shift = true};

// The letters are those marked in "&Oui" and "&Non". Tab and Right each move the focus from Yes to
// No before Enter is pressed. Escape and closing the window are different answers: Escape clicks
// the cancel button and gives No, while the close box and Alt+F4 give Cancel. Each name also
// becomes part of a test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConfirmationAnswer,
    testing::Values(
        AnswerCase{"EnterAnswersYes", [](auto& p, auto&) { queueKey(p, Key::Enter); }, vcl::mrYes},
        AnswerCase{"SpaceAnswersYes", [](auto& p, auto&) { queueKey(p, Key::Space); }, vcl::mrYes},
        AnswerCase{"OAnswersYes", [](auto& p, auto&) { queueLetter(p, 'o'); }, vcl::mrYes},
        AnswerCase{"ShiftOAnswersYes", [](auto& p, auto&) { queueLetter(p, 'o', kShift); }, vcl::mrYes},
        AnswerCase{"AltOAnswersYes", [](auto& p, auto&) { queueLetter(p, 'o', kAlt); }, vcl::mrYes},
        AnswerCase{"ClickOnOuiAnswersYes", [](auto& p, auto& b) { queueClick(p, *b.Button(vcl::mbYes)); }, vcl::mrYes},
        AnswerCase{"EscapeAnswersNo", [](auto& p, auto&) { queueKey(p, Key::Escape); }, vcl::mrNo},
        AnswerCase{"TabThenEnterAnswersNo", [](auto& p, auto&) { queueKey(p, Key::Tab); queueKey(p, Key::Enter); }, vcl::mrNo},
        AnswerCase{"RightThenEnterAnswersNo", [](auto& p, auto&) { queueKey(p, Key::Right); queueKey(p, Key::Enter); }, vcl::mrNo},
        AnswerCase{"NAnswersNo", [](auto& p, auto&) { queueLetter(p, 'n'); }, vcl::mrNo},
        AnswerCase{"ShiftNAnswersNo", [](auto& p, auto&) { queueLetter(p, 'n', kShift); }, vcl::mrNo},
        AnswerCase{"AltNAnswersNo", [](auto& p, auto&) { queueLetter(p, 'n', kAlt); }, vcl::mrNo},
        AnswerCase{"ClickOnNonAnswersNo", [](auto& p, auto& b) { queueClick(p, *b.Button(vcl::mbNo)); }, vcl::mrNo},
        AnswerCase{"CloseBoxAnswersCancel", [](auto& p, auto& b) { queueClose(p, b); }, vcl::mrCancel},
        AnswerCase{"AltF4AnswersCancel", [](auto& p, auto&) { queueKey(p, Key::F4, kAlt); }, vcl::mrCancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfirmationBox, IgnoresF1AndOtherLetters) {
  TwoWindows app;
  ModalScript script(app, {[&] {
                             queueKey(app, Key::F1);
                             queueLetter(app, 'x');
                             queueKey(app, Key::F1, kAlt);
                               },
                               [&] {
                             // A failed ASSERT leaves only this lambda, not the test around it.
                             ASSERT_NE(shownBox(), nullptr);  // still open
                             queueKey(app, Key::Escape);
                               }});
  EXPECT_EQ(askYesNo(), vcl::mrNo);
  // Two steps run means that the keys of the first one did not close the box.
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_FALSE(script.ranDry());
  // F1 may leave other requests behind; only a HELP_CONTEXT one is ruled out, and an empty list
  // passes.
  for (auto& request : app.system.helpRequests) EXPECT_NE(request.command, "HELP_CONTEXT");
}

TEST(ConfirmationBox, TakesNoCtrlChordForAnAccessKey) {
  TwoWindows app;
  // Both access letters are tried with Ctrl, and one with Shift added. The box is then closed for
  // Cancel, so a chord wrongly taken as O or N would show up as Yes or No in the answer.
  ModalScript script(app, {[&] {
                             queueLetter(app, 'o', {.ctrl = true});
                             queueLetter(app, 'n', {.ctrl = true});
                             queueLetter(app, 'o', {.shift = true, .ctrl = true});
                               },
                               [&] {
                             ASSERT_NE(shownBox(), nullptr);  // still open
                             queueClose(app, *shownBox());
                               }});
  EXPECT_EQ(askYesNo(), vcl::mrCancel);
  EXPECT_EQ(script.stepsRun(), 2);
  EXPECT_FALSE(script.ranDry());
}

TEST(ConfirmationBox, ReleasingTheMouseOutsideAButtonAnswersNothing) {
  TwoWindows app;
  ModalScript script(app, {[&] {
                             TMessageForm& box = *shownBox();
                             // The press lands in the middle of Yes, then the mouse moves to (2,
                             // 2), a corner with no button, and is released there. Had that
                             // counted as a click the answer would be Yes; the Escape of the
                             // second step gives No.
                             auto [x, y] = HeadlessApplication::centre(*box.Button(vcl::mbYes));
                             app.queue(app.mouseEvent(box, sys::Event::Kind::MouseDown, x, y));
                             app.queue(app.mouseEvent(box, sys::Event::Kind::MouseMove, 2, 2));
                             app.queue(app.mouseEvent(box, sys::Event::Kind::MouseUp, 2, 2));
                               },
                               [&] { queueKey(app, Key::Escape); }});
  EXPECT_EQ(askYesNo(), vcl::mrNo);
  EXPECT_FALSE(script.ranDry());
}

TEST(ConfirmationBox, HasItsCaptionIconTextAndTwoButtonsOfEqualWidthCentredBelow) {
  TwoWindows app({1280, 1024, 96});
  ModalScript script(app, {[&] {
    TMessageForm& box = *shownBox();
    sys::HeadlessWindow& window = app.window(box);
    EXPECT_EQ(box.Caption, "Confirmation");
    EXPECT_EQ(window.options.title, "Confirmation");
    EXPECT_TRUE(window.options.decorated);
    // The box is tied to the main window, which is the active one when it opens.
    EXPECT_EQ(window.options.transientFor, app.main->SystemWindow()->id());
    EXPECT_TRUE(window.options.skipTaskbar);

    ASSERT_EQ(box.Controls().size(), 2u);
    vcl::TButton& yes = *box.Button(vcl::mbYes);
    vcl::TButton& no = *box.Button(vcl::mbNo);
    // A button that was not asked for is reported as null, so callers must ask only for the ones
    // the box was built with.
    EXPECT_EQ(box.Button(vcl::mbOK), nullptr);
    EXPECT_EQ(yes.Caption, "&Oui");
    EXPECT_EQ(no.Caption, "&Non");
    EXPECT_EQ(yes.Width, no.Width);
    EXPECT_EQ(yes.Top, no.Top);
    EXPECT_LT(yes.Left + yes.Width, no.Left);
    // The space left of Yes equals the space right of No, give or take the one pixel lost when an
    // odd remainder is halved.
    EXPECT_NEAR(yes.Left, box.ClientWidth() - (no.Left + no.Width), 1);  // the row is centred

    sys::Rect icon = box.IconRect(), text = box.TextRect();
    EXPECT_EQ(icon.w, 32);
    EXPECT_EQ(icon.h, 32);
    EXPECT_LT(icon.x, 20);
    EXPECT_LT(icon.y, 20);
    EXPECT_GE(text.x, icon.x + icon.w);
    // The buttons must clear whichever reaches lower, the icon or the text.
    EXPECT_GT(yes.Top, std::max(icon.y + icon.h, text.y + text.h));

    // A blue question mark disc, the text drawn in the window text colour.
    std::uint32_t disc = app.pixel(box, icon.x + 6, icon.y + 16);
    // The sample lies 6 pixels in from the left edge at half the icon's height. A margin of 60
    // between the channels tells blue from red without fixing the exact shade.
    EXPECT_GT(blue(disc), red(disc) + 60);
    bool inked = false;
    // Both loops also test the flag, so the search ends at the first dark pixel.
    for (int x = text.x; x < text.x + text.w && !inked; ++x)
      for (int y = text.y; y < text.y + text.h && !inked; ++y) inked = app.pixel(box, x, y) < 0x404040;
    EXPECT_TRUE(inked);
    EXPECT_EQ(box.Font, vcl::MessageFont());
    // Without this key the box would stay open and askYesNo() would not return.
    queueKey(app, Key::Escape);
  }});
  askYesNo();
}

TEST(ConfirmationBox, OpensCentredWithTheFocusOnOuiWhichIsTheDefaultAndNonTheCancel) {
  TwoWindows app({1280, 1024, 96});
  ModalScript script(app, {[&] {
    TMessageForm& box = *shownBox();
    sys::HeadlessWindow& window = app.window(box);
    // The place is read from the options the window was created with, so the box must know its
    // size before its window exists.
    EXPECT_EQ(window.options.x, (1280 - window.width()) / 2) << "no window manager: no frame";
    EXPECT_EQ(window.options.y, (1024 - window.height()) / 2);
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(box.ActiveControl(), box.Button(vcl::mbYes));
    EXPECT_TRUE(box.Button(vcl::mbYes)->Default);
    EXPECT_TRUE(box.Button(vcl::mbNo)->Cancel);
    // While the box is open the main window is disabled, which is how it is kept from taking
    // input.
    EXPECT_FALSE(app.main->Enabled);
    queueKey(app, Key::Escape);
  }});
  askYesNo();
}

// The window's own top-left sits inside the frame, and the frame is what is centred.
TEST(ConfirmationBox, CentresTheFrameTheWindowManagerReallyGivesIt) {
  // No frame, a thin one, and one with four different sides, where mixing up left and right or top
  // and bottom would move the window.
  const sys::FrameExtents frames[] = {{}, {1, 1, 20, 1}, {4, 6, 30, 8}};
  for (const sys::FrameExtents& frame : frames) {
    // A fresh application for each frame, with the frame set before the box opens, since the
    // position is worked out at creation.
    TwoWindows app;
    app.system.managerFrame = frame;
    ModalScript script(app, {[&] {
      const sys::HeadlessWindow& window = app.window(*shownBox());
      int outerWidth = window.width() + frame.left + frame.right;
      int outerHeight = window.height() + frame.top + frame.bottom;
      // Taking the frame's side off the window's position gives the outer corner, which has to
      // match the centred place of the whole outer size. The streamed value tells which frame
      // failed.
      EXPECT_EQ(window.options.x - frame.left, (1280 - outerWidth) / 2) << frame.top;
      EXPECT_EQ(window.options.y - frame.top, (1024 - outerHeight) / 2) << frame.top;
      queueKey(app, Key::Escape);
    }});
    askYesNo();
  }
}

TEST(ConfirmationBox, WrapsALongTextAtHalfTheScreenWidth) {
  TwoWindows app({800, 600, 96});
  std::string text;
  // Forty words of four characters make 160 characters, too long for one line in 400 pixels, which
  // is half of the 800-pixel screen.
  for (int i = 0; i < 40; ++i) text += "mot ";
  // The boxes here are built but not shown: the text is already measured by the constructor, so no
  // script is needed.
  vcl::TMessageForm box(text, vcl::mtConfirmation, vcl::mbYes | vcl::mbNo);
  vcl::TMessageForm shortBox("Court", vcl::mtConfirmation, vcl::mbYes | vcl::mbNo);
  EXPECT_LE(box.TextRect().w, 400);
  // More than twice the height of a one-line text means that it wrapped onto several lines.
  EXPECT_GT(box.TextRect().h, 2 * shortBox.TextRect().h);
  // The extra 100 pixels leave room for the icon and the margins beside the text.
  EXPECT_LE(box.ClientWidth(), 400 + 100);
}

TEST(ConfirmationBox, KeepsTrailingBlanksAsPartOfTheText) {
  TwoWindows app;
  vcl::TMessageForm bare("Quitter ?", vcl::mtConfirmation, vcl::mbYes | vcl::mbNo);
  vcl::TMessageForm padded("Quitter ?           ", vcl::mtConfirmation, vcl::mbYes | vcl::mbNo);
  EXPECT_EQ(padded.Text(), "Quitter ?           ");
  // The blanks must count in the measured width too, not just survive in the string.
  EXPECT_GT(padded.TextRect().w, bare.TextRect().w);
}

TEST(ConfirmationBox, IsANewBoxEveryTimeAndGoneOnceAnswered) {
  TwoWindows app;
  sys::WindowId first = 0, second = 0;
  // One script serves both questions, one step for each box.
  ModalScript script(app, {[&] {
                             // The id is kept rather than the box's address, because the box is
                             // gone by the time it is checked.
                             first = shownBox()->SystemWindow()->id();
                             // The first box is left with its focus on No. The second must open
                             // with it on Yes again, which shows that no state carries over.
                             queueKey(app, Key::Tab);
                             queueKey(app, Key::Enter);
                               },
                               [&] {
                             TMessageForm& box = *shownBox();
                             second = box.SystemWindow()->id();
                             EXPECT_EQ(box.ActiveControl(), box.Button(vcl::mbYes));
                             queueKey(app, Key::Escape);
                               }});
  EXPECT_EQ(askYesNo(), vcl::mrNo);
  EXPECT_EQ(app.system.window(first), nullptr);
  EXPECT_EQ(askYesNo(), vcl::mrNo);
  EXPECT_NE(first, second);
  EXPECT_EQ(app.system.window(second), nullptr);
  // Two forms are left, the main and the second one, so neither box stayed in the application's
  // list.
  EXPECT_EQ(app.application->Forms().size(), 2u);
  EXPECT_TRUE(app.main->Enabled);
  EXPECT_EQ(activeForm(), app.main);
}

TEST(ConfirmationBox, IsDestroyedAndTheMainWindowEnabledWhenAnErrorPassesThrough) {
  TwoWindows app;
  // The hook throws from inside the box's loop, so the error leaves through askYesNo() and
  // cleaning up is left to stack unwinding.
  app.system.whenIdle = [] { throw std::runtime_error("dans la boucle"); };
  EXPECT_THROW(askYesNo(), std::runtime_error);
  // Cleared at once, or the next idle moment would throw again.
  app.system.whenIdle = nullptr;
  EXPECT_EQ(app.application->Forms().size(), 2u);
  EXPECT_EQ(app.system.windowTitled("Confirmation"), nullptr);
  EXPECT_TRUE(app.main->Enabled);
  EXPECT_EQ(activeForm(), app.main);
}

TEST(ConfirmationBox, KeepsInputFromTheMainWindowWhileItIsStillRepainted) {
  TwoWindows app;
  // The probe gets the main window as its owner, so the test does not delete it.
  auto* probe = new InputProbe(app.main);
  probe->SetParent(app.main);
  probe->SetBounds(300, 300, 40, 40);
  probe->SetFocus();
  // One click and one key make the total of 2 that must still stand at the end.
  app.click(*probe);
  app.key(Key::Space);
  ASSERT_EQ(probe->total(), 2);  // the probe hears input while nothing is modal
  int paintsBefore = 0;
  ModalScript script(app, {[&] {
                             // The point (320, 320) is the middle of the probe, so this click
                             // would be counted if it got through.
                             queueClickTo(app, *app.main, 320, 320);
                             // Closing the main window would end the application, which the last
                             // check of the test rules out.
                             queueClose(app, *app.main);
                             // Keys go to the box, whatever window they were aimed at.
                             queueKeyTo(app, *app.main, Key::Character, {}, 'x');
                             queueKeyTo(app, *app.main, Key::F1);
                             // The count is read just before the repaint is asked for, so the next
                             // step can tell that the box's loop did paint the disabled window.
                             paintsBefore = app.window(*app.main).presents;
                             app.main->Invalidate();
                               },
                               [&] {
                             EXPECT_GT(app.window(*app.main).presents, paintsBefore);
                             // Neither the click, the close nor the keys may have answered the
                             // box.
                             EXPECT_EQ(shownBox()->ModalResult, vcl::mrNone);
                             queueKey(app, Key::Escape);
                               }});
  EXPECT_EQ(askYesNo(), vcl::mrNo);
  EXPECT_EQ(probe->total(), 2);
  // One more round after the box has gone, so that a close request merely put off would take
  // effect before the check.
  app.process();
  EXPECT_FALSE(app.application->Terminated());
}

TEST(ConfirmationBox, LetsTimersRunMeanwhile) {
  TwoWindows app;
  int ticks = 0;
  // The period is 50, and each of the first two steps moves the clock on by exactly 50, so two
  // ticks are due. They can only run from the box's own loop, since the test is still inside
  // askYesNo().
  int timer = app.application->SetTimer(50, [&] { ++ticks; });
  ModalScript script(app, {[&] {
                             app.system.advance(50);
                             queueNothing(app);
                               },
                               [&] {
                             app.system.advance(50);
                             queueNothing(app);
                               },
                               [&] { queueKey(app, Key::Escape); }});
  askYesNo();
  EXPECT_EQ(ticks, 2);
  // The timer's function refers to a local variable that goes away before the application does, so
  // the timer must not outlive the test body.
  app.application->KillTimer(timer);
}

// ---------------------------------------------------------------- the default handler's box

TEST(ErrorBox, ShowsTheMessageWithItsPeriodUnderTheApplicationTitleWithOneOkButton) {
  TwoWindows app;
  ModalScript script(app, {[&] {
    TMessageForm& box = *shownBox();
    EXPECT_EQ(box.Caption, app.application->Title);
    EXPECT_EQ(app.window(box).options.title, app.application->Title);
    EXPECT_EQ(app.window(box).options.transientFor, app.main->SystemWindow()->id());
    // The exception is thrown without a period; the default handler adds it.
    EXPECT_EQ(box.Text(), "Division par zéro.");
    EXPECT_EQ(box.Kind(), vcl::mtError);
    ASSERT_EQ(box.Controls().size(), 1u);
    EXPECT_EQ(box.Button(vcl::mbOK)->Caption, "OK");
    EXPECT_EQ(box.ActiveControl(), box.Button(vcl::mbOK));
    // The same sample point as for the confirmation box, here with red in place of blue.
    std::uint32_t disc = app.pixel(box, box.IconRect().x + 6, box.IconRect().y + 16);
    EXPECT_GT(red(disc), blue(disc) + 60);
    EXPECT_FALSE(app.main->Enabled);
    queueKey(app, Key::Enter);
  }});
  // The error has to come from inside the application's loop to reach the default handler. The
  // process() call below then opens the box, runs the script's step and returns after the answer.
  app.application->Post([] { throw vcl::Exception("Division par zéro"); });
  app.process();
  // The list holds the title of each window destroyed, so a single entry shows that there was just
  // one box and that it has gone.
  EXPECT_EQ(app.system.destroyedWindows, std::vector<std::string>{app.application->Title}) << "one box, gone";
  EXPECT_FALSE(script.ranDry());
  EXPECT_TRUE(app.main->Enabled);
  EXPECT_EQ(activeForm(), app.main);
  EXPECT_FALSE(app.application->Terminated());
}

TEST(ErrorBox, DisablesEveryShownWindowAndGivesTheActivationBack) {
  TwoWindows app;
  // Two modal loops are nested here. The first step runs in the second form's loop and posts the
  // error, the second step in the error box's loop, and the third back in the form's loop once the
  // box is closed.
  ModalScript script(app, {[&] {
                             app.application->Post([] { throw vcl::Exception("Erreur"); });
                             queueNothing(app);
                               },
                               [&] {
                             EXPECT_FALSE(app.main->Enabled);
                             EXPECT_FALSE(app.second->Enabled);
                             queueKey(app, Key::Escape);
                               },
                               [&] {
                             EXPECT_EQ(activeForm(), app.second);
                             EXPECT_TRUE(app.second->Enabled);
                             // The second form is still modal, so closing the error box must give
                             // back only what that box had disabled; the main window waits until
                             // ShowModal() ends.
                             EXPECT_FALSE(app.main->Enabled);
                             queueKey(app, Key::F4, kAlt);
                               }});
  app.second->ShowModal();
  EXPECT_EQ(script.stepsRun(), 3);
  EXPECT_FALSE(script.ranDry());
  EXPECT_TRUE(app.main->Enabled);
}

TEST(ErrorBox, ShowsNothingForTheSilentError) {
  TwoWindows app;
  // The script has no steps, as no box is expected to ask for one.
  ModalScript script(app, {});
  // Counted beforehand, so the check holds whatever windows the fixture has opened.
  auto windows = app.system.windows().size();
  app.application->Post([] { throw vcl::EAbort(); });
  app.process();
  EXPECT_FALSE(script.ranDry());
  EXPECT_EQ(app.system.windows().size(), windows);
  EXPECT_TRUE(app.system.destroyedWindows.empty());
}

TEST(ErrorBox, OfTheLastResortHasNoOwnerAndStandsOnTheTaskBar) {
  TwoWindows app;
  ModalScript script(app, {[&] {
    TMessageForm& box = *shownBox();
    EXPECT_EQ(app.window(box).options.title, "Erreur d'application");
    // A main window is on show, and yet the box must not be tied to it: id 0 stands for no owner.
    EXPECT_EQ(app.window(box).options.transientFor, 0u);
    EXPECT_FALSE(app.window(box).options.skipTaskbar);
    EXPECT_EQ(box.Kind(), vcl::mtError);
    queueKey(app, Key::Enter);
  }});
  vcl::ShowErrorBoxWithoutOwner("Erreur d'application", "Ressource TFORM1 non trouvée.");
  EXPECT_FALSE(script.ranDry());
}

TEST(ErrorBox, GoesToStandardErrorWithoutAScreen) {
  // No application is created in this test, and one left over from elsewhere would open a real box
  // and wait for an answer, so the test stops here if there is one.
  ASSERT_EQ(vcl::Application, nullptr);
  testing::internal::CaptureStderr();
  vcl::ShowErrorBox("Erreur d'application", "Ressource TFORM1 non trouvée.");
  // The title and the text go on one line, joined by a colon and a space and ended by a newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Erreur d'application: Ressource TFORM1 non trouvée.\n");
}

}  // namespace
