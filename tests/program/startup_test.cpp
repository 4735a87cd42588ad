// Start-up, the main window's size and place, and the end of the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/startup.h"
#include "platform/chart/chart.h"
#include "platform/vcl/graphics.h"
#include "score_window/principal.h"
#include "tests/program/support/program.h"
#include "tests/support/modal.h"

using testing_support::HeadlessProgram;

// Starts the program on a simulated screen of a given size, resolution and show command, then
// checks its windows, icons, fonts, scaling and shutdown. Most tests use HeadlessProgram, which
// has the windows ready when its constructor returns, and then inject events and call process().
// Two shutdown tests call RunProgram instead, because they need its exit code; it returns only
// when the session is over, so their actions must be hooked into whenIdle beforehand.
TEST(StartUp, LeavesTheMainWindowShownAndTheAboutWindowHidden) {
  HeadlessProgram program;
  EXPECT_EQ(program.application->Title, "TROMALIX 1.0");
  EXPECT_EQ(program.application->HelpFile, " ");
  EXPECT_EQ(program.application->MainForm(), Form1);
  EXPECT_TRUE(Form1->Visible);
  EXPECT_FALSE(ProposForm->Visible);
  EXPECT_TRUE(program.window(*Form1).visible);
  EXPECT_EQ(ProposForm->SystemWindow(), nullptr);  // made at its first showing
  EXPECT_EQ(program.window(*Form1).options.title, "TROMALIX 1.0");
  EXPECT_FALSE(program.window(*Form1).options.skipTaskbar);
}

TEST(StartUp, GivesTheMainWindowItsIconsOnceItIsPainted) {
  HeadlessProgram program;
  EXPECT_EQ(program.window(*Form1).presents, 1);
  // The one paint covers the whole window, frame included, not just the client area of 792 by 566.
  EXPECT_EQ(program.window(*Form1).lastPresented, (sys::Rect{0, 0, 798, 572}));
  EXPECT_EQ(program.window(*Form1).icons.size(), program.application->Icons().size());
}

// What the first paint's texts are prepared from: the chart's title, its labels and its value
// digits, each in its own font.
TEST(StartUp, PreparesTheChartsTextsInTheirFonts) {
  HeadlessProgram program;
  const chart::TChart& chart = *Form1->Chart1;
  std::vector<std::pair<vcl::TFont, std::string>> texts;
  chart.AddShownTexts(texts);
  // Matches by text and by the font's name, height and style; the colour is not compared.
  auto shown = [&](const std::string& text, const vcl::TFont& font) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
      return t.second == text && t.first.Name == font.Name && t.first.Height == font.Height &&
             t.first.Style == font.Style;
    });
  };
  EXPECT_TRUE(shown("Probabilité", chart.Title.Font));
  EXPECT_TRUE(shown("Wells", chart.BottomAxis.LabelsFont));
  // The value axis is prepared by character rather than by label; the minus sign is among them
  // because scores can be negative.
  EXPECT_TRUE(shown("0123456789,-", chart.LeftAxis.LabelsFont));
}

TEST(StartUp, MinimisedGivesTheMainWindowItsIconsWithoutPaintingIt) {
  HeadlessProgram program({1280, 1024, 96}, sys::ShowCommand::Minimized);
  EXPECT_EQ(program.window(*Form1).presents, 0);
  // The icons must not depend on a first paint, since a minimised start has none.
  EXPECT_EQ(program.window(*Form1).icons.size(), program.application->Icons().size());
}

TEST(MainWindow, HasNoTitleBarAndAClientAreaOf792By566) {
  HeadlessProgram program;
  EXPECT_FALSE(Form1->HasCaption());
  EXPECT_EQ(Form1->ClientWidth(), 792);
  EXPECT_EQ(Form1->ClientHeight(), 566);
  // The frame adds 6 pixels each way: 792 + 6 = 798 and 566 + 6 = 572. Without a title bar the
  // height gains no more than the width.
  EXPECT_EQ(program.window(*Form1).width(), 798);
  EXPECT_EQ(program.window(*Form1).height(), 572);
}

TEST(MainWindow, IsCentredOnTheScreenByItsOuterSize) {
  HeadlessProgram program({1280, 1024, 96});
  // Gives 241 across and 226 down. Centring by the client area would give 244 and 229.
  EXPECT_EQ(program.window(*Form1).options.x, (1280 - 798) / 2);
  EXPECT_EQ(program.window(*Form1).options.y, (1024 - 572) / 2);
}

TEST(MainWindow, OnAScreenSmallerThanItselfSitsInTheTopLeftCorner) {
  HeadlessProgram program({640, 480, 96});
  // Plain centring would give (640 - 798) / 2 = -79 and (480 - 572) / 2 = -46; the position is
  // held at 0 so that the top left corner stays on screen.
  EXPECT_EQ(program.window(*Form1).options.x, 0);
  EXPECT_EQ(program.window(*Form1).options.y, 0);
}

TEST(Fonts, ArialResolvesToLiberationSans) {
  vcl::TFont arial;
  arial.Name = "Arial";
  arial.Height = -16;
  // Liberation Sans has the same character widths as Arial, so texts keep their measure.
  EXPECT_EQ(vcl::FontFamilyFor(arial), "Liberation Sans");
}

TEST(TheEnd, ReleasesTheAboutWindowBeforeTheMainWindowAndTellsTheHelpSystem) {
  sys::HeadlessSystem system({1280, 1024, 96});
  bool aboutShown = false;
  system.whenIdle = [&] {  // the About window once, so that it has a system window to release
    if (aboutShown) return;
    // Set before the click, so that if idle comes round again while the handler is running, the
    // window is not opened a second time.
    aboutShown = true;
    Form1->XiButton4Click(nullptr);
  };
  EXPECT_EQ(RunProgram(system), 0);  // then the input runs dry: the session ends
  EXPECT_TRUE(aboutShown);
  // Stops here on a wrong count, because the next lines index both entries.
  ASSERT_EQ(system.destroyedWindows.size(), 2u);
  EXPECT_EQ(system.destroyedWindows[0], " A propos");
  EXPECT_EQ(system.destroyedWindows[1], "TROMALIX 1.0");
  ASSERT_FALSE(system.helpRequests.empty());
  // Only the last request is checked, so earlier ones are allowed. The single space is the
  // program's HelpFile.
  EXPECT_EQ(system.helpRequests.back(), (sys::HeadlessSystem::HelpRequest{" ", "HELP_QUIT", 0}));
}

struct Scaling {
  int pixelsPerInch, clientWidth, clientHeight, chartLeft, radioFontHeight;
};

class MainWindowScaling : public ::testing::TestWithParam<Scaling> {};

TEST_P(MainWindowScaling, FollowsTheTextHeightOfTheWindowsFont) {
  const Scaling& s = GetParam();
  // The screen is larger than the biggest window expected here, so its size does not limit the
  // result.
  HeadlessProgram program({2560, 1600, s.pixelsPerInch});
  EXPECT_EQ(Form1->ClientWidth(), s.clientWidth);
  EXPECT_EQ(Form1->ClientHeight(), s.clientHeight);
  EXPECT_EQ(Form1->Chart1->Left, s.chartLeft);
  EXPECT_EQ(Form1->RadioButton1->Font.Height, s.radioFontHeight);
}

// Text height 13 becomes 16 at 120 ppi and 20 at 144 ppi; everything follows by that ratio.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowScaling,
                         ::testing::Values(Scaling{96, 792, 566, 424, -16}, Scaling{120, 975, 697, 522, -20},
                                           Scaling{144, 1218, 871, 652, -25}));

TEST(ShowCommand, MaximisedShowsTheMainWindowMaximised) {
  HeadlessProgram program({1280, 1024, 96}, sys::ShowCommand::Maximized);
  EXPECT_EQ(Form1->WindowState, vcl::TWindowState::wsMaximized);
  EXPECT_TRUE(Form1->Visible);
}

TEST(ShowCommand, MinimisedShowsOnlyTheTaskBarEntryUntilRestored) {
  HeadlessProgram program({1280, 1024, 96}, sys::ShowCommand::Minimized);
  EXPECT_FALSE(Form1->Visible);
  EXPECT_TRUE(program.window(*Form1).minimized);
  program.system.inject({.kind = sys::Event::Kind::Restore});
  program.process();
  EXPECT_TRUE(Form1->Visible);
  EXPECT_EQ(Form1->WindowState, vcl::TWindowState::wsNormal);
  // The centred position must hold after a minimised start too, although the window was not shown
  // at first.
  EXPECT_EQ(program.window(*Form1).options.x, (1280 - 798) / 2);
  EXPECT_EQ(program.window(*Form1).options.y, (1024 - 572) / 2);
}

TEST(TheEnd, TheSystemCloseCommandOnTheMainWindowEndsTheLoopWithoutAQuestion) {
  HeadlessProgram program;
  // An empty script made before the event: it has no answers to give and only reports whether a
  // modal loop ran.
  testing_support::ModalScript script(program, {});
  program.system.inject({.kind = sys::Event::Kind::CloseRequested, .window = Form1->SystemWindow()->id()});
  program.process();
  EXPECT_TRUE(program.application->Terminated());
  EXPECT_FALSE(script.loopRan()) << "nothing shown modally";
}

TEST(TheEnd, AltF4OnTheMainWindowEndsTheLoopWithoutAQuestion) {
  HeadlessProgram program;
  testing_support::ModalScript script(program, {});
  program.keyDown(sys::Key::F4, {.alt = true});
  // No process() is needed here: the key has taken effect by the time keyDown returns.
  EXPECT_TRUE(program.application->Terminated());
  EXPECT_FALSE(script.loopRan()) << "nothing shown modally";
  EXPECT_FALSE(ProposForm->Visible);
}

TEST(TheEnd, TheSessionEndingEndsTheProgramWithCodeZero) {
  sys::HeadlessSystem system;
  bool sawMainWindow = false;
  system.whenIdle = [&] {
    // Noted while the loop is still running, because the main window is released before RunProgram
    // returns. Form1 is tested first in case idle comes before it exists.
    sawMainWindow = Form1 && Form1->Visible;
    system.whenIdle = nullptr;
    system.inject({.kind = sys::Event::Kind::EndSession});
  };
  EXPECT_EQ(RunProgram(system), 0);
  EXPECT_TRUE(sawMainWindow);
}
