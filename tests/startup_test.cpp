// Start-up, the main window's size and place, and the end of the program.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/vcl/graphics.h"
#include "tests/support/program.h"

using testing_support::HeadlessProgram;

TEST(StartUp, LeavesTheMainWindowShownAndTheAboutWindowHidden) {
  HeadlessProgram program;
  EXPECT_EQ(program.application->Title, "TROMALIX 1.0");
  // The help file is a single space, not an empty string, and the same value comes back in the
  // help request checked when the program ends.
  EXPECT_EQ(program.application->HelpFile, " ");
  EXPECT_EQ(program.application->MainForm(), Form1);
  EXPECT_TRUE(Form1->Visible);
  EXPECT_FALSE(ProposForm->Visible);
  EXPECT_TRUE(program.window(*Form1).visible);
  EXPECT_FALSE(program.window(*ProposForm).visible);
  EXPECT_EQ(program.window(*Form1).options.title, "TROMALIX 1.0");
  EXPECT_FALSE(program.window(*Form1).options.skipTaskbar);
  EXPECT_TRUE(program.window(*ProposForm).options.skipTaskbar);
}

TEST(MainWindow, HasNoTitleBarAndAClientAreaOf792By566) {
  HeadlessProgram program;
  EXPECT_FALSE(Form1->HasCaption());
  EXPECT_EQ(Form1->ClientWidth(), 792);
  EXPECT_EQ(Form1->ClientHeight(), 566);
  // The frame adds 6 pixels in each direction around the client area: 792 + 6 = 798 and 566 + 6 =
  // 572.
  EXPECT_EQ(program.window(*Form1).width(), 798);
  EXPECT_EQ(program.window(*Form1).height(), 572);
}

TEST(MainWindow, IsCentredOnTheScreenByItsOuterSize) {
  HeadlessProgram program({1280, 1024, 96});
  // Centring by the outer size gives (241, 226); centring by the client size would give (244, 229)
  // and fail.
  EXPECT_EQ(program.window(*Form1).options.x, (1280 - 798) / 2);
  EXPECT_EQ(program.window(*Form1).options.y, (1024 - 572) / 2);
}

TEST(MainWindow, OnAScreenSmallerThanItselfSitsInTheTopLeftCorner) {
  HeadlessProgram program({640, 480, 96});
  // Plain centring would give (640 - 798) / 2 = -79 and (480 - 572) / 2 = -46, so both coordinates
  // must be held at zero.
  EXPECT_EQ(program.window(*Form1).options.x, 0);
  EXPECT_EQ(program.window(*Form1).options.y, 0);
}

TEST(Fonts, ArialResolvesToLiberationSans) {
  vcl::TFont arial;
  arial.Name = "Arial";
  arial.Height = -16;
  EXPECT_EQ(vcl::FontFamilyFor(arial), "Liberation Sans");
}

TEST(TheEnd, ReleasesTheAboutWindowBeforeTheMainWindowAndTellsTheHelpSystem) {
  // The system is declared outside RunProgram so that its records can still be read after the run
  // has returned.
  sys::HeadlessSystem system({1280, 1024, 96});
  EXPECT_EQ(RunProgram(system), 0);  // the input runs dry: the session ends
  // A wrong count stops the test here, before the indexing below could read past the end.
  ASSERT_EQ(system.destroyedWindows.size(), 2u);
  EXPECT_EQ(system.destroyedWindows[0], " A propos");
  EXPECT_EQ(system.destroyedWindows[1], "TROMALIX 1.0");
  ASSERT_FALSE(system.helpRequests.empty());
  EXPECT_EQ(system.helpRequests.back(), (sys::HeadlessSystem::HelpRequest{" ", "HELP_QUIT", 0}));
}
