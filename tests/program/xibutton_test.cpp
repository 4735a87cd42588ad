// The four command buttons: their stored settings, their looks pixel by pixel, how mouse and
// keyboard move them from look to look, what a click does, and the keyboard order through them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/components/xibutton.h"
#include "tests/program/support/program.h"

using components::TColorScheme;
using components::TXiButton;
using components::TXiColors;
using components::TXiLook;
using sys::Key;
using sys::MouseButton;
using testing_support::HeadlessProgram;
using vcl::TColor;

namespace {

constexpr std::uint32_t kBtnFace = 0xECE9D8;  // the system's button face on this platform

// Counts the clicks of all four buttons, by button, instead of running their handlers.
struct ClickCounter {
  // The handlers keep a pointer to this counter, so it must stay where it is for as long as clicks
  // can come. Make it after the program, since the form has to exist first.
  explicit ClickCounter(TForm1& form) {
    for (TXiButton* b : {form.XiButton5, form.XiButton2, form.XiButton4, form.XiButton3})
      b->OnClick = [this, b](vcl::TObject*) { ++clicks[b->Caption]; };
  }
  // Looking a caption up with [] adds an entry of 0 for a button not yet clicked, which leaves the
  // sum as it is.
  int total() const {
    int n = 0;
    for (auto& [caption, count] : clicks) n += count;
    return n;
  }
  std::map<std::string, int> clicks;
};

// A point of the button, in its form's client area.
struct At {
  const TXiButton& button;
  int x, y;
};

// x and y count from the button's own top left corner; the corner of FormRect moves them into the
// client area of the form, where pixels are read.
std::uint32_t pixelOf(HeadlessProgram& program, const TXiButton& b, int x, int y) {
  sys::Rect r = b.FormRect();
  return program.pixel(*b.Form(), r.x + x, r.y + y);
}

// A TColor keeps red in its lowest byte, a pixel keeps blue there: clNavy, 0x800000, becomes
// 0x000080, the value the caption colour test looks for.
std::uint32_t pixelValue(TColor c) { return vcl::ToPixel(c); }

struct Snapshot {
  int w, h;
  std::vector<std::uint32_t> pixels;
  // Row by row storage without a range check: an x equal to w would read the first pixel of the
  // next row, so callers keep x below w and y below h.
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y * w + x)]; }
  // Compares the size and every pixel, which is what lets the Tab test show that losing the focus
  // changes nothing in the drawing.
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(HeadlessProgram& program, const TXiButton& b) {
  Snapshot s{b.Width, b.Height, {}};
  // Rows must be the outer loop, because at() finds a pixel at y * w + x.
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x) s.pixels.push_back(pixelOf(program, b, x, y));
  return s;
}

// The box of the caption's ink: pixels that stand clearly apart from the gradient behind them.
sys::Rect inkBox(const Snapshot& s, const TXiColors& colors) {
  // The box starts inside out, so the first ink pixel sets all four sides. Without ink it stays
  // that way and the result has a negative width and height.
  int left = s.w, top = s.h, right = -1, bottom = -1;
  // The two outermost rows and columns hold the border and the light and dark lines, which would
  // otherwise count as ink. On a 139 by 33 button, rows 2 to 30 and columns 2 to 136 are searched.
  for (int y = 2; y < s.h - 2; ++y) {
    // The gradient runs from top to bottom, so one background colour serves a whole row but has to
    // be worked out again for the next.
    std::uint32_t back = pixelValue(TXiButton::GradientRow(colors.Face, colors.Grad, y, s.h));
    for (int x = 2; x < s.w - 2; ++x) {
      std::uint32_t p = s.at(x, y);
      int diff = 0;
      // Takes the largest difference among the three channels. The casts to int come before the
      // subtraction, since an unsigned difference would wrap instead of going below zero.
      for (int shift : {0, 8, 16}) diff = std::max(diff, std::abs(int((p >> shift) & 0xFF) - int((back >> shift) & 0xFF)));
      // Black text on 0x83C183, row 16 of the hover look, differs by 193 in green and counts; a
      // pixel blended to within 59 of the background in each channel does not.
      if (diff < 60) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // right and bottom are the last ink column and row themselves, hence the + 1: ink in columns 40
  // to 98 is 59 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

std::pair<int, int> centreOf(const TXiButton& b) { return HeadlessProgram::centre(b); }

// The press is addressed to the window at a point, not to the button, so the program has to find
// the button under the pointer by itself.
void pressOn(HeadlessProgram& p, const TXiButton& b, MouseButton button = MouseButton::Left) {
  auto [x, y] = centreOf(b);
  p.press(*b.Form(), x, y, button);
}

// The release goes to the centre of b, whichever button was pressed before; the tests of a press
// on one button and a release on another rely on that.
void releaseOn(HeadlessProgram& p, const TXiButton& b, MouseButton button = MouseButton::Left) {
  auto [x, y] = centreOf(b);
  p.release(*b.Form(), x, y, button);
}

// A point of the main window left of the buttons, over the chart's margin.
constexpr int kAwayX = 620, kAwayY = 222;

}  // namespace

// ---------------------------------------------------------------- stored settings

TEST(CommandButtons, AreReadWithTheirPlaceCaptionAndTabOrder) {
  // Form1 points to a live form only while a HeadlessProgram exists, so each test makes one before
  // it touches a button.
  HeadlessProgram program;
  struct Expected {
    TXiButton* button;
    const char* caption;
    int top, tabOrder;
  };
  // The tops are 38 apart, a height of 33 and a gap of 5. The tab orders 4 to 7 follow the same
  // downward order, which the Tab test walks through.
  for (auto [button, caption, top, tabOrder] : std::vector<Expected>{{Form1->XiButton5, "Valider", 206, 4},
                                                                       {Form1->XiButton2, "Annuler", 244, 5},
                                                                       {Form1->XiButton4, "A propos", 282, 6},
                                                                       {Form1->XiButton3, "Quitter", 320, 7}}) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(button->Caption, caption);
    EXPECT_EQ(button->BoundsRect(), (sys::Rect{636, top, 139, 33}));
    EXPECT_EQ(button->TabOrder, tabOrder);
    EXPECT_TRUE(button->TabStop);
    EXPECT_TRUE(button->CanFocus());
    // An empty handler would convert to false, so this checks that the button has been connected
    // to some handler, without running it.
    EXPECT_TRUE(button->OnClick);
  }
}

TEST(CommandButtons, CarryTheStoredSettingsOfAllFourLooks) {
  HeadlessProgram program;
  using C = components::TXiColors;
  // The values are positional: face, gradient end, border, light line, dark line, text. The pixel
  // tests below depend on these colours, so a change here changes their expected values too.
  const C normal{vcl::clGreen, vcl::clWhite, vcl::clGreen, vcl::clWhite, vcl::clBtnFace, vcl::clBlack};
  const C over{vcl::clWhite, vcl::clGreen, vcl::clGreen, vcl::clBtnFace, vcl::clBtnFace, vcl::clBlack};
  const C down{vcl::clWhite, vcl::clLime, vcl::clLime, vcl::clWhite, vcl::clBtnFace, vcl::clBlack};
  // 15658734 is 0xEEEEEE and 13816530 is 0xD2D2D2. Their three channels are equal, so the byte
  // order makes no difference to them.
  const C disabled{15658734, vcl::clWhite, vcl::clGray, vcl::clWhite, 13816530, vcl::clGray};
  // The fields are compared one by one; a colour added to TXiColors goes unchecked until it is
  // added here as well.
  auto same = [](const C& a, const C& b) {
    return a.Face == b.Face && a.Grad == b.Grad && a.Border == b.Border && a.Light == b.Light && a.Dark == b.Dark &&
           a.Text == b.Text;
  };
  for (TXiButton* b : {Form1->XiButton5, Form1->XiButton2, Form1->XiButton4, Form1->XiButton3}) {
    SCOPED_TRACE(b->Caption);
    EXPECT_TRUE(same(b->Colors(TXiLook::Normal), normal));
    EXPECT_TRUE(same(b->Colors(TXiLook::Over), over));
    EXPECT_TRUE(same(b->Colors(TXiLook::Down), down));
    EXPECT_TRUE(same(b->Colors(TXiLook::Disabled), disabled));
    EXPECT_EQ(b->ColorFocusRect, vcl::clGreen);
    EXPECT_EQ(b->ColorScheme(), TColorScheme::csCustom);
    EXPECT_TRUE(b->Gradient);
    EXPECT_TRUE(b->Ctl3D);
    EXPECT_TRUE(b->HotTrack);
    // 0 is mrNone, so a click on one of these buttons leaves the window without a modal result, as
    // the first click test below shows.
    EXPECT_EQ(b->ModalResult, 0);
    EXPECT_FALSE(b->Default);
    EXPECT_FALSE(b->Cancel);
    EXPECT_EQ(b->Font.Name, "Arial");
    // A negative height is the height of the characters without the internal leading, in pixels; a
    // positive one would include it and give smaller letters.
    EXPECT_EQ(b->Font.Height, -16);
    EXPECT_EQ(b->Font.Style, 0u);
    EXPECT_FALSE(b->ParentFont);
  }
}

TEST(XiButton, SettingOneColourLeavesTheReadyMadeScheme) {
  // Without an owner or a form the button belongs to this scope alone, and colours and schemes can
  // be tried without starting the program.
  TXiButton button(nullptr);
  EXPECT_NE(button.ColorScheme(), TColorScheme::csCustom);
  button.SetColorScheme(TColorScheme::csBlue);
  TColor blueFace = button.Colors(TXiLook::Normal).Face;
  // The pointer to member picks the one colour to change within the look, so a single call covers
  // every field of TXiColors.
  button.SetColor(TXiLook::Over, &components::TXiColors::Text, vcl::clGreen);
  EXPECT_EQ(button.ColorScheme(), TColorScheme::csCustom);
  EXPECT_EQ(button.Colors(TXiLook::Over).Text, vcl::clGreen);
  EXPECT_EQ(button.Colors(TXiLook::Normal).Face, blueFace);  // the rest stays as it was
  // Choosing a scheme again replaces the colours kept from csBlue, so the normal face must now
  // differ from the one remembered above.
  button.SetColorScheme(TColorScheme::csSilver);
  EXPECT_NE(button.Colors(TXiLook::Normal).Face, blueFace);
}

// ---------------------------------------------------------------- looks, pixel by pixel

TEST(XiButtonGradient, RowsStepFromTheFaceTowardTheEndRoundedToTheNearest) {
  HeadlessProgram program;
  struct Case {
    TXiLook look;
    std::uint32_t row0, row16, row32;
  };
  // Each channel is face + (end - face) * row / 33, rounded. Normal, row 16: red 255 * 16 / 33 =
  // 123.6 gives 0x7C, green 128 + 127 * 16 / 33 = 189.6 gives 0xBE. Row 32 is still one step short
  // of the end colour: red 247.3 gives 0xF7, not 0xFF.
  for (auto [look, row0, row16, row32] : std::vector<Case>{{TXiLook::Normal, 0x008000, 0x7CBE7C, 0xF7FBF7},
                                                           {TXiLook::Over, 0xFFFFFF, 0x83C183, 0x088408},
                                                           {TXiLook::Down, 0xFFFFFF, 0x83FF83, 0x08FF08}}) {
    SCOPED_TRACE(int(look));
    const auto& c = Form1->XiButton5->Colors(look);
    EXPECT_EQ(pixelValue(TXiButton::GradientRow(c.Face, c.Grad, 0, 33)), row0);
    EXPECT_EQ(pixelValue(TXiButton::GradientRow(c.Face, c.Grad, 16, 33)), row16);
    EXPECT_EQ(pixelValue(TXiButton::GradientRow(c.Face, c.Grad, 32, 33)), row32);
  }
}

struct LookCase {
  const char* name;
  // Brings a freshly started button into the look under test; it does nothing for the normal look,
  // which the button has from the start.
  std::function<void(HeadlessProgram&, TXiButton&)> bringAbout;
  TXiLook look;
  std::uint32_t row16, border;
};

class XiButtonLooks : public testing::TestWithParam<LookCase> {};

TEST_P(XiButtonLooks, FaceBorderAndGradientRowsShowOnScreen) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton5;
  GetParam().bringAbout(program, b);
  // Stops here if the look was not reached, since the pixel checks would then fail one after
  // another without telling more.
  ASSERT_EQ(b.Look(), GetParam().look);
  const auto& c = b.Colors(GetParam().look);
  // Row 16 is the middle of the 33 rows and crosses the caption, so it is read at columns 5 and
  // 130, to the left and right of the text.
  EXPECT_EQ(pixelOf(program, b, 5, 16), GetParam().row16);
  EXPECT_EQ(pixelOf(program, b, 130, 16), GetParam().row16);
  // These rows lie between 2 and 30, clear of the border and of the light and dark lines, so the
  // gradient alone decides their colour.
  for (int y : {2, 9, 24, 30})
    EXPECT_EQ(pixelOf(program, b, 5, y), pixelValue(TXiButton::GradientRow(c.Face, c.Grad, y, 33))) << "row " << y;
  // The border covers the outermost rows and columns, rows 0 and 32 included.
  Snapshot s = snapshot(program, b);
  for (int x = 0; x < 139; ++x) {
    EXPECT_EQ(s.at(x, 0), GetParam().border) << "top, column " << x;
    EXPECT_EQ(s.at(x, 32), GetParam().border) << "bottom, column " << x;
  }
  // The corners belong to rows and columns alike and are checked in both loops, so no corner may
  // be left out by either.
  for (int y = 0; y < 33; ++y) {
    EXPECT_EQ(s.at(0, y), GetParam().border) << "left, row " << y;
    EXPECT_EQ(s.at(138, y), GetParam().border) << "right, row " << y;
  }
}

TEST_P(XiButtonLooks, LightAndDarkLinesLeaveOutTheirLastPointsAndTheDarkOneGoesLast) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton5;
  GetParam().bringAbout(program, b);
  const auto& c = b.Colors(GetParam().look);
  std::uint32_t light = pixelValue(c.Light), dark = pixelValue(c.Dark);
  Snapshot s = snapshot(program, b);
  // The two lines meet at (1, 31) and (137, 1). The first stays light, because the dark bottom row
  // starts at column 2; the second is dark, because the right column starts at row 1. The hover
  // look has the same colour for both lines, so only the normal and pressed looks tell the corners
  // apart.
  for (int y = 1; y <= 31; ++y) EXPECT_EQ(s.at(1, y), light) << "left column, row " << y;
  for (int x = 1; x <= 136; ++x) EXPECT_EQ(s.at(x, 1), light) << "top row, column " << x;
  for (int y = 1; y <= 31; ++y) EXPECT_EQ(s.at(137, y), dark) << "right column, row " << y;
  for (int x = 2; x <= 137; ++x) EXPECT_EQ(s.at(x, 31), dark) << "bottom row, column " << x;
}

// Each of the two tests above runs once for each look. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ThreeLooks, XiButtonLooks,
    testing::Values(LookCase{"normal", [](HeadlessProgram&, TXiButton&) {}, TXiLook::Normal, 0x7CBE7C, 0x008000},
                    LookCase{"hover",
                             [](HeadlessProgram& p, TXiButton& b) {
                               auto [x, y] = centreOf(b);
                               p.move(*Form1, x, y);
                             },
                             TXiLook::Over, 0x83C183, 0x008000},
                    LookCase{"pressed", [](HeadlessProgram& p, TXiButton& b) { pressOn(p, b); }, TXiLook::Down,
                             0x83FF83, 0x00FF00}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(XiButtonCaption, IsCentredInItsMeasuredBoxAndMovesOneRightAndOneDownWhenPressed) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton5;
  auto [x, y] = centreOf(b);
  program.move(*Form1, x, y);
  // The hover box is taken before the press, with the pointer already in place, so that the press
  // changes the look and nothing else. Each box is measured against the gradient of its own look.
  sys::Rect hover = inkBox(snapshot(program, b), b.Colors(TXiLook::Over));
  program.press(*Form1, x, y);
  sys::Rect pressed = inkBox(snapshot(program, b), b.Colors(TXiLook::Down));
  EXPECT_EQ(pressed, (sys::Rect{hover.x + 1, hover.y + 1, hover.w, hover.h}));

  // The bitmap only gives the canvas something to measure on; nothing is drawn, so one pixel is
  // enough.
  vcl::TBitmap scratch(1, 1);
  vcl::TCanvas measure(scratch);
  vcl::TSize extent = measure.TextExtent("Valider", b.Font);
  // Integer division rounds down, so a caption 60 wide would start at (139 - 60) / 2 = 39.
  int boxX = (139 - extent.cx) / 2, boxY = (33 - extent.cy) / 2;
  EXPECT_GE(hover.x, boxX);
  EXPECT_LE(hover.x + hover.w, boxX + extent.cx + 1);
  EXPECT_GE(hover.y, boxY);
  EXPECT_LE(hover.y + hover.h, boxY + extent.cy);
  // 69 is the middle column of 139. The ink need not fill the measured box evenly, hence the
  // tolerance of 2.
  EXPECT_LE(std::abs((hover.x + hover.w / 2) - 69), 2);  // centred to within the glyphs' side bearings
}

TEST(XiButtonCaption, IsDrawnInTheLooksTextColour) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton5;
  // Navy differs from the stored black, so finding it proves that the colour was read from the
  // look and not fixed in the drawing.
  b.SetColor(TXiLook::Normal, &components::TXiColors::Text, vcl::clNavy);
  b.Repaint();
  Snapshot s = snapshot(program, b);
  sys::Rect ink = inkBox(s, b.Colors(TXiLook::Normal));
  ASSERT_FALSE(ink.empty());
  bool navy = false;
  // One pixel of exact navy is enough, since pixels on the edge of a letter may be blended with
  // the gradient.
  for (int y = ink.y; y < ink.y + ink.h; ++y)
    for (int x = ink.x; x < ink.x + ink.w; ++x) navy = navy || s.at(x, y) == 0x000080;
  EXPECT_TRUE(navy);
}

TEST(XiButton, DisabledDrawsTheDisabledColoursWithoutChangingTheLook) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton2;
  b.Enabled = false;
  b.Repaint();
  // Look() follows pointer and keys only; the disabled colours are chosen when the button is
  // drawn, so a disabled button still reports Normal.
  EXPECT_EQ(b.Look(), TXiLook::Normal);
  // From 0xEE to 0xFF, row 16 is 238 + 17 * 16 / 33 = 246.2, so 0xF6 in each channel. The two
  // checks below read the border at column 0 and the dark line at column 137.
  EXPECT_EQ(pixelOf(program, b, 5, 16), pixelValue(TXiButton::GradientRow(15658734, vcl::clWhite, 16, 33)));
  EXPECT_EQ(pixelOf(program, b, 0, 16), 0x808080u);
  EXPECT_EQ(pixelOf(program, b, 137, 16), 0xD2D2D2u);
}

TEST(XiButton, WithoutGradientAndCtl3DShowsAFlatFaceInsideTheBorder) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton2;
  b.Gradient = false;
  b.Ctl3D = false;
  b.Repaint();
  // Four of the points lie where the light and dark lines would run, and (5, 30) lies where the
  // gradient would be nearly white. Face and border of the normal look are both green, so one
  // value fits them all.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {1, 16}, {5, 30}, {137, 31}, {137, 1}})
    EXPECT_EQ(pixelOf(program, b, x, y), 0x008000u) << x << "," << y;
  EXPECT_EQ(pixelOf(program, b, 0, 16), 0x008000u);
}

// ---------------------------------------------------------------- looks and input

struct Step {
  std::string what;
  std::function<void(HeadlessProgram&, TXiButton&)> act;
  TXiLook look;  // after the step
  int clicks;    // so far
};

// The name ends up in the test's name, so it may hold only letters, digits and underscores.
struct InputCase {
  const char* name;
  std::vector<Step> steps;
};

// The expected look is a parameter because the same movement gives Over with no button held and
// Down when the pointer returns to a button still held by the mouse.
Step moveIn(TXiLook look, int clicks = 0) {
  return {"pointer in", [](HeadlessProgram& p, TXiButton& b) { auto [x, y] = centreOf(b); p.move(*Form1, x, y); },
          look, clicks};
}
Step moveOut(TXiLook look = TXiLook::Normal, int clicks = 0) {
  return {"pointer out", [](HeadlessProgram& p, TXiButton&) { p.move(*Form1, kAwayX, kAwayY); }, look, clicks};
}
// The lambda copies the mouse button, since the step runs long after this function has returned; a
// reference would dangle by then.
Step press(MouseButton button, TXiLook look, int clicks = 0) {
  return {"press", [button](HeadlessProgram& p, TXiButton& b) { pressOn(p, b, button); }, look, clicks};
}
Step releaseIn(MouseButton button, TXiLook look, int clicks) {
  return {"release in", [button](HeadlessProgram& p, TXiButton& b) { releaseOn(p, b, button); }, look, clicks};
}
// Releases the left button, away from every command button, so a press before it must end without
// a click.
Step releaseOut(TXiLook look, int clicks) {
  return {"release out", [](HeadlessProgram& p, TXiButton&) { p.release(*Form1, kAwayX, kAwayY); }, look, clicks};
}
// repeat marks the key downs that a held key goes on sending, which Space must ignore and Enter
// must answer with a click each.
Step keyDown(Key key, sys::Modifiers mods, bool repeat, TXiLook look, int clicks) {
  return {"key down", [=](HeadlessProgram& p, TXiButton&) { p.keyDown(key, mods, repeat); }, look, clicks};
}
Step keyUp(Key key, sys::Modifiers mods, TXiLook look, int clicks) {
  return {"key up", [=](HeadlessProgram& p, TXiButton&) { p.keyUp(key, mods); }, look, clicks};
}

// The three flags are positional: shift, ctrl, alt.
constexpr sys::Modifiers kNone{}, kShift{true, false, false}, kCtrl{false, true, false}, kAlt{false, false, true};
constexpr auto L = MouseButton::Left;
constexpr auto N = TXiLook::Normal, O = TXiLook::Over, D = TXiLook::Down;

class XiButtonInput : public testing::TestWithParam<InputCase> {};

// "Valider" has the focus from start-up, so the keys go to it.
TEST_P(XiButtonInput, MovesTheLookAndClicksAsTheTableSays) {
  HeadlessProgram program;
  // Replaces the real handlers, so that no step resets the form or opens a window, and clicks on
  // the wrong button are counted too.
  ClickCounter counter(*Form1);
  TXiButton& b = *Form1->XiButton5;
  ASSERT_EQ(Form1->ActiveControl(), &b);
  // All steps of a case act on the same program, so each starts from the look, focus and held
  // buttons that the previous one left.
  for (const Step& step : GetParam().steps) {
    step.act(program, b);
    EXPECT_EQ(b.Look(), step.look) << "after " << step.what;
    EXPECT_EQ(counter.clicks["Valider"], step.clicks) << "after " << step.what;
  }
  // Fails if a step clicked one of the other three buttons, which the checks in the loop would not
  // notice.
  EXPECT_EQ(counter.total(), counter.clicks["Valider"]);
}

// Space clicks once, on release, however often it repeats; Enter clicks at each key down and
// leaves the look alone, so one press and two repeats give 3. A left press that leaves and returns
// shows Down again and still clicks. After a right release the press is forgotten: the pointer
// coming back gives Over, not Down. Focus that leaves and returns while Space is held does not
// revive the press either.
INSTANTIATE_TEST_SUITE_P(
    Sequences, XiButtonInput,
    testing::Values(
        InputCase{"HoverThenLeave", {moveIn(O), moveOut(N)}},
        InputCase{"ClickGivesHoverAfterwards", {press(L, D), releaseIn(L, O, 1), moveOut(N, 1)}},
        InputCase{"PressLeaveReturnRelease", {press(L, D), moveOut(N), moveIn(D), releaseIn(L, O, 1)}},
        InputCase{"ReleasedElsewhereNoClick", {press(L, D), moveOut(N), releaseOut(N, 0), moveIn(O), moveOut(N)}},
        InputCase{"DoubleClickClicksOnce",
                  {{"double click", [](HeadlessProgram& p, TXiButton& b) {
                      auto [x, y] = centreOf(b);
                      p.doubleClick(*Form1, x, y);
                    }, O, 1}}},
        InputCase{"SecondPressOfADoubleClickIsAPress",
                  {press(L, D), releaseIn(L, O, 1),
                   {"second press", [](HeadlessProgram& p, TXiButton& b) {
                      auto [x, y] = centreOf(b);
                      // The 2 marks the second press of a double click. It shows the pressed look
                      // like a first press, yet the release after it leaves the count at 1.
                      p.press(*Form1, x, y, L, 2);
                    }, D, 1},
                   releaseIn(L, O, 1)}},
        InputCase{"RightButtonClicksNothing",
                  {moveIn(O), press(MouseButton::Right, O), releaseIn(MouseButton::Right, O, 0)}},
        InputCase{"MiddleButtonClicksNothing",
                  {moveIn(O), press(MouseButton::Middle, O), releaseIn(MouseButton::Middle, O, 0)}},
        InputCase{"RightReleaseClearsThePressedFlag",
                  {press(L, D), press(MouseButton::Right, D), releaseIn(MouseButton::Right, O, 0), moveOut(N),
                   moveIn(O)}},
        InputCase{"SpaceHeldClicksOnRelease",
                  {keyDown(Key::Space, kNone, false, D, 0), keyDown(Key::Space, kNone, true, D, 0),
                   keyDown(Key::Space, kNone, true, D, 0), keyUp(Key::Space, kNone, N, 1)}},
        InputCase{"SpaceReleaseWithoutPressClicksNothing", {keyUp(Key::Space, kNone, N, 0)}},
        InputCase{"EnterClicksAtPressAndEveryRepeat",
                  {keyDown(Key::Enter, kNone, false, N, 1), keyDown(Key::Enter, kNone, true, N, 2),
                   keyDown(Key::Enter, kNone, true, N, 3), keyUp(Key::Enter, kNone, N, 3)}},
        InputCase{"ShiftEnterClicks", {keyDown(Key::Enter, kShift, false, N, 1), keyUp(Key::Enter, kShift, N, 1)}},
        InputCase{"CtrlEnterClicks", {keyDown(Key::Enter, kCtrl, false, N, 1), keyUp(Key::Enter, kCtrl, N, 1)}},
        InputCase{"AltEnterClicksNothing", {keyDown(Key::Enter, kAlt, false, N, 0), keyUp(Key::Enter, kAlt, N, 0)}},
        InputCase{"EscapeClicksNothing", {keyDown(Key::Escape, kNone, false, N, 0), keyUp(Key::Escape, kNone, N, 0)}},
        InputCase{"AltLetterClicksNothing",
                  {{"Alt+V", [](HeadlessProgram& p, TXiButton&) { p.letter('v', kAlt); }, N, 0},
                   {"Alt+A", [](HeadlessProgram& p, TXiButton&) { p.letter('a', kAlt); }, N, 0},
                   {"V", [](HeadlessProgram& p, TXiButton&) { p.letter('v'); }, N, 0}}},
        InputCase{"EnterWhileHoveredKeepsTheLook", {moveIn(O), keyDown(Key::Enter, kNone, false, N, 1), moveOut(N, 1)}},
        InputCase{"FocusLossWhileSpaceHeldGivesNormalAndNoClick",
                  {keyDown(Key::Space, kNone, false, D, 0), keyDown(Key::Tab, kNone, false, N, 0),
                   keyDown(Key::Tab, kShift, false, N, 0), keyUp(Key::Space, kNone, N, 0)}}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(XiButtonClick, SetsTheModalResultAndDrawsTheNormalLookBeforeTheHandlerRuns) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton5;
  // The window starts with a result other than mrNone, so that the handler can tell whether the
  // click has already overwritten it.
  Form1->ModalResult = vcl::mrAbort;
  // These three start with values the checks below reject, so a handler that does not run fails
  // the test.
  TXiLook lookInHandler = D;
  std::uint32_t row16InHandler = 0;
  int modalResultInHandler = -1;
  b.OnClick = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, &b);
    lookInHandler = b.Look();
    row16InHandler = pixelOf(program, b, 5, 16);  // already on screen, not waiting for the idle paint
    modalResultInHandler = Form1->ModalResult;
  };
  // Row 16 goes through three colours: 0x83FF83 while pressed, 0x7CBE7C when the handler runs, and
  // 0x83C183 afterwards, because the pointer is still over the button.
  pressOn(program, b);
  ASSERT_EQ(pixelOf(program, b, 5, 16), 0x83FF83u);
  releaseOn(program, b);
  EXPECT_EQ(lookInHandler, N);
  EXPECT_EQ(row16InHandler, 0x7CBE7Cu);
  EXPECT_EQ(modalResultInHandler, vcl::mrNone);
  EXPECT_EQ(b.Look(), O);
  EXPECT_EQ(pixelOf(program, b, 5, 16), 0x83C183u);
}

TEST(XiButtonClick, GivesTheWindowTheButtonsModalResult) {
  HeadlessProgram program;
  TXiButton& b = *Form1->XiButton2;
  b.ModalResult = vcl::mrYes;
  int modalResultInHandler = -1;
  // Reads the result inside the handler, which proves that the click hands it to the window before
  // calling the handler and not after.
  b.OnClick = [&](vcl::TObject*) { modalResultInHandler = Form1->ModalResult; };
  program.click(b);
  EXPECT_EQ(modalResultInHandler, vcl::mrYes);
  // Takes the click's mrYes off the window again before the program is torn down.
  Form1->ModalResult = vcl::mrNone;
}

TEST(XiButtonClick, APressOnOneButtonReleasedOnAnotherClicksNeither) {
  HeadlessProgram program;
  ClickCounter counter(*Form1);
  // The pressed button holds the mouse, so it is the one that gets the release over the other
  // button: it drops its pressed state without a click, and the other has no press to complete.
  pressOn(program, *Form1->XiButton5);
  releaseOn(program, *Form1->XiButton2);
  EXPECT_EQ(counter.total(), 0);
  EXPECT_EQ(Form1->XiButton5->Look(), N);
  EXPECT_FALSE(Form1->XiButton5->Pressed());
}

TEST(XiButtonClick, WhileOneButtonHoldsTheMouseNoOtherTakesTheHoverLook) {
  HeadlessProgram program;
  ClickCounter counter(*Form1);
  TXiButton &annuler = *Form1->XiButton2, &valider = *Form1->XiButton5;
  auto moveOver = [&](const TXiButton& b) {
    auto [x, y] = centreOf(b);
    program.move(*Form1, x, y);
  };
  pressOn(program, annuler);
  moveOver(valider);
  // The button that holds the mouse gets the movements, even over another button. It shows Normal
  // while the pointer is outside it and Down once the pointer is back.
  EXPECT_EQ(valider.Look(), N) << "Annuler holds the mouse";
  EXPECT_EQ(pixelOf(program, valider, 5, 16), 0x7CBE7Cu) << "drawn in the normal look";
  EXPECT_EQ(annuler.Look(), N);
  moveOver(annuler);
  EXPECT_EQ(annuler.Look(), D);
  moveOver(valider);
  // The release frees the mouse over the other button, which takes the hover look at once, without
  // a further movement.
  releaseOn(program, valider);
  EXPECT_EQ(counter.total(), 0);
  EXPECT_EQ(valider.Look(), O) << "after the release the hover look follows the pointer again";
  EXPECT_EQ(annuler.Look(), N);
  moveOver(annuler);
  EXPECT_EQ(annuler.Look(), O);
  EXPECT_EQ(valider.Look(), N);
}

TEST(XiButtonClick, APressGivesTheButtonTheFocus) {
  HeadlessProgram program;
  pressOn(program, *Form1->XiButton4);
  // The focus has moved from the first button before the release, so it comes with the press and
  // does not wait for a completed click.
  EXPECT_EQ(Form1->ActiveControl(), Form1->XiButton4);
  EXPECT_TRUE(Form1->XiButton4->Pressed());
  releaseOn(program, *Form1->XiButton4);
  EXPECT_FALSE(Form1->XiButton4->Pressed());
}

// ---------------------------------------------------------------- focus and keyboard order

TEST(MainWindowFocus, StartsOnValiderAndEnterClicksItInItsNormalLook) {
  HeadlessProgram program;
  ClickCounter counter(*Form1);
  ASSERT_EQ(Form1->ActiveControl(), Form1->XiButton5);
  TXiButton& b = *Form1->XiButton5;
  TXiLook lookInHandler = D;
  // This takes the place of the counter's handler for the same button, so it must count the click
  // itself or total() would come out as 0.
  b.OnClick = [&](vcl::TObject*) {
    ++counter.clicks["Valider"];
    lookInHandler = b.Look();
  };
  program.key(Key::Enter);
  EXPECT_EQ(counter.clicks["Valider"], 1);
  EXPECT_EQ(counter.total(), 1);
  EXPECT_EQ(lookInHandler, N);
  // A click by key leaves the button Normal, unlike a mouse click, which ends in Over because the
  // pointer is there.
  EXPECT_EQ(b.Look(), N);
  EXPECT_EQ(pixelOf(program, b, 5, 16), 0x7CBE7Cu);
}

TEST(MainWindowFocus, TabRunsThroughTheFourButtonsAndBackWithoutChangingTheirLooks) {
  HeadlessProgram program;
  // The first button stands at both ends, so the fourth Tab has to lead from the last button
  // straight back to it, with no stop at a criterion.
  std::vector<TXiButton*> order{Form1->XiButton5, Form1->XiButton2, Form1->XiButton4, Form1->XiButton3,
                                Form1->XiButton5};
  // Taken while the button has the focus; after the first Tab the focus is elsewhere, and equal
  // pixels show that the focus is not drawn, although a focus colour is set.
  Snapshot focusedValider = snapshot(program, *Form1->XiButton5);
  for (std::size_t i = 1; i < order.size(); ++i) {
    program.key(Key::Tab);
    EXPECT_EQ(Form1->ActiveControl(), order[i]) << "Tab " << i;
    for (TXiButton* b : order) EXPECT_EQ(b->Look(), N);
    if (i == 1) {
      EXPECT_EQ(snapshot(program, *Form1->XiButton5), focusedValider) << "no focus mark";
    }
  }
  // Walks the same list backwards: from index 4, Shift+Tab must reach entries 3, 2, 1 and 0.
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    program.key(Key::Tab, kShift);
    EXPECT_EQ(Form1->ActiveControl(), order[i - 1]) << "Shift+Tab";
  }
}

TEST(MainWindowFocus, EnterAndEscapeOnACriterionClickNoButton) {
  HeadlessProgram program;
  ClickCounter counter(*Form1);
  Form1->RadioButton1->SetChecked(true);
  Form1->RadioButton1->SetFocus();
  ASSERT_EQ(Form1->ActiveControl(), Form1->RadioButton1);
  // No button has Default or Cancel set in the stored settings, so neither key has a button to go
  // to while a criterion has the focus.
  program.key(Key::Enter);
  program.key(Key::Escape);
  EXPECT_EQ(counter.total(), 0);
}

TEST(XiButtonDialogKeys, ADefaultButtonTakesEnterAndACancelButtonEscapeFromACriterion) {
  HeadlessProgram program;
  ClickCounter counter(*Form1);
  // The only difference from the test above: with these two flags the same keys, pressed on the
  // same criterion, reach a button that does not have the focus.
  Form1->XiButton2->Default = true;
  Form1->XiButton3->Cancel = true;
  Form1->RadioButton1->SetChecked(true);
  Form1->RadioButton1->SetFocus();
  ASSERT_EQ(Form1->ActiveControl(), Form1->RadioButton1);
  program.key(Key::Enter);
  EXPECT_EQ(counter.clicks["Annuler"], 1);
  program.key(Key::Escape);
  EXPECT_EQ(counter.clicks["Quitter"], 1);
  // Two clicks in all: each key reached its own button and no other.
  EXPECT_EQ(counter.total(), 2);
}

TEST(CommandButtons, LoseTheHoverLookWhenThePointerMovesOnAfterAModalShowing) {
  testing_support::HeadlessProgram program;
  auto* valider = Form1->XiButton5;
  // The window is disabled and enabled again while the click is still being handled, so the button
  // goes through a modal showing before its own mouse release is finished.
  valider->OnClick = [](vcl::TObject*) {
    Form1->SetEnabled(false);  // as while a modal window is shown
    Form1->SetEnabled(true);
  };
  program.click(*valider);
  // The pointer has not moved since the click, so the hover look is right here. The movement to
  // the chart must then still reach the button as a leave, or it would stay lit.
  EXPECT_EQ(valider->Look(), TXiLook::Over);
  auto [x, y] = testing_support::HeadlessProgram::centre(*Form1->Chart1);
  program.move(*Form1, x, y);
  EXPECT_EQ(valider->Look(), TXiLook::Normal);
}
