// The About window: its size without a title bar, its layout and links, its fader from start-up
// on, and its closing while shown modally, driven from inside the modal loop.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;
using sys::Event;
using sys::Key;
using sys::MouseButton;
using namespace vcl;

namespace {

// The fader's timing in milliseconds. The share grows by 4 a tick, so 25 ticks reach 100. The
// first tick comes at 5 ms, and the other 24 follow 30 ms apart.
constexpr int kFirstTick = 5, kFade = 30, kSteps = 25, kLineDelay = 1250;
// From a line's first tick to the next line's first tick: 24 * 30 + 1250 = 1970 ms. The first tick
// belongs to the line itself, which is why one step is taken off.
constexpr int kLinePeriod = (kSteps - 1) * kFade + kLineDelay;

// Shows the About window modally and feeds its loop: whenever the loop runs dry the next step
// runs. A step may queue input, move the clock or look at the window. When the steps run out the
// headless system ends the session, so a window that never closes cannot hang the test.
class ModalScript {
 public:
  // The steps capture this object, so a script has to stay where it was built until showModal()
  // returns. The program must outlive it too.
  explicit ModalScript(HeadlessProgram& program) : program_(program) {}

  // Steps run in the order they were added, each in a turn of its own. Input queued by one step is
  // handled before the next one runs, so a check on the effect of input belongs in a following
  // then().
  ModalScript& then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  // The clock moves on `ms`, one millisecond per turn of the loop, so timers fall due on time.
  ModalScript& wait(int ms) {
    // Each millisecond becomes its own step, so the loop can handle a due timer before the clock
    // moves again. One big jump would not give it that chance between ticks.
    for (int i = 0; i < ms; ++i) then([this] { program_.system.advance(1); });
    return *this;
  }
  // Coordinates are those of the window's client area. The tests use (10, 120) as free background:
  // the fader starts at x = 26, the labels further right, and the two gradient panels cover only
  // rows 0 to 63 and 170 to 179.
  ModalScript& rightClick(int x, int y) {
    return then([this, x, y] { queueRightClick(x, y); });
  }
  // On the middle of a control, which must be the one the click reaches.
  ModalScript& rightClickOn(const char* component) {
    // The control is looked up when the step runs, not when the script is built. A failed ASSERT
    // leaves just this lambda: no click is queued, and the script goes on with its next step.
    return then([this, component] {
      auto* control = dynamic_cast<TControl*>(program_.about().FindComponent(component));
      ASSERT_NE(control, nullptr) << component;
      auto [x, y] = HeadlessProgram::centre(*control);
      EXPECT_EQ(program_.about().ControlAtPoint(x, y), control) << component;
      queueRightClick(x, y);
    });
  }
  // The window manager's close for the window.
  ModalScript& closeRequest() {
    // The window id has to be read inside the step, because the form has no system window before
    // it is first shown.
    return then([this] {
      Event close;
      close.kind = Event::Kind::CloseRequested;
      close.window = program_.about().SystemWindow()->id();
      program_.queue(close);
    });
  }
  // Queues press and release together, so both are waiting when the loop takes over. Keys that
  // produce text also pass their character in `ch`.
  ModalScript& key(Key key, sys::Modifiers mods = {}, char ch = 0) {
    return then([this, key, mods, ch] {
      program_.queue(program_.keyEvent(Event::Kind::KeyDown, key, mods, ch));
      program_.queue(program_.keyEvent(Event::Kind::KeyUp, key, mods, ch));
    });
  }

  // Runs the whole script inside the modal loop and returns the result the window closed with. The
  // script must contain something that closes the window, usually as its last step.
  TModalResult showModal() {
    program_.system.whenIdle = [this] {
      // With no step left nothing is queued either, which tells the headless system that the loop
      // has really run dry.
      if (steps_.empty()) return;
      // The step is taken off the queue before it runs, so the queue is already in order for the
      // next turn whatever the step does.
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      if (!program_.system.pending()) program_.queue(Event{});  // for no window: keeps the loop turning
    };
    TModalResult result = program_.about().ShowModal();
    // The hook holds a pointer to this script and must be gone before the script is, or a later
    // loop would call into a dead object. Steps not reached because the window closed early are
    // dropped as well.
    program_.system.whenIdle = nullptr;
    steps_.clear();
    return result;
  }

 private:
  // Move, press and release all go to the same point, so the window has the pointer over the
  // target before the button goes down.
  void queueRightClick(int x, int y) {
    TProposForm& about = program_.about();
    program_.queue(program_.mouseEvent(about, Event::Kind::MouseMove, x, y));
    program_.queue(program_.mouseEvent(about, Event::Kind::MouseDown, x, y, MouseButton::Right));
    program_.queue(program_.mouseEvent(about, Event::Kind::MouseUp, x, y, MouseButton::Right));
  }

  HeadlessProgram& program_;
  std::deque<std::function<void()>> steps_;
};

// One way to close the window, as a test parameter. `give` appends the input to a script instead
// of sending it, since the input has to arrive while the modal loop runs. `name` also becomes part
// of the test's name, so it may hold only letters and digits.
struct ClosingInput {
  const char* name;
  std::function<void(ModalScript&)> give;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const ClosingInput& input, std::ostream* os) { *os << input.name; }

constexpr sys::Modifiers kShift{.shift = true}, kAlt{.alt = true};

// The pointer is kept, not the text, and is used long after this call when the test runs. Pass a
// string literal.
ClosingInput rightClickOn(const char* component) {
  return {component, [component](ModalScript& s) { s.rightClickOn(component); }};
}

}  // namespace

// ---------------------------------------------------------------- the window

TEST(AboutWindow, HasNoTitleBarAndAClientAreaOf401By236WithTwoTitleBarComponents) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  EXPECT_NE(about.Titlebar1, nullptr);
  EXPECT_NE(about.Titlebar2, nullptr);
  EXPECT_FALSE(about.Titlebar1->Visible());
  EXPECT_FALSE(about.Titlebar2->Visible());
  EXPECT_FALSE(about.HasCaption());
  EXPECT_EQ(about.ClientWidth(), 401);
  EXPECT_EQ(about.ClientHeight(), 236);
  // The outer size can only be read once the form is shown, as the system window is made then.
  // With no title bar the frame is all that is added, once on each side, so height grows by the
  // same amount as width.
  about.Show();
  EXPECT_EQ(program.window(about).width(), 401 + 2 * about.FrameWidth());
  EXPECT_EQ(program.window(about).height(), 236 + 2 * about.FrameWidth());
  EXPECT_EQ(about.Caption, " A propos");
  EXPECT_EQ(about.PopupMenu, about.PopupMenu1);
}

TEST(AboutWindow, FaderHasTheSettingsOfItsFormDefinition) {
  HeadlessProgram program;
  components::TTextFader& fader = *program.about().TextFader1;
  // The four numbers are left, top, width and height, not left, top, right and bottom.
  EXPECT_EQ(fader.BoundsRect(), (TRect{26, 136, 349, 25}));
  EXPECT_TRUE(fader.Active());
  EXPECT_EQ(fader.Lines.Count(), 9);
  EXPECT_EQ(fader.LineDelay, kLineDelay);
  EXPECT_EQ(fader.FadeDelay, kFade);
  EXPECT_EQ(fader.FadeStep, 4);
  // Zero sets no limit: after the ninth line the fader begins again with the first, as a test
  // further down checks.
  EXPECT_EQ(fader.RepeatCount, 0);
  EXPECT_EQ(fader.Alignment, TAlignment::taCenter);
  EXPECT_TRUE(fader.WordWrap);
  EXPECT_TRUE(fader.Transparent);
  EXPECT_EQ(fader.Font.Name, "Arial");
  EXPECT_EQ(fader.Font.Height, -13);
  EXPECT_EQ(fader.Font.Color, clBlack);
  EXPECT_EQ(fader.Font.Style, 0u);
  EXPECT_FALSE(fader.OnComplete);
}

TEST(AboutWindow, EachFaderLineFitsTheFieldOnOneRow) {
  HeadlessProgram program;
  components::TTextFader& fader = *program.about().TextFader1;
  // The bitmap is there only to give a canvas for measuring, so one pixel is enough.
  TBitmap scratch(1, 1);
  TCanvas canvas(scratch);
  for (const std::string& line : fader.Lines.Lines()) {
    // Measured in the fader's own font. Because WordWrap is on, a line wider than 349 pixels would
    // break into a second row, which the field of 25 pixels has no room for.
    TSize size = canvas.TextExtent(line, fader.Font);
    EXPECT_LE(size.cx, fader.Width) << line;
    EXPECT_LE(size.cy, fader.Height) << line;
  }
}

// ---------------------------------------------------------------- the layout

struct Placed {
  // What one control should look like. `bounds` holds left, top, width and height, and a
  // `fontHeight` of 0 means that the font is not checked, as for the two gradient panels.
  const char* name;
  TRect bounds;
  int fontHeight;
  TFontStyles style;
};

TEST(AboutWindow, CreatesItsControlsInOrderWhereTheyBelong) {
  HeadlessProgram program;
  const std::vector<Placed> expected = {
      {"Label2", {55, 116, 289, 22}, -16, 0},         {"Label1", {74, 204, 56, 19}, -16, fsBold},
      {"AsUrlLabel2", {135, 204, 200, 18}, -16, 0},   {"AsUrlLabel3", {143, 184, 206, 18}, -16, 0},
      {"Label4", {60, 184, 77, 19}, -16, fsBold},     {"Label5", {55, 92, 289, 22}, -21, 0},
      {"Label6", {55, 72, 289, 22}, -16, fsBold},     {"TextFader1", {26, 136, 349, 25}, -13, 0},
      {"GradPan2", {-6, 170, 414, 10}, 0, 0},         {"GradPan1", {-6, 0, 414, 64}, 0, 0},
  };
  const auto& controls = program.about().Controls();
  // The loop below indexes both lists together, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Placed& want = expected[i];
    TControl& c = *controls[i];
    EXPECT_EQ(c.Name, want.name) << "control " << i;
    // These two labels take their size from their text, so the measured font may shift it a
    // little: 3 pixels in width and 2 in height are allowed. Making one side a std::string
    // compares the characters, where two plain pointers would compare addresses.
    bool sizedByText = want.name == std::string("Label1") || want.name == std::string("Label4");
    EXPECT_EQ(c.Left, want.bounds.x) << want.name;
    EXPECT_EQ(c.Top, want.bounds.y) << want.name;
    EXPECT_NEAR(c.Width, want.bounds.w, sizedByText ? 3 : 0) << want.name;
    EXPECT_NEAR(c.Height, want.bounds.h, sizedByText ? 2 : 0) << want.name;
    if (want.fontHeight == 0) continue;
    EXPECT_EQ(c.Font.Name, "Arial") << want.name;
    EXPECT_EQ(c.Font.Height, want.fontHeight) << want.name;
    EXPECT_EQ(c.Font.Style, want.style) << want.name;
    EXPECT_EQ(c.Font.Color, clBlack) << want.name;
  }
  // The picture is a child of the banner, not of the form, so it is missing from the list above
  // and its position counts from the banner.
  TImage& image = *program.about().Image1;
  EXPECT_EQ(image.Parent(), program.about().GradPan1);
  EXPECT_EQ(image.BoundsRect(), (TRect{52, 7, 306, 45}));
  EXPECT_TRUE(image.Transparent);
}

TEST(AboutWindow, CreditLinesAndCaptionsSayWhatTheyShould) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  EXPECT_EQ(about.Label6->Caption, "Logiciel développé par le");
  EXPECT_EQ(about.Label4->Caption, "Site Web :");
  EXPECT_EQ(about.Label1->Caption, "E mail :");
  EXPECT_FALSE(about.Label5->Caption.empty());
  EXPECT_FALSE(about.Label2->Caption.empty());
  // Centring needs a fixed width to centre in, so these three keep their 289 pixels instead of
  // shrinking to the text.
  for (TLabel* centred : {about.Label6, about.Label5, about.Label2}) {
    EXPECT_EQ(centred->Alignment, TAlignment::taCenter) << centred->Name;
    EXPECT_FALSE(centred->AutoSize()) << centred->Name;
  }
  for (TLabel* sized : {about.Label1, about.Label4}) EXPECT_TRUE(sized->AutoSize()) << sized->Name;
  // A braced list in a range-for needs one element type, hence the casts of the two links to their
  // base class.
  for (TLabel* label : {about.Label6, about.Label5, about.Label2, about.Label1, about.Label4,
                        static_cast<TLabel*>(about.AsUrlLabel2), static_cast<TLabel*>(about.AsUrlLabel3)})
    EXPECT_TRUE(label->Transparent) << label->Name;
}

TEST(AboutWindow, EachCaptionEndsAFewPixelsLeftOfItsLink) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  // By the layout, Label1 ends at 74 + 56 = 130 and its link starts at 135, a gap of 5; Label4
  // ends at 137 with its link at 143, a gap of 6. The 3 pixels allowed for the text's width keep
  // both gaps between 1 and 9.
  int mailGap = about.AsUrlLabel2->Left - (about.Label1->Left + about.Label1->Width);
  int webGap = about.AsUrlLabel3->Left - (about.Label4->Left + about.Label4->Width);
  EXPECT_GT(mailGap, 0);
  EXPECT_LT(mailGap, 10);
  EXPECT_GT(webGap, 0);
  EXPECT_LT(webGap, 10);
}

// `address` is the text shown and `url` what a click opens. They differ for the mail link, whose
// url has "mailto:" in front.
struct LinkLook {
  const char* name;
  const char* address;
  const char* url;
  TTextLayout layout;
  TColor hoverColor;
};

TEST(AboutWindow, LinksOpenTheirAddressAndTurnNavyOrMaroonAndUnderlinedUnderThePointer) {
  HeadlessProgram program;
  const LinkLook looks[] = {
      {"AsUrlLabel3", "http://www.example.org", "http://www.example.org", TTextLayout::tlTop, clNavy},
      {"AsUrlLabel2", "auteur@example.org", "mailto:auteur@example.org", TTextLayout::tlCenter, clMaroon}};
  for (const LinkLook& look : looks) {
    // The cast to a reference throws if the component is of another class, so the test fails at
    // once and not on a wrong member.
    auto& link = dynamic_cast<components::TAsUrlLabel&>(*program.about().FindComponent(look.name));
    EXPECT_EQ(link.Url, look.url);
    EXPECT_EQ(link.Caption, look.address) << look.name;
    // Text, alignment and layout are the same with and without the pointer, so the words stay in
    // place when the look changes; the font's colour and underline make the difference.
    EXPECT_EQ(link.HoverCaption, look.address) << look.name;
    EXPECT_EQ(link.Alignment, TAlignment::taLeftJustify) << look.name;
    EXPECT_EQ(link.Layout, look.layout) << look.name;
    EXPECT_EQ(link.HoverLayout, look.layout) << look.name;
    EXPECT_EQ(link.HoverAlignment, TAlignment::taLeftJustify) << look.name;
    EXPECT_EQ(link.HoverColor, clBtnFace) << look.name;
    EXPECT_EQ(link.HoverFont.Name, "Arial") << look.name;
    EXPECT_EQ(link.HoverFont.Height, -16) << look.name;
    EXPECT_EQ(link.HoverFont.Style, fsUnderline) << look.name;
    EXPECT_EQ(link.HoverFont.Color, look.hoverColor) << look.name;
    EXPECT_EQ(link.Cursor, TCursor::crHandPoint) << look.name;
    EXPECT_FALSE(link.AutoSize()) << look.name;
  }
}

struct LinkClick {
  const char* name;
  const char* url;
  TColor hover;
};

void PrintTo(const LinkClick& link, std::ostream* os) { *os << link.name; }

class AboutLink : public ::testing::TestWithParam<LinkClick> {};

TEST_P(AboutLink, ALeftClickOpensItAndLeavesTheWindowShownInItsHoverLook) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  auto& link = dynamic_cast<components::TAsUrlLabel&>(*about.FindComponent(GetParam().name));
  bool shownAfterClick = false;
  TColor colourOver = clNone, colourAfter = clNone;
  ModalScript script(program);
  // The click and the look at its result are separate steps, because the queued events are handled
  // only after the step returns. The second step reads the hover colour and then moves the pointer
  // off the link, and the third reads the colour that move leaves behind.
  script.then([&] {
          auto [x, y] = HeadlessProgram::centre(link);
          program.queue(program.mouseEvent(about, Event::Kind::MouseMove, x, y));
          program.queue(program.mouseEvent(about, Event::Kind::MouseDown, x, y));
          program.queue(program.mouseEvent(about, Event::Kind::MouseUp, x, y));
        })
      .then([&] {
        shownAfterClick = about.Visible && about.ModalResult == mrNone;
        colourOver = link.Font.Color;
        program.queue(program.mouseEvent(about, Event::Kind::MouseMove, 10, 120));
      })
      .then([&] { colourAfter = link.Font.Color; })
      .rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
  // Exactly one entry: the click opens the address once, and the closing right-click adds nothing.
  EXPECT_EQ(program.system.openedUrls, (std::vector<std::string>{GetParam().url}));
  EXPECT_TRUE(shownAfterClick);
  EXPECT_EQ(colourOver, GetParam().hover);
  EXPECT_EQ(colourAfter, clBlack);
}

INSTANTIATE_TEST_SUITE_P(EmailAndWeb, AboutLink,
                         ::testing::Values(LinkClick{"AsUrlLabel2", "mailto:auteur@example.org", clMaroon},
                                           LinkClick{"AsUrlLabel3", "http://www.example.org", clNavy}),
                         [](const auto& info) { return std::string(info.param.name); });

// The banner and the strip take no mouse input: a right-click there goes nowhere.
TEST(AboutWindow, ARightClickOverTheBannerOrTheStripLeavesItShown) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  // Collects the names for which the window was still up afterwards. Comparing the whole list at
  // the end also shows a step that was not reached because the window closed too soon.
  std::vector<std::string> shownAfter;
  ModalScript script(program);
  for (const char* name : {"GradPan1", "Image1", "GradPan2"})
    script.then([&, name] {
            // The name is captured by value, since the loop variable is gone by the time the step
            // runs. The objects captured by reference live until the end of the test.
            auto [x, y] = HeadlessProgram::centre(dynamic_cast<TControl&>(*about.FindComponent(name)));
            EXPECT_EQ(about.ControlAtPoint(x, y), nullptr) << name;
            program.queue(program.mouseEvent(about, Event::Kind::MouseMove, x, y));
            program.queue(program.mouseEvent(about, Event::Kind::MouseDown, x, y, MouseButton::Right));
            program.queue(program.mouseEvent(about, Event::Kind::MouseUp, x, y, MouseButton::Right));
          })
        .then([&, name] {
          if (about.Visible && about.ModalResult == mrNone) shownAfter.push_back(name);
        });
  script.rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
  EXPECT_FALSE(program.application->Terminated());
  EXPECT_EQ(shownAfter, (std::vector<std::string>{"GradPan1", "Image1", "GradPan2"}));
}

// ---------------------------------------------------------------- the fader from start-up on

TEST(AboutWindow, FaderStartsAtStartUpAndRunsWhileTheWindowIsHiddenWithoutDrawing) {
  HeadlessProgram program;
  components::TTextFader& fader = *program.about().TextFader1;
  EXPECT_EQ(fader.LineIndex(), -1);
  program.advance(kFirstTick);
  EXPECT_EQ(fader.LineIndex(), 0);
  EXPECT_EQ(fader.Share(), 4);
  program.advance(3 * kLinePeriod);
  EXPECT_EQ(fader.LineIndex(), 3);
  EXPECT_EQ(program.about().SystemWindow(), nullptr);  // nothing made, nothing drawn
}

TEST(AboutWindow, AfterTheNinthLineTheFirstFadesInOverIt) {
  HeadlessProgram program;
  components::TTextFader& fader = *program.about().TextFader1;
  // 5 + 8 * 1970 = 15765 ms is the first tick of the ninth line, index 8. One more period wraps
  // the index to 0, while the line being faded over is still 8.
  program.advance(kFirstTick + 8 * kLinePeriod);
  EXPECT_EQ(fader.LineIndex(), 8);
  program.advance(kLinePeriod);
  EXPECT_EQ(fader.LineIndex(), 0);
  EXPECT_EQ(fader.PreviousIndex(), 8);
  EXPECT_EQ(fader.Share(), 4);
}

TEST(AboutWindow, ShownModallyTheFaderGoesOnInTheModalLoop) {
  HeadlessProgram program;
  components::TTextFader& fader = *program.about().TextFader1;
  int shares[3] = {};
  std::uint32_t beneath = 0;
  ModalScript script(program);
  // The waits are steps of the script, so these ticks are delivered by the modal loop and not by
  // program.advance(). The three readings are 30 ms apart, one fade step each: 4, 8, 12.
  script.wait(kFirstTick)
      .then([&] { shares[0] = fader.Share(); })
      .wait(kFade)
      .then([&] { shares[1] = fader.Share(); })
      .wait(kFade)
      .then([&] {
        shares[2] = fader.Share();
        // Two pixels in from the field's lower left corner, where the centred text should leave
        // the background uncovered.
        beneath = program.pixel(program.about(), fader.Left + 2, fader.Top + fader.Height - 2);
      })
      .rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
  EXPECT_EQ(shares[0], 4);
  EXPECT_EQ(shares[1], 8);
  EXPECT_EQ(shares[2], 12);
  EXPECT_EQ(beneath, ToPixel(clBtnFace));  // transparent: the window's background shows
}

TEST(AboutWindow, ClosedMidFadeAndShownLaterShowsTheFaderFurtherOn) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  components::TTextFader& fader = *about.TextFader1;
  int lineAtClose = -1, shareAtClose = -1;
  ModalScript first(program);
  first.wait(kFirstTick + kLinePeriod + 10 * kFade)
      .then([&] {
        lineAtClose = fader.LineIndex();
        shareAtClose = fader.Share();
      })
      .rightClick(10, 120);
  ASSERT_EQ(first.showModal(), mrCancel);
  EXPECT_EQ(lineAtClose, 1);
  EXPECT_EQ(shareAtClose, 44);

  // Read after the close, so any later increase would come from drawing while hidden.
  int paints = program.window(about).presents;
  program.advance(2 * kLinePeriod);
  EXPECT_EQ(program.window(about).presents, paints);  // hidden: no drawing

  int lineAtShow = -1, shareAtShow = -1;
  ModalScript second(program);
  second.then([&] {
          lineAtShow = fader.LineIndex();
          shareAtShow = fader.Share();
        })
      .rightClick(10, 120);
  ASSERT_EQ(second.showModal(), mrCancel);
  EXPECT_EQ(lineAtShow, 3);
  EXPECT_EQ(shareAtShow, 44);
}

// ---------------------------------------------------------------- closing

class AboutWindowClosing : public ::testing::TestWithParam<ClosingInput> {};

TEST_P(AboutWindowClosing, EndsTheModalShowingWithCancelAndHidesTheWindow) {
  HeadlessProgram program;
  TProposForm* about = ProposForm;
  bool shownBefore = false;
  ModalScript script(program);
  // Looks at the form's flag and at the system window before the closing input is given, so the
  // checks for a hidden window afterwards prove a change.
  script.then([&] { shownBefore = about->Visible && program.window(*about).visible; });
  GetParam().give(script);
  EXPECT_EQ(script.showModal(), mrCancel);
  EXPECT_TRUE(shownBefore);
  EXPECT_FALSE(program.application->Terminated());  // it closed, the session did not end
  EXPECT_EQ(ProposForm, about);
  EXPECT_FALSE(about->Visible);
  EXPECT_FALSE(program.window(*about).visible);
  // Closing hides the window and keeps it, which lets the same form be shown again.
  EXPECT_TRUE(program.system.destroyedWindows.empty());
  // Matters for the two link parameters: a right-click on a link closes the window and must not
  // open the address.
  EXPECT_TRUE(program.system.openedUrls.empty());
  EXPECT_TRUE(Form1->Visible);
  // The main window has to take input again once the modal showing is over.
  EXPECT_TRUE(Form1->Enabled);
}

// Every parameter runs as its own test with a fresh program. The names have to differ from each
// other, as GoogleTest rejects duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(
    ContextMenuRequestsAndTheSystemClose, AboutWindowClosing,
    ::testing::Values(
        ClosingInput{"RightClickOnTheBackground", [](ModalScript& s) { s.rightClick(10, 120); }},
        rightClickOn("TextFader1"), rightClickOn("Label6"), rightClickOn("Label5"), rightClickOn("Label2"),
        rightClickOn("Label1"), rightClickOn("Label4"), rightClickOn("AsUrlLabel2"), rightClickOn("AsUrlLabel3"),
        ClosingInput{"ContextMenuKey", [](ModalScript& s) { s.key(Key::ContextMenu); }},
        ClosingInput{"ShiftF10", [](ModalScript& s) { s.key(Key::F10, kShift); }},
        ClosingInput{"AltF4", [](ModalScript& s) { s.key(Key::F4, kAlt); }},
        ClosingInput{"CloseRequestFromTheWindowSystem", [](ModalScript& s) { s.closeRequest(); }}),
    [](const ::testing::TestParamInfo<ClosingInput>& info) { return std::string(info.param.name); });

TEST(AboutWindow, EscapeEnterTabAndLettersLeaveItShown) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  std::vector<std::string> shownAfter;
  auto check = [&](const char* what) {
    // `what` is copied, because it is a parameter of the outer lambda and ends with that call,
    // while the returned step runs much later.
    return [&, what] {
      if (about.Visible && about.ModalResult == mrNone) shownAfter.push_back(what);
    };
  };
  // Each key is followed by its own check, so the list shows which key closed the window. F10
  // alone is here because only together with Shift is it expected to close.
  ModalScript script(program);
  script.key(Key::Escape).then(check("Escape"))
      .key(Key::Enter).then(check("Enter"))
      .key(Key::Tab).then(check("Tab"))
      .key(Key::Space).then(check("Space"))
      .key(Key::Character, {}, 'a').then(check("a"))
      .key(Key::Character, {}, 'o').then(check("o"))
      .key(Key::F10).then(check("F10"))
      .rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
  EXPECT_FALSE(program.application->Terminated());
  EXPECT_EQ(shownAfter, (std::vector<std::string>{"Escape", "Enter", "Tab", "Space", "a", "o", "F10"}));
}

TEST(AboutWindow, ALeftClickDoesNotCloseIt) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  bool shown = false;
  ModalScript script(program);
  script.then([&] {
          program.queue(program.mouseEvent(about, Event::Kind::MouseDown, 10, 120));
          program.queue(program.mouseEvent(about, Event::Kind::MouseUp, 10, 120));
        })
      .then([&] { shown = about.Visible && about.ModalResult == mrNone; })
      .rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
  EXPECT_TRUE(shown);
}

TEST(AboutWindow, AltF4ClosesTheAboutWindowOnlyAndTheProgramGoesOn) {
  HeadlessProgram program;
  ModalScript script(program);
  script.key(Key::F4, kAlt);
  EXPECT_EQ(script.showModal(), mrCancel);
  // Lets input that the modal loop left in the queue reach the program, so that a key meant for
  // this window cannot close the main one unnoticed.
  program.process();
  EXPECT_FALSE(program.application->Terminated());
  EXPECT_TRUE(Form1->Visible);
  EXPECT_EQ(program.application->ActiveForm(), Form1);
}

TEST(AboutWindow, EveryShowingShowsTheSameWindowInTheSamePlace) {
  HeadlessProgram program;
  TProposForm* about = ProposForm;
  ModalScript first(program);
  first.rightClick(10, 120);
  ASSERT_EQ(first.showModal(), mrCancel);
  // The position is that given to the system window. The next lines compare it with the centre of
  // a 1280 by 1024 screen, and the second showing must give the same numbers.
  int x = program.window(*about).options.x, y = program.window(*about).options.y;
  EXPECT_EQ(x, (1280 - about->Width) / 2);
  EXPECT_EQ(y, (1024 - about->Height) / 2);
  ModalScript second(program);
  second.rightClick(10, 120);
  ASSERT_EQ(second.showModal(), mrCancel);
  EXPECT_EQ(ProposForm, about);
  EXPECT_EQ(program.window(*about).options.x, x);
  EXPECT_EQ(program.window(*about).options.y, y);
}

// ---------------------------------------------------------------- banner, strip and picture

namespace {

// Packs a colour as 0xRRGGBB, the form in which the pixels are read back. Each part must lie
// between 0 and 255.
std::uint32_t Rgb(int r, int g, int b) { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b); }

// The colour that a white-to-green strip of outer width `width` shows at `x` of its inner area:
// 100 bands from MulDiv(i, width, 100), odd table entries out to the middle and even ones back.
std::uint32_t GradientAt(int x, int width) {
  // Finds the last band that starts at or before `x`; adding 50 before dividing rounds as MulDiv
  // does. For a width of 414, band 0 covers x 0 to 3, since band 1 starts at (414 + 50) / 100 = 4.
  // `x` must lie from 0 to below `width`.
  int band = 0;
  while ((std::int64_t(band + 1) * width + 50) / 100 <= x) ++band;
  // Entries rise 1, 3, up to 99 for bands 0 to 49 and fall 98, 96, down to 0 for bands 50 to 99,
  // so the two halves differ slightly and the strip is not an exact mirror image.
  int entry = band < 50 ? 2 * band + 1 : 2 * (99 - band);
  // `entry` is the percentage of the way from start to end, in whole numbers rounded down. Entry
  // 99 gives red (25500 - 25245) / 100 = 2 and green (25500 - 12573) / 100 = 129.
  auto mix = [entry](int start, int end) { return (start * 100 + (end - start) * entry) / 100; };
  return Rgb(mix(255, 0), mix(255, 128), mix(255, 0));
}

// Runs `look` while the window is shown modally, then closes it.
void WhileShown(HeadlessProgram& program, const std::function<void()>& look) {
  // `look` runs as one step, so it sees the window as already painted, and the right-click that
  // ends the loop is queued only after it.
  ModalScript script(program);
  script.then(look).rightClick(10, 120);
  EXPECT_EQ(script.showModal(), mrCancel);
}

}  // namespace

TEST(AboutWindow, BannerAndStripShadeFromWhiteAtTheSidesToGreenInTheMiddle) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  WhileShown(program, [&] {
    for (const TControl* strip : {static_cast<TControl*>(about.GradPan1), static_cast<TControl*>(about.GradPan2)}) {
      // Both panels start at -6, so their inner area starts at -4 and the window's x = 0 is inner
      // x = 4. That is band 1, entry 3: already a little off white, Rgb(247, 251, 247).
      int innerLeft = strip->Left + 2, row = strip->Top + 4;  // inside the sunken edge, above the picture
      for (int x : {0, 1, 60, 150, 199, 200, 201, 260, 350, 399, 400})
        EXPECT_EQ(program.pixel(about, x, row), GradientAt(x - innerLeft, strip->Width)) << strip->Name << " at " << x;
    }
    // Checked against fixed numbers as well, independent of GradientAt: inner x 205 lies in band
    // 49, entry 99.
    EXPECT_EQ(program.pixel(about, 201, 4), Rgb(2, 129, 2)) << "nearly green in the middle";
  });
}

TEST(AboutWindow, BannerPictureLeavesOutItsBlackAndDrawsItsLettersOverTheGradient) {
  HeadlessProgram program;
  TProposForm& about = program.about();
  const TBitmap& bitmap = *about.Image1->Picture.Bitmap();
  TRect place = about.Image1->FormRect();
  // The pixels are counted instead of checked one by one, so a wrong picture gives one failure and
  // not thousands.
  int drawn = 0, leftOut = 0, wrong = 0;
  WhileShown(program, [&] {
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) {
        // Compares picture and window pixel for pixel, so the picture has to be drawn unscaled
        // from its upper left corner.
        std::uint32_t picture = bitmap.Pixel(x, y), shown = program.pixel(about, place.x + x, place.y + y);
        std::uint32_t gradient = GradientAt(place.x + x - (about.GradPan1->Left + 2), about.GradPan1->Width);
        (picture == 0 ? leftOut : drawn) += shown == (picture == 0 ? gradient : picture);
        // Black pixels must show the gradient and the others their own colour. A blank or
        // all-black picture could also give no wrong pixel, so the two counts below ask for more
        // than a thousand of each kind.
        wrong += shown != (picture == 0 ? gradient : picture);
      }
  });
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(drawn, 1000) << "the letters";
  EXPECT_GT(leftOut, 1000) << "the gradient through the black";
}
