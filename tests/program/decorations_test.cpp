// The main window's decorations: the gradient strips, the banner picture, the labels and the
// e-mail links, and the program's icon.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/components/gradpan.h"
#include "platform/vcl/form_reader.h"
#include "tests/program/support/program.h"

using components::TGradPan;
using testing_support::HeadlessProgram;

namespace {

// Packs a colour as 0xRRGGBB, the layout the pixel comparisons below use. Nothing is masked, so
// each argument must lie in 0 to 255; rgb(0, 64, 0) gives 0x004000.
constexpr std::uint32_t rgb(int r, int g, int b) { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b); }
int red(std::uint32_t p) { return int(p >> 16 & 0xFF); }
int green(std::uint32_t p) { return int(p >> 8 & 0xFF); }
int blue(std::uint32_t p) { return int(p & 0xFF); }

const std::uint32_t kWhite = rgb(255, 255, 255);
// The system colours pass through vcl::ToPixel because window pixels are compared as 0xRRGGBB
// values, not as VCL colour constants.
const std::uint32_t kButtonFace = vcl::ToPixel(vcl::clBtnFace);
const std::uint32_t kLight = vcl::ToPixel(vcl::cl3DLight);
const std::uint32_t kDarkShadow = vcl::ToPixel(vcl::cl3DDkShadow);
const std::uint32_t kShadow = vcl::ToPixel(vcl::clBtnShadow);

// The colour table from white to green, at the entries worth naming.
const std::uint32_t kEntry0 = rgb(255, 255, 255), kEntry1 = rgb(252, 253, 252), kEntry2 = rgb(249, 252, 249),
                    kEntry6 = rgb(239, 247, 239), kEntry7 = rgb(237, 246, 237), kEntry45 = rgb(140, 197, 140),
                    kEntry50 = rgb(127, 191, 127), kEntry98 = rgb(5, 130, 5), kEntry99 = rgb(2, 129, 2);

// The margin of 50 over both other channels rejects greys and black, where the channels are equal.
// Pure rgb(128, 0, 0) passes, since 128 > 50.
bool isMaroonInk(std::uint32_t p) { return red(p) > green(p) + 50 && red(p) > blue(p) + 50; }
// The link's dark green 0x004000 passes, since 64 > 25. A pale gradient entry such as (237, 246,
// 237) does not, since 246 is below 262.
bool isGreenInk(std::uint32_t p) { return green(p) > red(p) + 25 && green(p) > blue(p) + 25; }
// Accepts a mean channel value below 150, whatever the hue, so black, the dark green and maroon
// all pass. The darker gradient entries pass too, (2, 129, 2) for one, so search areas must stay
// clear of the strips.
bool isInk(std::uint32_t p) { return red(p) + green(p) + blue(p) < 3 * 150; }

// Both edges are pixel positions inside the box, so a centre is the midpoint of the first and last
// pixel. A rectangle given by x and w must therefore be compared through x + (w - 1) / 2.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left
  bool empty() const { return right < left; }
  double centreX() const { return (left + right) / 2.0; }
  double centreY() const { return (top + bottom) / 2.0; }
};

// The smallest box around the pixels of `area` that `ink` accepts.
template <class Ink>
Box inkBox(const HeadlessProgram& program, vcl::TRect area, Ink ink) {
  // The box starts inside out, so the first accepted pixel sets all four edges at once. For x =
  // 430 and w = 195 it starts with left 625 and right 429; if nothing is accepted it stays that
  // way and empty() is true.
  Box box{area.x + area.w, area.y + area.h, area.x - 1, area.y - 1};
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (ink(program.pixel(*Form1, x, y))) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

// Counts by adding the predicate's bool as 0 or 1, so `ink` must return bool and not a weight.
template <class Ink>
int inkCount(const HeadlessProgram& program, vcl::TRect area, Ink ink) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) count += ink(program.pixel(*Form1, x, y));
  return count;
}

// The longest run of accepted pixels on one row of `area`: an underline shows as one.
template <class Ink>
int longestRun(const HeadlessProgram& program, vcl::TRect area, Ink ink) {
  int longest = 0;
  // The run is declared in the inner loop, so it starts again at 0 on each row and cannot join the
  // end of one row to the start of the next.
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x, run = 0; x < area.x + area.w; ++x) {
      // A rejected pixel resets the run: accepted, accepted, rejected, accepted gives a longest
      // run of 2.
      run = ink(program.pixel(*Form1, x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return longest;
}

}  // namespace

// ---------------------------------------------------------------- the colour table

TEST(GradientTable, RunsFromTheStartColourTowardTheEndColourWithoutReachingIt) {
  struct Case { int entry; std::uint32_t expected; };
  // The expected values are start + (end - start) * entry / 100, cut to whole numbers. Entry 50
  // has red 255 - 127.5, giving 127, and green 255 - 63.5, giving 191. Entry 99 stops at (2, 129,
  // 2), just short of clGreen's (0, 128, 0).
  for (Case c : {Case{0, kEntry0}, Case{1, kEntry1}, Case{50, kEntry50}, Case{98, kEntry98}, Case{99, kEntry99}})
    EXPECT_EQ(vcl::ToPixel(TGradPan::TableColor(vcl::clWhite, vcl::clGreen, c.entry)), c.expected) << "entry " << c.entry;
}

// Bands 0 to 49 are expected to take entry 2 * band + 1 and bands 50 to 99 entry 2 * (99 - band).
// Band 49 gives 99 and band 50 gives 98, so the two halves meet in the middle without a visible
// jump, and band 99 ends on the start colour.
TEST(GradientTable, BandsTakeTheOddEntriesOutAndTheEvenEntriesBack) {
  struct Case { int band, entry; };
  for (Case c : {Case{0, 1}, Case{1, 3}, Case{49, 99}, Case{50, 98}, Case{98, 2}, Case{99, 0}})
    EXPECT_EQ(TGradPan::EntryOfBand(c.band), c.entry) << "band " << c.band;
}

// ---------------------------------------------------------------- the strips on the window

TEST(GradientStrips, ShowTheTableWhereItsBandsFall) {
  // Form1 is touched after a HeadlessProgram has been constructed, here and in the other tests
  // that use it, so keep this declaration first.
  HeadlessProgram program;
  struct Case { const char* where; int x, y; std::uint32_t expected; };
  // The points sit on the first and last pixels of bands, so a shift of one pixel shows. The
  // banner is wider than the window: x = 0 already shows entry 7, which is band 3, and x = 791
  // shows entry 6, which is band 96.
  const Case cases[] = {
      // The banner, above its picture: nearly white at both window edges, green in the middle.
      {"banner, left edge", 0, 2, kEntry7},
      {"banner, band 49", 389, 2, kEntry99},
      {"banner, band 49 end", 397, 2, kEntry99},
      {"banner, band 50", 398, 2, kEntry98},
      {"banner, band 74", 605, 2, kEntry50},
      {"banner, right edge", 791, 2, kEntry6},
      {"banner, last gradient row", 395, 94, kEntry99},
      // The thin strip, whose whole pattern but the cut-off end shows.
      {"thin strip, band 0", 1, 496, kEntry1},
      {"thin strip, band 0 end", 8, 496, kEntry1},
      {"thin strip, band 49", 390, 496, kEntry99},
      {"thin strip, band 50", 398, 496, kEntry98},
      {"thin strip, band 74", 588, 496, kEntry50},
      {"thin strip, band 99", 786, 496, kEntry0},
      {"thin strip, band 99 end", 789, 499, kEntry0},
      // The vertical strip, in horizontal bands: white at the top, green half-way down.
      {"vertical strip, band 0", 700, 110, kEntry1},
      {"vertical strip, band 49", 700, 278, kEntry99},
      {"vertical strip, band 49 end", 716 - 2, 281, kEntry99},
      {"vertical strip, band 98", 700, 448, kEntry2},
  };
  for (const Case& c : cases) EXPECT_EQ(program.pixel(*Form1, c.x, c.y), c.expected) << c.where;
}

// The sunken edge is two pixels thick: shadow then dark shadow on the top and left, light then
// white on the bottom and right. It covers the pattern instead of squeezing it, so the thin
// strip's band 99, begun at x = 786, stops after 789, and the vertical strip ends with band 98.
TEST(GradientStrips, CutOffTheEndOfThePatternUnderTheSunkenEdge) {
  HeadlessProgram program;
  struct Case { const char* where; int x, y; std::uint32_t expected; };
  const Case cases[] = {
      {"banner, inner edge at the bottom", 395, 95, kLight},
      {"banner, outer edge at the bottom", 395, 96, kWhite},
      {"under the banner", 395, 97, kButtonFace},
      {"thin strip, outer edge on top", 400, 492, kShadow},
      {"thin strip, inner edge on top", 400, 493, kDarkShadow},
      {"thin strip, inner edge on the left", 0, 496, kDarkShadow},
      {"thin strip, where band 99 would go on", 790, 496, kLight},
      {"thin strip, outer edge on the right", 791, 496, kWhite},
      {"thin strip, inner edge below", 400, 500, kLight},
      {"thin strip, outer edge below", 400, 501, kWhite},
      {"vertical strip, where band 99 would be", 700, 449, kLight},
      {"vertical strip, outer edge below", 700, 450, kWhite},
      {"vertical strip, inner edge on the left", 693, 200, kDarkShadow},
  };
  for (const Case& c : cases) EXPECT_EQ(program.pixel(*Form1, c.x, c.y), c.expected) << c.where;
}

TEST(GradientStrips, HaveTheInnerAreaAsTheirChildrensClientArea) {
  HeadlessProgram program;
  // The origin (2, 2) is the thickness of the edge; children are placed from there and not from
  // the panel's outer corner.
  EXPECT_EQ(Form1->GradPan1->ClientRect(), (vcl::TRect{2, 2, 845, 101}));
  // The picture covers rows 4 to 92 of the form, which leaves row 2 as bare gradient. The
  // transparency test below reads its reference colours from that row.
  EXPECT_EQ(Form1->Image1->FormRect(), (vcl::TRect{163, 4, 465, 89}));
}

// ---------------------------------------------------------------- the banner picture

TEST(BannerPicture, IsA465By89BitmapOfGreenLettersOnBlack) {
  HeadlessProgram program;
  const vcl::TBitmap* bitmap = Form1->Image1->Picture.Bitmap();
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 465);
  EXPECT_EQ(bitmap->Height(), 89);
  EXPECT_EQ(bitmap->Pixel(0, 88), 0u) << "the bottom-left pixel, the transparent colour, is black";
  int black = 0, darkGreen = 0, other = 0;
  for (int y = 0; y < 89; ++y)
    for (int x = 0; x < 465; ++x) {
      std::uint32_t p = bitmap->Pixel(x, y);
      // A pixel can also fall into none of the three counters: a green of 90 or more is accepted
      // without being counted. A near-black such as rgb(0, 20, 0) misses isGreenInk's margin of 25
      // and would count as other.
      if (p == 0) ++black;
      else if (isGreenInk(p) && green(p) < 90) ++darkGreen;
      else if (!isGreenInk(p)) ++other;
    }
  EXPECT_GT(black, 465 * 89 / 2);
  EXPECT_GT(darkGreen, 100) << "the letters' shading";
  EXPECT_EQ(other, 0) << "every letter pixel is a green";
}

TEST(BannerPicture, LeavesOutItsBlackAndDrawsEveryOtherColourOverTheGradient) {
  HeadlessProgram program;
  const vcl::TBitmap& bitmap = *Form1->Image1->Picture.Bitmap();
  int drawn = 0, leftOut = 0, wrong = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      std::uint32_t picture = bitmap.Pixel(x, y);
      // The banner's bands are vertical, so a column has one gradient colour over its whole height
      // and a single row can stand for what lies behind the picture.
      std::uint32_t gradient = program.pixel(*Form1, 163 + x, 2);  // the same band, above the picture
      std::uint32_t shown = program.pixel(*Form1, 163 + x, 4 + y);
      // Black picture pixels must show the gradient and the others must show themselves. The two
      // counters prove that both kinds occurred, while `wrong` below catches each pixel that
      // breaks its rule.
      if (picture == 0) leftOut += shown == gradient;
      else drawn += shown == picture;
      wrong += shown != (picture == 0 ? gradient : picture);
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(drawn, 0);
  EXPECT_GT(leftOut, 0);
  // Point (165, 6) is picture pixel (2, 2). Entry 45 belongs to band 22, since 2 * 22 + 1 = 45.
  EXPECT_EQ(program.pixel(*Form1, 165, 6), kEntry45) << "the gradient through the picture's black";
}

// ---------------------------------------------------------------- no mouse input

TEST(Decorations, TakeNoMouseInputAndShowTheArrow) {
  HeadlessProgram program;
  struct Case { const char* where; int x, y; };
  const Case cases[] = {
      {"banner", 50, 50},
      {"banner picture, on a letter", 0, 0},  // replaced below by a letter pixel
      {"banner picture, on its black", 165, 6},
      {"thin strip", 400, 496},
      {"thin strip, on its edge", 400, 501},
      {"vertical strip", 704, 150},
  };
  // The table is constant, so it is copied to let the second point be replaced once a letter pixel
  // is known.
  std::vector<Case> points(std::begin(cases), std::end(cases));
  const vcl::TBitmap& bitmap = *Form1->Image1->Picture.Bitmap();
  // Scans the picture's middle row for its first pixel that is not black. Storing 163 + x makes
  // the point's x non-zero, which ends the loop; if the row were all black, x would stay 0 and the
  // assertion below would stop the test.
  for (int x = 0; x < bitmap.Width() && points[1].x == 0; ++x)
    if (bitmap.Pixel(x, 44) != 0) points[1] = {"banner picture, on a letter", 163 + x, 4 + 44};
  ASSERT_NE(points[1].x, 0);

  auto [linkX, linkY] = HeadlessProgram::centre(*Form1->AsUrlLabel1);
  vcl::TWinControl* focused = Form1->ActiveControl();
  for (const Case& c : points) {
    EXPECT_EQ(Form1->ControlAtPoint(c.x, c.y), nullptr) << c.where;
    // The pointer visits the link before each point so that the cursor is a hand first. Without
    // this, an arrow left over from the previous point would pass the check unnoticed.
    program.move(*Form1, linkX, linkY);
    ASSERT_EQ(program.window(*Form1).cursor, sys::Cursor::Hand);
    program.move(*Form1, c.x, c.y);
    EXPECT_EQ(program.window(*Form1).cursor, sys::Cursor::Arrow) << c.where;
    EXPECT_EQ(Form1->Hovered(), nullptr) << c.where;
    program.press(*Form1, c.x, c.y);
    // Capture is checked between press and release, while the button is still down; after the
    // release a null capture would prove nothing.
    EXPECT_EQ(Form1->Capture(), nullptr) << c.where;
    program.release(*Form1, c.x, c.y);
    program.click(*Form1, c.x, c.y, sys::MouseButton::Right);
    EXPECT_EQ(Form1->ActiveControl(), focused) << c.where;
  }
  // The pointer crossed the link once for each point but did not click there, so no address may
  // have been opened.
  EXPECT_TRUE(program.system.openedUrls.empty());
}

// ---------------------------------------------------------------- the labels

TEST(Labels, DrawTheirTextsInTheirBoxesAsAligned) {
  HeadlessProgram program;
  struct Case { const char* name; vcl::TControl* label; bool centredVertically; vcl::TRect search; };
  // The search areas are narrower than the boxes where two labels overlap. Label1 covers rows 508
  // to 532 and the link starts at row 528, so Label1 is searched up to row 527 and the link from
  // row 531.
  const Case cases[] = {
      {"BlinkLabel1", Form1->BlinkLabel1, false, {430, 456, 195, 22}},
      {"Label3", Form1->Label3, true, {636, 456, 139, 25}},
      {"Label1", Form1->Label1, false, {139, 508, 513, 20}},  // above the link it overlaps
      {"AsUrlLabel1", Form1->AsUrlLabel1, true, {273, 531, 245, 22}},  // below Label1
  };
  for (const Case& c : cases) {
    vcl::TRect box = c.label->FormRect();
    Box ink = inkBox(program, c.search, isInk);
    ASSERT_FALSE(ink.empty()) << c.name;
    // For BlinkLabel1 the expected centre is 430 + 194 / 2 = 527. The tolerance leaves room for
    // uneven space around the first and last letters.
    EXPECT_NEAR(ink.centreX(), box.x + (box.w - 1) / 2.0, 2.0) << c.name << " is centred";
    if (c.centredVertically) EXPECT_NEAR(ink.centreY(), box.y + (box.h - 1) / 2.0, 3.0) << c.name;
    else EXPECT_LE(ink.top - box.y, 6) << c.name << " is at the top";
  }
  EXPECT_EQ(Form1->BlinkLabel1->FormRect(), (vcl::TRect{430, 456, 195, 22}));
  EXPECT_EQ(Form1->Label3->FormRect(), (vcl::TRect{636, 456, 139, 25}));
  EXPECT_EQ(Form1->Label1->FormRect(), (vcl::TRect{139, 508, 513, 25}));
  EXPECT_EQ(Form1->AsUrlLabel1->FormRect(), (vcl::TRect{273, 528, 245, 25}));
}

// The colour of a label's fullest ink: its font's colour, whatever its text.
std::uint32_t FullestInk(const HeadlessProgram& program, vcl::TRect area) {
  // Starting from the button face means that an area without darker pixels returns the background
  // colour, which then fails the comparison with the font's colour.
  std::uint32_t fullest = kButtonFace;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      std::uint32_t p = program.pixel(*Form1, x, y);
      // Smoothed letter edges are mixtures with the lighter background, so the smallest channel
      // sum belongs to a fully covered pixel.
      if (red(p) + green(p) + blue(p) < red(fullest) + green(fullest) + blue(fullest)) fullest = p;
    }
  return fullest;
}

// The link's area starts at row 533, the first row below Label1's box. A single black pixel of
// Label1, with sum 0, would otherwise win over the link's dark green, with sum 64.
TEST(Labels, DrawTheirTextsInTheirFontsColours) {
  HeadlessProgram program;
  struct Case { const char* name; vcl::TRect search; std::uint32_t ink; };
  const Case cases[] = {
      {"BlinkLabel1", {430, 456, 195, 22}, 0x000000},
      {"Label3", {636, 456, 139, 25}, 0x004000},
      {"Label1", {139, 508, 513, 20}, 0x000000},
      {"AsUrlLabel1", {273, 533, 245, 20}, 0x004000},
  };
  for (const Case& c : cases) EXPECT_EQ(FullestInk(program, c.search), c.ink) << c.name;
}

TEST(Labels, AreTransparentOverTheButtonFace) {
  HeadlessProgram program;
  // The casts give the braced list one element type, which the loop needs; the two outer labels
  // are of classes derived from TLabel.
  for (vcl::TLabel* label : {static_cast<vcl::TLabel*>(Form1->BlinkLabel1), Form1->Label3, Form1->Label1,
                             static_cast<vcl::TLabel*>(Form1->AsUrlLabel1)}) {
    EXPECT_TRUE(label->Transparent) << label->Name;
    EXPECT_FALSE(label->AutoSize()) << label->Name;
    vcl::TRect box = label->FormRect();
    // The top-left corner of each box holds no ink, so the form's own colour must show there.
    EXPECT_EQ(program.pixel(*Form1, box.x, box.y), kButtonFace) << label->Name;
  }
}

TEST(Labels, ThromboseVeineuseNeverBlinks) {
  HeadlessProgram program;
  vcl::TRect box = Form1->BlinkLabel1->FormRect();
  int before = inkCount(program, box, isInk);
  ASSERT_GT(before, 0);
  EXPECT_FALSE(Form1->BlinkLabel1->Blink());
  EXPECT_EQ(Form1->BlinkLabel1->BlinkInterval, 1000);
  // Six steps of 500 ms cover three full intervals of 1000 ms and also look between them, so a
  // label that blinked would be caught while its text was hidden.
  for (int step = 0; step < 6; ++step) {
    program.advance(500);
    EXPECT_EQ(inkCount(program, box, isInk), before) << "after " << (step + 1) * 500 << " ms";
  }
}

TEST(Labels, WithAutoSizeTakeTheirTextsSizeAndWithoutItClipTheirText) {
  HeadlessProgram program;
  // Both labels have no owner and live on the stack. They are declared after the program, so they
  // are destroyed before it.
  vcl::TLabel sized(nullptr), fixed(nullptr);
  for (vcl::TLabel* label : {&sized, &fixed}) {
    label->SetParent(Form1);
    label->Font.Name = "Arial";
    label->Font.Height = -19;
    label->Font.Color = vcl::clBlack;
    label->ParentFont = false;
  }
  // The 5 by 5 size is deliberately not the text's size, so the equality below can hold only if
  // setting the caption resized the label. AutoSize is not set here because it is on by default.
  sized.SetBounds(620, 110, 5, 5);
  sized.SetCaption("E mail :");
  vcl::TCanvas measure;
  vcl::TSize text = measure.TextExtent("E mail :", sized.Font);
  EXPECT_EQ(sized.Width, text.cx);
  EXPECT_EQ(sized.Height, text.cy);

  // AutoSize goes off before the bounds and the caption are set; otherwise the long caption would
  // widen the box and there would be nothing to clip.
  fixed.SetAutoSize(false);
  fixed.SetBounds(620, 150, 40, 22);
  fixed.SetCaption("Un texte bien plus large que sa boîte");
  program.process();
  EXPECT_EQ(fixed.Width, 40);
  EXPECT_GT(inkCount(program, {620, 150, 40, 22}, isInk), 0);
  // The area starts at x = 660, the first column after the box, which ends at 620 + 40 - 1 = 659.
  EXPECT_EQ(inkCount(program, {660, 150, 30, 22}, isInk), 0) << "nothing beyond the box";
}

// ---------------------------------------------------------------- the e-mail link

TEST(EmailLink, TurnsMaroonAndUnderlinedUnderThePointerAndBackAfter) {
  HeadlessProgram program;
  components::TAsUrlLabel& link = *Form1->AsUrlLabel1;
  vcl::TRect box = link.FormRect();
  // The resting text is measured with isInk and the hovered text with isMaroonInk, because the
  // colour changes; the two boxes then show that the letters stayed in place.
  Box normal = inkBox(program, box, isInk);
  EXPECT_GT(inkCount(program, box, isGreenInk), 0);
  EXPECT_EQ(inkCount(program, box, isMaroonInk), 0);

  auto [x, y] = HeadlessProgram::centre(link);
  program.move(*Form1, x, y);
  EXPECT_TRUE(link.Hovered());
  EXPECT_EQ(program.window(*Form1).cursor, sys::Cursor::Hand);
  EXPECT_GT(inkCount(program, box, isMaroonInk), 0);
  EXPECT_EQ(inkCount(program, box, isGreenInk), 0);
  Box hovered = inkBox(program, box, isMaroonInk);
  EXPECT_NEAR(hovered.left, normal.left, 1) << "same place";
  EXPECT_NEAR(hovered.right, normal.right, 3) << "the underline may run a little past the last letter";
  // Letters have gaps between them, so a single row with an unbroken run of nine tenths of the
  // text's width must be an underline. For a text spanning 200 pixels the run must reach 180.
  EXPECT_GE(longestRun(program, box, isMaroonInk), (normal.right - normal.left) * 9 / 10) << "underlined";
  EXPECT_EQ(link.Caption, "tromalix@example.org");
  EXPECT_EQ(link.FormRect(), box);

  // This point lies on the bare form, so the move takes the pointer off the link without entering
  // another control.
  program.move(*Form1, 60, 300);
  EXPECT_FALSE(link.Hovered());
  EXPECT_EQ(program.window(*Form1).cursor, sys::Cursor::Arrow);
  EXPECT_GT(inkCount(program, box, isGreenInk), 0);
  EXPECT_EQ(inkCount(program, box, isMaroonInk), 0);
  // 16384 is 0x4000, a green of 64. Hovering must leave the font property itself unchanged, not
  // merely restore the look.
  EXPECT_EQ(link.Font.Color, 16384);
  EXPECT_EQ(link.Caption, "tromalix@example.org");
}

TEST(EmailLink, RepaintsAtOnceWhenThePointerArrives) {
  HeadlessProgram program;
  vcl::TRect box = Form1->AsUrlLabel1->FormRect();
  // Calling the handler directly bypasses the message loop, so the maroon pixels must come from
  // the handler itself and not from a later paint.
  Form1->AsUrlLabel1->MouseEnter();  // no loop runs between the arrival and the pixels
  EXPECT_GT(inkCount(program, box, isMaroonInk), 0);
  Form1->AsUrlLabel1->MouseLeave();
  EXPECT_EQ(inkCount(program, box, isMaroonInk), 0);
}

TEST(EmailLink, LeftClickRaisesItsClickThenOpensTheAddressOnce) {
  HeadlessProgram program;
  // Records how many addresses were already open each time the click is raised. The single value 0
  // shows that OnClick ran once and ran first; the opposite order would record 1.
  std::vector<std::size_t> openedAtClick;
  Form1->AsUrlLabel1->OnClick = [&](vcl::TObject*) { openedAtClick.push_back(program.system.openedUrls.size()); };
  program.click(*Form1->AsUrlLabel1);
  EXPECT_EQ(program.system.openedUrls, std::vector<std::string>{"mailto:tromalix@example.org"});
  EXPECT_EQ(openedAtClick, std::vector<std::size_t>{0});
}

TEST(EmailLink, OpensNothingOnARightClickOrAPressLeftElsewhere) {
  HeadlessProgram program;
  auto [x, y] = HeadlessProgram::centre(*Form1->AsUrlLabel1);
  program.click(*Form1, x, y, sys::MouseButton::Right);
  program.press(*Form1, x, y);
  // The press begins on the link but the release falls at row 300, well above it, so the pair does
  // not make a click.
  program.release(*Form1, x, 300);
  program.click(*Form1, x, y, sys::MouseButton::Middle);
  EXPECT_TRUE(program.system.openedUrls.empty());
}

// A double click contains two presses, so a link that acted on each of them would open the address
// twice.
TEST(EmailLink, ADoubleClickOpensTheAddressOnce) {
  HeadlessProgram program;
  auto [x, y] = HeadlessProgram::centre(*Form1->AsUrlLabel1);
  program.doubleClick(*Form1, x, y);
  EXPECT_EQ(program.system.openedUrls.size(), 1u);
}

TEST(EmailLink, OpensItsAddressWithoutSurroundingBlanks) {
  HeadlessProgram program;
  // The address is replaced while the program runs, so the click must read the current Url, and
  // both spaces and the tab must be trimmed from its ends.
  Form1->AsUrlLabel1->Url = "  \tmailto:quelqu.un@example.org  ";
  program.click(*Form1->AsUrlLabel1);
  EXPECT_EQ(program.system.openedUrls, std::vector<std::string>{"mailto:quelqu.un@example.org"});
}

TEST(EmailLink, TheSecondOneLiesBelowTheClientAreaOutOfReach) {
  HeadlessProgram program;
  components::TAsUrlLabel& hidden = *Form1->AsUrlLabel2;
  EXPECT_GE(hidden.FormRect().y, Form1->ClientHeight());
  EXPECT_EQ(hidden.Url, "mailto:" + hidden.Caption);
  EXPECT_EQ(hidden.HoverCaption, hidden.Caption);
  // Sweeps the lowest visible row in steps of 7 pixels, which would meet any label at least 7
  // pixels wide that reached into the client area.
  for (int x = 0; x < Form1->ClientWidth(); x += 7) {
    program.move(*Form1, x, Form1->ClientHeight() - 1);
    EXPECT_FALSE(hidden.Hovered());
  }
}

// ---------------------------------------------------------------- stored pictures

namespace {

// An uncompressed 8-bit bitmap file of 3 by 2 pixels: palette 0 red, 1 green, 2 blue; the bottom
// row (stored first) is red, green, blue; the top row blue, blue, red.
std::vector<std::uint8_t> tinyBitmap() {
  // The pixel data starts at 54 + 12: 54 bytes of headers, then three palette entries of four
  // bytes.
  std::vector<std::uint8_t> b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54 + 12, 0, 0, 0,
                                 40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0,
                                 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  for (std::uint8_t c : {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}) b.push_back(c);  // blue, green, red, 0
  // Each row is padded to a multiple of four bytes, so the three indexes 0, 1, 2 are followed by a
  // filler 0, and so are 2, 2, 0.
  for (std::uint8_t c : {0, 1, 2, 0, 2, 2, 0, 0}) b.push_back(c);
  // The whole file is 54 + 12 + 8 = 74 bytes, which fits the low byte of the size field; a picture
  // that made it longer than 255 would need the next byte as well.
  b[2] = std::uint8_t(b.size());
  return b;
}

// Writes the lowest byte first: 74 becomes 4A 00 00 00.
void putLength(std::vector<std::uint8_t>& out, std::uint32_t n) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(n >> shift));
}

// Builds the stored form of a picture: one byte for the name's length, the name, a four-byte data
// length, then the data. With the 11 letters of TGIFGraphic the length sits at offsets 12 to 15
// and the bitmap starts at 16. A name must stay within 255 characters.
std::vector<std::uint8_t> stored(const std::string& className, const std::vector<std::uint8_t>& bitmap) {
  std::vector<std::uint8_t> out;
  out.push_back(std::uint8_t(className.size()));
  for (char c : className) out.push_back(std::uint8_t(c));
  putLength(out, std::uint32_t(bitmap.size()));
  out.insert(out.end(), bitmap.begin(), bitmap.end());
  return out;
}

// Writes two digits a byte, high half first, so 0x4A becomes "4A"; an empty vector gives an empty
// string.
std::string hex(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Picture.Data must stay on the third line of this text, because the malformed-data test looks for
// "ligne 3" in the message.
std::string imageDefinition(const std::vector<std::uint8_t>& data) {
  return "object Essai: TForm\n"
         "  object Image1: TImage\n"
         "    Picture.Data = {" + hex(data) + "}\n"
         "  end\n"
         "end\n";
}

}  // namespace

TEST(StoredPicture, ReadsATGIFGraphicAsAPlainBitmap) {
  vcl::TForm form(nullptr);
  vcl::ReadFormDefinition(form, "ESSAI", "TForm", imageDefinition(stored("TGIFGraphic", tinyBitmap())));
  // The cast gives null both when the component is missing and when it has another type, and the
  // assertion below stops the test in either case.
  auto* image = dynamic_cast<vcl::TImage*>(form.FindComponent("Image1"));
  ASSERT_NE(image, nullptr);
  const vcl::TBitmap* bitmap = image->Picture.Bitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  const std::uint32_t r = rgb(255, 0, 0), g = rgb(0, 255, 0), b = rgb(0, 0, 255);
  // The pixels are read top row first, while the file stores the bottom row first, so this also
  // checks that the rows are turned the right way up.
  EXPECT_EQ((std::vector<std::uint32_t>{bitmap->Pixel(0, 0), bitmap->Pixel(1, 0), bitmap->Pixel(2, 0),
                                        bitmap->Pixel(0, 1), bitmap->Pixel(1, 1), bitmap->Pixel(2, 1)}),
            (std::vector<std::uint32_t>{b, b, r, r, g, b}));
}

TEST(StoredPicture, TransparentLeavesOutTheColourOfTheBottomLeftPixel) {
  HeadlessProgram program;
  vcl::TImage image(nullptr);
  image.SetParent(Form1);
  // The 10 by 10 bounds differ from the picture, so the 3 by 2 size checked below must come from
  // AutoSize.
  image.SetBounds(620, 120, 10, 10);
  image.LoadPicture(stored("TGIFGraphic", tinyBitmap()));
  image.SetAutoSize(true);
  image.Transparent = true;
  program.process();
  EXPECT_EQ(image.Width, 3);
  EXPECT_EQ(image.Height, 2);
  const std::uint32_t g = rgb(0, 255, 0), b = rgb(0, 0, 255);
  // Red occurs twice, at the bottom left and at the top right, and both places show the button
  // face: transparency follows the colour, not the position.
  EXPECT_EQ((std::vector<std::uint32_t>{program.pixel(*Form1, 620, 120), program.pixel(*Form1, 621, 120),
                                        program.pixel(*Form1, 622, 120), program.pixel(*Form1, 620, 121),
                                        program.pixel(*Form1, 621, 121), program.pixel(*Form1, 622, 121)}),
            (std::vector<std::uint32_t>{b, b, kButtonFace, kButtonFace, g, b}))
      << "red, the bottom-left colour, is left out";
}

TEST(StoredPicture, MalformedDataFailsWithAClearReadError) {
  std::vector<std::uint8_t> bitmap = tinyBitmap();
  // Cuts 5 of the 8 pixel bytes but leaves headers and palette whole. stored() then writes the
  // shortened length, so the length check passes and the failure comes from the missing rows.
  std::vector<std::uint8_t> truncatedRows(bitmap.begin(), bitmap.end() - 5);
  std::vector<std::uint8_t> notABitmap(bitmap.size(), 'x');
  std::vector<std::uint8_t> huge = bitmap;
  // Offset 18 holds the width, lowest byte first: 0xA0 + 0x86 * 256 + 0x01 * 65536 = 160 + 34304 +
  // 65536 = 100000.
  huge[18] = 0xA0, huge[19] = 0x86, huge[20] = 0x01;  // 100000 pixels wide
  std::vector<std::uint8_t> compressed = bitmap;
  compressed[30] = 1;  // run-length encoded
  std::vector<std::uint8_t> longer = stored("TGIFGraphic", bitmap);
  // Offset 12 is the low byte of the stored length, after one count byte and 11 letters, so 74
  // becomes 75 while the data stays at 74 bytes.
  longer[12] += 1;  // one byte more announced than present
  std::vector<std::uint8_t> shorter = stored("TGIFGraphic", bitmap);
  shorter.push_back(0);

  struct Case { const char* what; std::vector<std::uint8_t> data; const char* message; };
  const Case cases[] = {
      {"no data", {}, "nom de classe"},
      {"a cut class name", {11, 'T', 'G', 'I'}, "nom de classe"},
      {"an unknown picture class", stored("TJPEGImage", bitmap), "classe d'image inconnue 'TJPEGImage'"},
      {"no length", {11, 'T', 'G', 'I', 'F', 'G', 'r', 'a', 'p', 'h', 'i', 'c', 1, 0}, "longueur"},
      {"a length beyond the data", longer, "longueur"},
      {"data beyond the length", shorter, "longueur"},
      {"not a bitmap", stored("TGIFGraphic", notABitmap), "pas un fichier bitmap"},
      {"rows missing", stored("TGIFGraphic", truncatedRows), "bitmap tronqué"},
      {"absurd dimensions", stored("TGIFGraphic", huge), "dimensions"},
      {"a compressed bitmap", stored("TGIFGraphic", compressed), "non pris en charge"},
  };
  for (const Case& c : cases) {
    // Each case reads into a fresh form, so nothing left by a failed read can affect the next one.
    vcl::TForm form(nullptr);
    try {
      vcl::ReadFormDefinition(form, "ESSAI", "TForm", imageDefinition(c.data));
      // Reached when the read did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.what << ": read without error";
    } catch (const vcl::EReadError& error) {
      std::string message = error.what();
      // Each message must name the definition and line, the property, and the particular cause, so
      // that one error cannot pass for another.
      EXPECT_NE(message.find("ESSAI, ligne 3"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find("Picture.Data"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

// Each definition sets one property to True on an otherwise bare component, so the refusal can be
// traced to that setting.
TEST(StoredSettings, ABlinkingLabelOrAMoveablePanelIsRefused) {
  for (const char* definition : {"object Essai: TForm\n  object L: TBlinkLabel\n    Blink = True\n  end\nend\n",
                                 "object Essai: TForm\n  object G: TGradPan\n    Moveable = True\n  end\nend\n"}) {
    vcl::TForm form(nullptr);
    EXPECT_THROW(vcl::ReadFormDefinition(form, "ESSAI", "TForm", definition), vcl::EReadError) << definition;
  }
}
