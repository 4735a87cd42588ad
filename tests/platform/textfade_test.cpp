// The fading text control on a form of its own: the timing of its cycle, the cross-fade, what it
// shows beneath it, and that it does no drawing while its window is hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/components/textfade.h"
#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

using components::TTextFader;
using namespace vcl;

namespace {

// The fader runs on a virtual clock, and its state and presented pixels are compared with times
// worked out from the constants below. The fixture lays a stripe under part of the fader and
// starts the cycle; times given to advanceTo count from that start. Tests of timing mostly read
// the line, the previous line and the share on a form never shown. Tests of drawing show the form
// first, then compare images of the field taken at chosen moments.
constexpr TColor kBackground = 0x3264C8;  // red 200, green 100, blue 50
// Red is the low byte, as in kBackground, so this is pure red. ToPixel converts such a colour
// before it is compared with a window's pixel.
constexpr TColor kStripeColor = 0x0000FF;
constexpr int kFirstTick = 5, kFade = 30, kSteps = 25, kLineDelay = 1250;
// 24 × 30 + 1250 = 1970 ms: the first step comes at once, so 25 steps have 24 gaps. Lines begin at
// 5, 1975 and 3945 ms.
constexpr int kLinePeriod = (kSteps - 1) * kFade + kLineDelay;  // from one line's first step to the next's

// Something painted before the fader, under its right half.
class Stripe : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  void Paint(TCanvas& canvas) override { canvas.FillRect({0, 0, Width, Height}, kStripeColor); }
};

class TextFaderTest : public ::testing::Test {
 protected:
  TextFaderTest() {
    form = new TForm(&application);
    form->Color = kBackground;
    form->SetClientSize(220, 45);
    // Given its parent before the fader, so that it lies beneath. It spans x 110 to 219 and the
    // fader 10 to 209, so they overlap from 110 to 209.
    stripe = new Stripe(form);
    stripe->SetParent(form);
    stripe->SetBounds(110, 0, 110, 45);
    fader = new TTextFader(form);
    fader->SetParent(form);
    fader->SetBounds(10, 10, 200, 25);
    fader->Font.Name = "Arial";
    fader->Font.Height = -13;
    fader->Font.Color = clBlack;
    fader->Transparent = true;
    fader->LineDelay = kLineDelay;
    fader->Lines.Assign({"Premier", "Deuxième", "Troisième"});
    fader->SetActive(true);  // the cycle's clock starts here
  }

  // Goes by single milliseconds and handles messages after each, so that a timer fires in the
  // millisecond it is due. A negative count does nothing: advanceTo cannot go back.
  void advance(int ms) {
    for (int i = 0; i < ms; ++i) {
      system.advance(1);
      application.ProcessMessages();
    }
  }
  // To `ms` after the fader was started.
  void advanceTo(int ms) { advance(ms - elapsed()); }
  int elapsed() const { return int(system.nowMs() - start); }

  void show() {
    form->Show();
    application.ProcessMessages();
  }
  // Reads what the window has presented, so the form must have been shown first.
  std::uint32_t pixel(int x, int y) const { return system.window(form->SystemWindow()->id())->pixel(x, y); }
  // The field as presented, row by row.
  std::vector<std::uint32_t> field() const {
    // The pixel at x, y within the fader is at index y * Width + x, which the tests on layout rely
    // on.
    std::vector<std::uint32_t> pixels;
    for (int y = fader->Top; y < fader->Top + fader->Height; ++y)
      for (int x = fader->Left; x < fader->Left + fader->Width; ++x) pixels.push_back(pixel(x, y));
    return pixels;
  }
  // Counts the pixels that differ from the empty field. Both images must have the same size.
  static int inkPixels(const std::vector<std::uint32_t>& image, const std::vector<std::uint32_t>& empty) {
    int ink = 0;
    for (std::size_t i = 0; i < image.size(); ++i) ink += image[i] != empty[i];
    return ink;
  }

  // Initialised in this order before the constructor's body: start and the application both need
  // the system. No virtual time may pass between start and SetActive, or the expected times would
  // be off.
  sys::HeadlessSystem system{{800, 600, 96}};
  std::uint64_t start = system.nowMs();
  TApplication application{system};
  TForm* form;
  Stripe* stripe;
  TTextFader* fader;
};

// The shift is done before the mask: 0x3264C8 with shift 8 gives 0x64, which is 100.
int channel(std::uint32_t rgb, int shift) { return int(rgb >> shift & 0xFF); }

}  // namespace

TEST_F(TextFaderTest, WaitsFiveMillisecondsThenFadesTheFirstLineInOverTheEmptyField) {
  advanceTo(kFirstTick - 1);
  EXPECT_EQ(fader->LineIndex(), -1);
  advanceTo(kFirstTick);
  EXPECT_EQ(fader->LineIndex(), 0);
  EXPECT_EQ(fader->PreviousIndex(), -1);
  EXPECT_EQ(fader->Share(), 4);
}

TEST_F(TextFaderTest, AFadeTakes25StepsOf4PercentThirtyMillisecondsApart) {
  EXPECT_EQ(fader->StepsPerFade(), kSteps);
  for (int k = 1; k <= kSteps; ++k) {
    // Step 2 is due at 35 ms with a share of 8; at 34 ms the share must still be 4.
    advanceTo(kFirstTick + (k - 1) * kFade);
    EXPECT_EQ(fader->Share(), 4 * k) << "step " << k;
    if (k < kSteps) {
      advance(kFade - 1);
      EXPECT_EQ(fader->Share(), 4 * k) << "just before step " << k + 1;
    }
  }
}

TEST_F(TextFaderTest, AFullyShownLineStaysFor1250MsThenTheNextFadesInOverIt) {
  // 5 + 24 × 30 = 725 ms, so the next line is due at 1975 and the check before it falls at 1974.
  int fullyShown = kFirstTick + (kSteps - 1) * kFade;
  advanceTo(fullyShown + kLineDelay - 1);
  EXPECT_EQ(fader->LineIndex(), 0);
  EXPECT_EQ(fader->Share(), 100);
  advance(1);
  EXPECT_EQ(fader->LineIndex(), 1);
  EXPECT_EQ(fader->PreviousIndex(), 0);
  EXPECT_EQ(fader->Share(), 4);
}

TEST_F(TextFaderTest, AfterTheLastLineTheFirstFadesInOverItWithoutEnd) {
  for (int round = 0; round < 2; ++round)
    for (int line = 0; line < 3; ++line) {
      advanceTo(kFirstTick + (round * 3 + line) * kLinePeriod);
      EXPECT_EQ(fader->LineIndex(), line) << "round " << round;
      // (line + 2) % 3 is the line before, wrapping round: 0 gives 2, 1 gives 0. Only the very
      // first line has none before it.
      EXPECT_EQ(fader->PreviousIndex(), round == 0 && line == 0 ? -1 : (line + 2) % 3) << "round " << round;
      EXPECT_EQ(fader->Share(), 4);
    }
  EXPECT_TRUE(fader->Active());
}

TEST_F(TextFaderTest, WithARepeatCountStopsAfterThatManyRoundsAndSaysSo) {
  fader->RepeatCount = 1;
  int completions = 0;
  fader->OnComplete = [&](TObject* sender) {
    EXPECT_EQ(sender, fader);
    ++completions;
  };
  // A second round would begin at 5 + 3 × 1970 = 5915 ms; the wait goes five seconds beyond.
  advanceTo(kFirstTick + 3 * kLinePeriod + 5000);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(fader->Active());
  EXPECT_EQ(fader->LineIndex(), 2);
  EXPECT_EQ(fader->Share(), 100);
}

TEST_F(TextFaderTest, BeforeItsFirstLineShowsWhatLiesBeneath) {
  // No time has passed since the start, so no line has begun. The two points lie in the field on
  // either side of x = 110.
  show();
  EXPECT_EQ(pixel(20, 20), ToPixel(kBackground));
  EXPECT_EQ(pixel(200, 20), ToPixel(kStripeColor));
}

TEST_F(TextFaderTest, DrawsItsLineOverWhatLiesBeneathWithoutAFill) {
  show();
  std::vector<std::uint32_t> empty = field();
  advanceTo(kFirstTick + (kSteps - 1) * kFade);
  std::vector<std::uint32_t> shown = field();
  EXPECT_GT(inkPixels(shown, empty), 20);
  // The upper corners are clear of the centred text, so they show form and stripe unless the fader
  // fills its field.
  EXPECT_EQ(pixel(fader->Left + 1, fader->Top + 1), ToPixel(kBackground));
  EXPECT_EQ(pixel(fader->Left + fader->Width - 2, fader->Top + 1), ToPixel(kStripeColor));
}

TEST_F(TextFaderTest, NotTransparentFillsTheFieldWithItsColour) {
  fader->Transparent = false;
  fader->Color = clWhite;
  fader->ParentColor = false;
  show();
  EXPECT_EQ(pixel(fader->Left + 1, fader->Top + 1), 0xFFFFFFu);
  EXPECT_EQ(pixel(fader->Left + fader->Width - 2, fader->Top + 1), 0xFFFFFFu);
}

TEST_F(TextFaderTest, AtStepKEachPixelIsTheNewLineAt4KPercentOverThePreviousImage) {
  show();
  advanceTo(kFirstTick + (kSteps - 1) * kFade);
  std::vector<std::uint32_t> previous = field();  // "Premier", fully shown
  std::map<int, std::vector<std::uint32_t>> steps;
  for (int k : {1, 5, 13, 24}) {
    // Line two begins at 1975 ms, so k = 5 is taken at 2095. The images are kept because the
    // comparison also needs the finished line, seen only at 2695.
    advanceTo(kFirstTick + kLinePeriod + (k - 1) * kFade);
    steps[k] = field();
  }
  advanceTo(kFirstTick + kLinePeriod + (kSteps - 1) * kFade);
  std::vector<std::uint32_t> next = field();  // "Deuxième", fully shown
  ASSERT_GT(inkPixels(next, previous), 20);
  for (auto& [k, image] : steps) {
    int worst = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
      for (int shift : {0, 8, 16}) {
        // At k = 5 the share is 20: a channel going from 200 to 0 should be 200 × 80 / 100 = 160.
        double expected = channel(previous[i], shift) * (100 - 4 * k) / 100.0 + channel(next[i], shift) * 4 * k / 100.0;
        // Adding 0.5 rounds the difference to the nearest whole, so 1.4 counts as 1 and passes
        // while 1.5 counts as 2 and fails.
        worst = std::max(worst, int(std::abs(channel(image[i], shift) - expected) + 0.5));
      }
    EXPECT_LE(worst, 1) << "step " << k;
  }
}

TEST_F(TextFaderTest, CentresItsLineInTheField) {
  fader->Lines.Assign({"Centré"});
  show();
  std::vector<std::uint32_t> empty = field();
  advanceTo(kFirstTick + (kSteps - 1) * kFade);
  std::vector<std::uint32_t> shown = field();
  // An empty box turned inside out: the first inked pixel replaces all four limits, and right
  // stays -1 if there is none.
  int w = fader->Width, left = w, right = -1, top = fader->Height, bottom = -1;
  for (int y = 0; y < fader->Height; ++y)
    for (int x = 0; x < w; ++x)
      if (shown[std::size_t(y * w + x)] != empty[std::size_t(y * w + x)]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  // Centred ink has limits that add up to w - 1, as 80 and 119 do in a width of 200. A tolerance
  // of 4 on the sum lets the centre be 2 pixels off.
  EXPECT_NEAR(left + right, w - 1, 4);
  EXPECT_NEAR(top + bottom, fader->Height - 1, 6);
}

TEST_F(TextFaderTest, BreaksALineWiderThanTheFieldAtWordBoundaries) {
  fader->SetBounds(10, 0, 200, 45);
  fader->Lines.Assign({"Une ligne bien trop longue pour tenir dans le champ"});
  show();
  std::vector<std::uint32_t> empty = field();
  advanceTo(kFirstTick + (kSteps - 1) * kFade);
  std::vector<std::uint32_t> shown = field();
  // Two rows of text with a blank band between them.
  std::vector<bool> inkRow;
  for (int y = 0; y < fader->Height; ++y) {
    bool ink = false;
    for (int x = 0; x < fader->Width; ++x) ink |= shown[std::size_t(y * fader->Width + x)] != empty[std::size_t(y * fader->Width + x)];
    inkRow.push_back(ink);
  }
  int bands = 0;
  // A band starts at an inked row with no ink just above: blank, ink, ink, blank, ink makes two.
  for (std::size_t y = 0; y < inkRow.size(); ++y) bands += inkRow[y] && (y == 0 || !inkRow[y - 1]);
  EXPECT_EQ(bands, 2);
}

TEST_F(TextFaderTest, WhileItsWindowIsHiddenMovesOnWithoutDrawing) {
  show();
  form->Hide();
  // Counted after Hide, so that only presents made while hidden can change it. The time that
  // follows, 2075 ms, is in the middle of the second fade.
  int paints = system.window(form->SystemWindow()->id())->presents;
  advanceTo(kFirstTick + kLinePeriod + 100);
  EXPECT_EQ(fader->LineIndex(), 1);
  EXPECT_EQ(system.window(form->SystemWindow()->id())->presents, paints);
  EXPECT_FALSE(form->NeedsPaint());
}

TEST_F(TextFaderTest, ShownAgainShowsWhereItsCycleHasGot) {
  show();
  form->Hide();
  advanceTo(kFirstTick + kLinePeriod + (kSteps - 1) * kFade);  // "Deuxième", fully shown
  show();
  std::vector<std::uint32_t> reshown = field();
  // 100 ms later the line is still in its delay, so an equal image means that the first one shown
  // was already up to date.
  advanceTo(kFirstTick + kLinePeriod + (kSteps - 1) * kFade + 100);
  EXPECT_EQ(field(), reshown);
  EXPECT_EQ(fader->LineIndex(), 1);
}

TEST_F(TextFaderTest, SwitchedOffStopsWhereItStands) {
  // 95 ms is the fourth step, hence the share of 16 that must remain.
  advanceTo(kFirstTick + 3 * kFade);
  fader->SetActive(false);
  advance(5000);
  EXPECT_EQ(fader->LineIndex(), 0);
  EXPECT_EQ(fader->Share(), 16);
}

TEST_F(TextFaderTest, HiddenItSleepsAndShownItWakesForEveryStep) {
  advanceTo(kFirstTick);
  EXPECT_EQ(application.TimerCount(), 0) << "a hidden fader keeps no timer";
  // 2035 ms is the third step of line two, hence 12. No timer ran on the way, so the position has
  // to come from the time elapsed, not from counted ticks.
  advanceTo(kFirstTick + kLinePeriod + 2 * kFade);
  show();
  EXPECT_EQ(fader->LineIndex(), 1);
  EXPECT_EQ(fader->Share(), 12);
  EXPECT_EQ(application.TimerCount(), 1);
  advance(kFade);
  EXPECT_EQ(fader->Share(), 16);
}
