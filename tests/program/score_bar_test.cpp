// The look of the score bar read back from the window's pixels, each setting of the main window's
// chart checked by what it shows.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/chart/bar_series.h"
#include "platform/chart/chart.h"
#include "tests/program/support/program.h"
#include "tests/support/reference.h"
#include "tests/program/support/scores.h"

using namespace chart;
using testing_support::HeadlessProgram;

namespace {

// Pixels hold red in the highest of their three bytes, the reverse of a TColor: the mark's fill is
// 0xFFFFB7 here and 0xB7FFFF where it is given as a TColor.
constexpr std::uint32_t kOrange = 0xFF8000, kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080,
                        kMarkFill = 0xFFFFB7;

}  // namespace

// ---------------------------------------------------------------- the look

namespace {

// A span of pixel rows counted downwards. A negative first means that no row matched.
struct Rows {
  int first = -1, last = -1;  // inclusive
  int count() const { return last - first + 1; }
};

// Takes in the whole gradient from FF8000 to FFFFFF: red stays full while green runs from 0x80 up.
// The mark's fill would pass the same test and is taken out by name. White passes, so the arrow's
// white line counts as bar in any column it crosses.
bool IsBar(std::uint32_t p) { return (p >> 16) == 0xFF && p != kMarkFill && ((p >> 8) & 0xFF) >= 0x80; }

// The score bar read back from the chart, in chart coordinates.
class ChartPicture {
 public:
  // Keeps a reference and the chart's rectangle but no pixels: each read goes to the window as it
  // is now, so a picture built before a repaint shows the new contents. The program must outlive
  // it.
  explicit ChartPicture(const HeadlessProgram& program) : program_(program), area_(Form1->Chart1->FormRect()) {}

  std::uint32_t at(int x, int y) const { return program_.pixel(*Form1, area_.x + x, area_.y + y); }
  int width() const { return area_.w; }
  int height() const { return area_.h; }

  // The rows of the bar, top face included, in a column well inside it.
  Rows barRows() const { return rowsWhere(barColumn(), IsBar); }
  // Kept off the middle, where the arrow's white line would count as bar and the frame of the
  // mark's box would look like the black axis line.
  int barColumn() const { return width() / 2 - 20; }

  // Gives the first and last matching rows; rows between them that do not match, such as the gaps
  // of a dotted line, are still inside the span.
  Rows rowsWhere(int x, bool (*match)(std::uint32_t)) const {
    Rows rows;
    for (int y = 0; y < height(); ++y)
      if (match(at(x, y))) {
        if (rows.first < 0) rows.first = y;
        rows.last = y;
      }
    return rows;
  }

  // The columns of one row that hold a colour.
  std::vector<int> columnsOf(int y, std::uint32_t colour) const {
    // Filled from left to right, so callers can take front as the leftmost column; it is empty
    // when the colour is missing.
    std::vector<int> columns;
    for (int x = 0; x < width(); ++x)
      if (at(x, y) == colour) columns.push_back(x);
    return columns;
  }

  // Rows with a value-axis tick: pure grey left of the bar.
  std::vector<int> tickRows() const {
    std::vector<int> rows;
    // The bar's left edge, taken in its middle row, ends the search: the grey grid line behind the
    // bar lies further right. A bar must be visible, since front needs at least one column.
    int barLeft = columnsWhereBar(barRows().first + barRows().count() / 2).front();
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < barLeft; ++x)
        if (at(x, y) == kGrey) {
          // A tick is several pixels wide; leaving the inner loop enters its row once.
          rows.push_back(y);
          break;
        }
    return rows;
  }

  std::vector<int> columnsWhereBar(int y) const {
    std::vector<int> columns;
    for (int x = 0; x < width(); ++x)
      if (IsBar(at(x, y))) columns.push_back(x);
    return columns;
  }

  // The first black row under the bar: the bottom axis line.
  int axisLine() const {
    // The search starts under the bar's last row and gives -1 when it meets no black.
    for (int y = barRows().last + 1; y < height(); ++y)
      if (at(barColumn(), y) == kBlack) return y;
    return -1;
  }

 private:
  const HeadlessProgram& program_;
  sys::Rect area_;
};

// Earlier criteria are cleared first, so scores can be shown one after another in one program. The
// messages are processed last, so that the window is repainted before a test reads its pixels.
void ShowScore(HeadlessProgram& program, int score) {
  testing_support::Reset(*Form1);
  testing_support::CheckCriteriaFor(*Form1, score);
  testing_support::Validate(*Form1);
  program.process();
}

// The mark: its box's fill and frame, found under or over the bar's centre line.
struct Mark {
  int arrowColumn, arrowFirst, arrowLast;  // rows of the white line, inclusive
  vcl::TRect box;                          // frame included
};

// Starts in the row next to the bar and follows the white line away from it to the box's frame,
// then measures the frame. Gives nothing when that row does not hold exactly one white pixel or
// the line does not end on black.
std::optional<Mark> FindMark(const ChartPicture& picture, bool below) {
  Rows bar = picture.barRows();
  int start = below ? bar.last + 1 : bar.first - 1;
  std::vector<int> white = picture.columnsOf(start, kWhite);
  if (white.size() != 1) return std::nullopt;
  Mark mark{white[0], start, start, {}};
  int step = below ? 1 : -1;
  int y = start;
  while (picture.at(mark.arrowColumn, y + step) == kWhite) y += step;
  // Upwards the walk ends on a smaller row than it began, so the two ends are put in order for
  // either direction.
  mark.arrowFirst = std::min(start, y);
  mark.arrowLast = std::max(start, y);
  int frameRow = y + step;
  if (picture.at(mark.arrowColumn, frameRow) != kBlack) return std::nullopt;
  // From the arrow's column the black frame row is followed both ways to the box's corners.
  int left = mark.arrowColumn, right = mark.arrowColumn;
  while (picture.at(left - 1, frameRow) == kBlack) --left;
  while (picture.at(right + 1, frameRow) == kBlack) ++right;
  int other = frameRow;
  while (picture.at(left, other + step) == kBlack && picture.at(left + 1, other + step) != kBlack) other += step;
  // The loop above stops at the last row where the pixel beside the left edge is not black; the
  // far frame row is one further. Going up from frame row 50 past inner rows 49 to 37 gives 36, a
  // height of 15.
  other += step;
  mark.box = {left, std::min(frameRow, other), right - left + 1, std::abs(other - frameRow) + 1};
  return mark;
}

}  // namespace

// The value axis adapts to the score, so the bar's height must not depend on it. Score 1 gives the
// measure, and the limit of 150 keeps a tiny bar from serving as one.
TEST(ScoreBarLook, EveryPositiveAndEveryNegativeScoreDrawsABarOfTheSameHeight) {
  HeadlessProgram program;
  ShowScore(program, 1);
  int height = ChartPicture(program).barRows().count();
  EXPECT_GT(height, 150);
  for (int score = testing_support::kLowestScore; score <= testing_support::kHighestScore; ++score) {
    // Zero has a flat bar of its own, tested separately.
    if (score == 0) continue;
    ShowScore(program, score);
    EXPECT_EQ(ChartPicture(program).barRows().count(), height) << "score " << score;
  }
}

TEST(ScoreBarLook, APositiveBarStandsOnTheBottomAxisFromItsZeroLabel) {
  HeadlessProgram program;
  ShowScore(program, 9);
  ChartPicture picture(program);
  Rows bar = picture.barRows();
  int axis = picture.axisLine();
  EXPECT_EQ(axis, bar.last + 1);
  EXPECT_EQ(picture.at(picture.barColumn(), axis + 1), kBlack) << "the axis line is 2 pixels wide";
  EXPECT_NE(picture.at(picture.barColumn(), axis + 2), kBlack);
  std::vector<int> ticks = picture.tickRows();
  // The axis goes one whole step past the score: 9 gives the labels 0 to 10.
  ASSERT_EQ(ticks.size(), 11u) << "labels 0 to 10";
  EXPECT_EQ(ticks.back(), axis) << "0 at the bottom";
}

TEST(ScoreBarLook, ANegativeBarHangsFromTheTopWhereZeroStandsWithItsMarkBelow) {
  HeadlessProgram program;
  // The positive bar is shown first only to have its top measured: a negative bar starts higher,
  // as it leaves no room for a mark above.
  ShowScore(program, 9);
  Rows positive = ChartPicture(program).barRows();
  ShowScore(program, -2);
  ChartPicture picture(program);
  Rows negative = picture.barRows();

  EXPECT_LT(negative.first, positive.first);
  std::vector<int> ticks = picture.tickRows();
  ASSERT_EQ(ticks.size(), 3u) << "labels 0, -1, -2";
  EXPECT_GE(ticks.front(), negative.first) << "0 at the bar's top";
  // The zero tick lies level with the front face, while the bar's first row belongs to the top
  // face, which reaches up to 3 rows higher.
  EXPECT_LE(ticks.front(), negative.first + 3);
  EXPECT_GT(picture.axisLine() - negative.last, 30) << "room for the mark under the bar";

  std::optional<Mark> mark = FindMark(picture, true);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->arrowFirst, negative.last + 1);
  EXPECT_EQ(mark->arrowLast - mark->arrowFirst + 1, 20);
  EXPECT_EQ(mark->box.y, mark->arrowLast + 1);
  EXPECT_FALSE(FindMark(picture, false)) << "nothing over the bar";
}

TEST(ScoreBarLook, ZeroIsAFlatParallelogramThreePixelsDeepAcrossTheMiddle) {
  HeadlessProgram program;  // start-up shows the bar at 0
  ChartPicture picture(program);
  Rows bar = picture.barRows();
  ASSERT_EQ(bar.count(), 3);
  std::vector<int> front = picture.columnsWhereBar(bar.last);
  for (int k = 1; k <= 2; ++k) {
    std::vector<int> row = picture.columnsWhereBar(bar.last - k);
    ASSERT_EQ(row.size(), front.size());
    // With the lowest row starting at column 40, the two above it start at 41 and 42 and are
    // equally long.
    EXPECT_EQ(row.front(), front.front() + k) << "depth runs up and to the right";
  }
  EXPECT_EQ(front.back() - front.front() + 1, int(front.size())) << "no gap but the arrow's column";

  std::vector<int> ticks = picture.tickRows();
  ASSERT_EQ(ticks.size(), 1u) << "one label, 0";
  EXPECT_EQ(ticks[0], bar.last + 1);
  int axis = picture.axisLine();
  // The grid line is found from the tick under the axis: 3 columns to the right of it, because the
  // line is drawn on the back plane, shifted by the chart's depth.
  Rows grid = picture.rowsWhere(picture.columnsOf(axis + 3, kGrey).front() + 3,
                                [](std::uint32_t p) { return p == kGrey; });
  // The back plane also lies 3 rows higher, so its top is moved down by as much to give the top of
  // the front plane.
  int plotTop = grid.first + 3, plotBottom = axis;
  EXPECT_NEAR(ticks[0], (plotTop + plotBottom) / 2, 1) << "mid-height of the value axis";
}

TEST(ScoreBarLook, TheMarkIsAPaleYellowBoxFramedInBlackOnAWhiteLineAboveTheBar) {
  HeadlessProgram program;
  ShowScore(program, 1);
  ChartPicture picture(program);
  std::optional<Mark> mark = FindMark(picture, false);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->arrowLast, picture.barRows().first - 1);
  EXPECT_EQ(mark->arrowLast - mark->arrowFirst + 1, 20);
  const vcl::TRect& b = mark->box;
  // The box's last row touches the arrow's first one, with no gap between them.
  EXPECT_EQ(b.y + b.h, mark->arrowFirst);
  EXPECT_NEAR(b.x + b.w / 2, mark->arrowColumn, 1) << "centred on the bar's centre line";
  for (int x = b.x; x < b.x + b.w; ++x) {
    EXPECT_EQ(picture.at(x, b.y), kBlack);
    EXPECT_EQ(picture.at(x, b.y + b.h - 1), kBlack);
  }
  for (int y = b.y; y < b.y + b.h; ++y) {
    EXPECT_EQ(picture.at(b.x, y), kBlack);
    EXPECT_EQ(picture.at(b.x + b.w - 1, y), kBlack);
  }
  EXPECT_EQ(picture.at(b.x + 1, b.y + 1), kMarkFill);
  EXPECT_EQ(picture.at(b.x + b.w - 2, b.y + b.h - 2), kMarkFill);
}

// The inside of a mark's box as it should read: the text in Arial 8 points, black, on pale yellow.
testing_support::Pixels MarkReading(const std::string& text, int width, int height) {
  // The expected picture is drawn without the chart: the text begins 2 pixels from the left on the
  // fill colour. Font height 11 is 8 points at 96 pixels per inch, 10.67 rounded.
  return testing_support::TextDrawnApart(width, height, 0xB7FFFF, 2, 0, text, testing_support::Arial(11, vcl::clBlack));
}

// Leaves out the 1-pixel frame and goes row by row, so a box of w by h gives (w - 2) * (h - 2)
// pixels, the size asked of MarkReading.
std::vector<std::uint32_t> MarkInside(const ChartPicture& picture, const Mark& mark) {
  std::vector<std::uint32_t> pixels;
  for (int y = mark.box.y + 1; y < mark.box.y + mark.box.h - 1; ++y)
    for (int x = mark.box.x + 1; x < mark.box.x + mark.box.w - 1; ++x) pixels.push_back(picture.at(x, y));
  return pixels;
}

class MarkText : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(MarkText, ReadsTheScore) {
  auto [score, text] = GetParam();
  HeadlessProgram program;
  ShowScore(program, score);
  ChartPicture picture(program);
  // Only negative scores have the mark below; zero has it above like the positive ones.
  std::optional<Mark> mark = FindMark(picture, score < 0);
  ASSERT_TRUE(mark);
  EXPECT_EQ(MarkInside(picture, *mark), MarkReading(text, mark->box.w - 2, mark->box.h - 2));
}

INSTANTIATE_TEST_SUITE_P(Scores, MarkText,
                         ::testing::Values(std::pair{0, "0"}, std::pair{1, "1"}, std::pair{9, "9"},
                                           std::pair{-2, "-2"}));

class GradientFace : public ::testing::TestWithParam<int> {};

TEST_P(GradientFace, RunsFromTheBarColourAtTheTopToWhiteAtTheBottom) {
  HeadlessProgram program;
  ShowScore(program, GetParam());
  ChartPicture picture(program);
  Rows bar = picture.barRows();
  int x = picture.barColumn();
  EXPECT_EQ(picture.at(x, bar.first), kOrange) << "top face";
  // The top face takes the first 3 rows, so the front face and its gradient begin at the fourth.
  EXPECT_EQ(picture.at(x, bar.first + 3), kOrange) << "top of the front face";
  EXPECT_EQ(picture.at(x, bar.last), kWhite) << "bottom of the front face";
  // Blue and green may stay equal from one row to the next but never fall. Red needs no check, as
  // a row counts as bar at either end only with red full.
  for (int y = bar.first + 1; y <= bar.last; ++y) {
    std::uint32_t above = picture.at(x, y - 1), here = picture.at(x, y);
    ASSERT_GE(here & 0xFF, above & 0xFF) << "row " << y;
    ASSERT_GE((here >> 8) & 0xFF, (above >> 8) & 0xFF) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(PositiveAndNegative, GradientFace, ::testing::Values(9, 1, -1, -2));

TEST(ScoreBarLook, IsLabelledWellsUnderTheBottomAxisWithATick) {
  HeadlessProgram program;
  ShowScore(program, 4);
  ChartPicture picture(program);
  int axis = picture.axisLine();
  // The axis line takes rows axis and axis + 1, so the tick begins at axis + 2 and its 4 pixels
  // end at axis + 5.
  std::vector<int> tick = picture.columnsOf(axis + 2, kGrey);
  ASSERT_EQ(tick.size(), 1u);
  for (int y = axis + 2; y < axis + 6; ++y) EXPECT_EQ(picture.at(tick[0], y), kGrey);
  EXPECT_NE(picture.at(tick[0], axis + 6), kGrey) << "4 pixels long";
  bool text = false;
  for (int y = axis + 6; y < picture.height(); ++y)
    for (int x = tick[0] - 10; x <= tick[0] + 10; ++x) text |= picture.at(x, y) == kBlack;
  EXPECT_TRUE(text) << "a label under the tick";
}

TEST(ScoreBarLook, DraggingOverTheChartNeitherZoomsNorScrolls) {
  HeadlessProgram program;
  ShowScore(program, 5);
  auto snapshot = [&] {
    std::vector<std::uint32_t> pixels;
    ChartPicture picture(program);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.at(x, y));
    return pixels;
  };
  std::vector<std::uint32_t> before = snapshot();
  sys::Rect r = Form1->Chart1->FormRect();
  // Each button is dragged down to the right and then back up to the left, since the direction of
  // a drag could matter. All pixels of the chart must be the same afterwards.
  for (sys::MouseButton button : {sys::MouseButton::Left, sys::MouseButton::Right}) {
    program.press(*Form1, r.x + 40, r.y + 60, button);
    program.move(*Form1, r.x + 150, r.y + 300);
    program.release(*Form1, r.x + 150, r.y + 300, button);
    program.press(*Form1, r.x + 150, r.y + 300, button);
    program.move(*Form1, r.x + 40, r.y + 60);
    program.release(*Form1, r.x + 40, r.y + 60, button);
  }
  EXPECT_EQ(snapshot(), before);
}

// ---------------------------------------------------------------- what each setting shows

namespace {

const std::uint32_t kButtonFace = vcl::ToPixel(vcl::clBtnFace);
const vcl::TFont kLabelFont = testing_support::Arial(11, vcl::clBlack);  // 8 points at 96 pixels per inch

// Counts matching pixels from the start point on, that one included, so 0 means the first already
// differs. The chart's height limits the count in either direction.
int RunLength(const ChartPicture& picture, int x, int y, int dx, int dy, std::uint32_t colour) {
  int n = 0;
  while (n < picture.height() && picture.at(x + n * dx, y + n * dy) == colour) ++n;
  return n;
}

// The pixels of a block of the chart.
testing_support::Pixels Block(const ChartPicture& picture, int x, int y, int w, int h) {
  // Row by row from the top left, the order in which the separately drawn reference is compared.
  testing_support::Pixels pixels;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) pixels.push_back(picture.at(column, row));
  return pixels;
}

// Where the picture's parts lie, measured from the picture alone.
struct Measured {
  // All positions are in chart coordinates, and both ends of a range belong to it, so a width is
  // right - left + 1.
  Rows bar;            // top face included
  int frontLeft, frontRight, sideRight;  // the front face's columns and the side face's last, inclusive
  int depth;           // how far the top face lies right of the front
  int axisLine, axisLeft, axisRight;  // the bottom axis line's first row and its columns, inclusive
  std::vector<int> ticks;             // value-axis tick rows, top to bottom
};

Measured Measure(const ChartPicture& picture) {
  Measured m{};
  m.bar = picture.barRows();
  // The two lowest rows tell the kinds of bar apart: in a tall bar both start at the same column,
  // in a flat one the upper starts one further right.
  std::vector<int> bottom = picture.columnsWhereBar(m.bar.last), above = picture.columnsWhereBar(m.bar.last - 1);
  std::vector<int> top = picture.columnsWhereBar(m.bar.first);
  // A flat bar (a score of 0) is its top face alone, whose lowest row lies one pixel right of the front and each row above one more.
  bool flat = bottom.front() == above.front() - 1;
  // A flat bar with rows starting at 41, 42 and 43 gives a front at 40; a tall one starting at 40
  // gives 40 directly. The top row at 43 makes the depth 3 in both.
  m.frontLeft = flat ? bottom.front() - 1 : bottom.front();
  m.depth = top.front() - m.frontLeft;
  m.sideRight = top.back();
  m.frontRight = m.sideRight - m.depth;
  m.axisLine = picture.axisLine();
  // The line is followed both ways from inside the bar, along the second of its two rows.
  m.axisLeft = m.axisRight = picture.barColumn();
  while (m.axisLeft > 0 && picture.at(m.axisLeft - 1, m.axisLine + 1) == kBlack) --m.axisLeft;
  while (m.axisRight + 1 < picture.width() && picture.at(m.axisRight + 1, m.axisLine + 1) == kBlack) ++m.axisRight;
  m.ticks = picture.tickRows();
  return m;
}

// Shows the score given as parameter and measures it before each test. The members are built in
// the order written, program before picture; the picture may come before ShowScore because it
// reads the pixels only when asked.
class ChartLook : public ::testing::TestWithParam<int> {
 protected:
  ChartLook() {
    ShowScore(program, GetParam());
    m = Measure(picture);
  }
  HeadlessProgram program;
  ChartPicture picture{program};
  Measured m;
};

}  // namespace

TEST_P(ChartLook, TheBarTakesNineTenthsOfItsSlotWithItsDepthUpAndRight) {
  int plotWidth = m.axisRight - m.axisLeft + 1;
  // One pixel either way is allowed for rounding, as nine tenths of the plot's width is seldom
  // whole.
  EXPECT_NEAR(m.frontRight - m.frontLeft + 1, 0.9 * plotWidth, 1.0);
  EXPECT_NEAR((m.frontLeft + m.frontRight) / 2.0, (m.axisLeft + m.axisRight) / 2.0, 1.0) << "centred";
  EXPECT_EQ(m.depth, 3) << "15 per thousand of the chart's width less its margins, to the right";
  int sideRow = m.bar.first + m.bar.count() / 2;
  // A flat bar has only its top face, so there is no side face to look at.
  if (m.bar.count() > 3) {
    EXPECT_EQ(picture.at(m.sideRight, sideRow), kOrange) << "side face not darkened";
  }
  EXPECT_EQ(picture.at(m.frontLeft - 1, m.bar.last), kButtonFace) << "no outline";
}

TEST_P(ChartLook, ValueAxisLabelsAreWholeNumbersWithFourPixelTicksAndNoAxisLine) {
  int score = GetParam();
  ASSERT_FALSE(m.ticks.empty());
  int height = testing_support::TextSize("0", kLabelFont).cy;
  for (std::size_t i = 0; i < m.ticks.size(); ++i) {
    int row = m.ticks[i];
    int last = int(m.ticks.size()) - 1;
    // Ticks run from top to bottom. Score 9 has 11 of them, so the first is 10 - 0 = 10 and the
    // last 10 - 10 = 0; a negative score starts with 0 and counts down.
    int value = score < 0 ? -int(i) : last - int(i);
    int tickLeft = 0;
    while (tickLeft < m.axisLeft && picture.at(tickLeft, row) != kGrey) ++tickLeft;
    EXPECT_EQ(RunLength(picture, tickLeft, row, 1, 0, kGrey), 4) << "tick of " << value;
    EXPECT_EQ(tickLeft + 4, m.axisLeft) << "no line along the value axis";
    std::string text = std::to_string(value);
    int width = testing_support::TextSize(text, kLabelFont).cx;
    // Labels end 2 pixels left of their tick and are centred on its row. With the tick at column
    // 30 and a text 12 wide, the text starts at 30 - 2 - 12 = 16. The block reaches to the chart's
    // left edge, so stray pixels there fail too.
    EXPECT_EQ(Block(picture, 0, row - height / 2, tickLeft, height),
              testing_support::TextDrawnApart(tickLeft, height, vcl::clBtnFace, tickLeft - 2 - width, 0, text,
                                              kLabelFont))
        << "label " << text;
  }
  for (int y = m.ticks.front(); y <= m.ticks.back(); ++y)
    EXPECT_NE(picture.at(m.axisLeft - 1, y), kBlack) << "row " << y;
}

TEST_P(ChartLook, WellsStandsUnderItsTickWithADottedGridLineBehindTheBar) {
  std::vector<int> tick = picture.columnsOf(m.axisLine + 2, kGrey);
  ASSERT_EQ(tick.size(), 1u);
  EXPECT_EQ(RunLength(picture, tick[0], m.axisLine + 2, 0, 1, kGrey), 4);
  vcl::TSize size = testing_support::TextSize("Wells", kLabelFont);
  // The label is centred under the tick with 2 spare columns on each side. Downwards come the axis
  // line's 2 rows, the tick's 4 and a gap of 2, so an axis at row 300 puts the text at 308.
  int left = tick[0] - size.cx / 2 - 2, top = m.axisLine + 2 + 4 + 2;
  EXPECT_EQ(Block(picture, left, top, size.cx + 4, size.cy),
            testing_support::TextDrawnApart(size.cx + 4, size.cy, vcl::clBtnFace, 2, 0, "Wells", kLabelFont));

  int grid = tick[0] + m.depth;  // on the back plane
  Rows lit = picture.rowsWhere(grid, [](std::uint32_t p) { return p == kGrey; });
  // Ensures that a line was found before its rows are walked; without a match the range would hold
  // row -1.
  ASSERT_GT(lit.count(), 10);
  int dots = 0;
  for (int y = lit.first; y <= lit.last; ++y)
    if (picture.at(grid, y) == kGrey) {
      ++dots;
      // No two grey pixels may touch, which a solid line would fail at once.
      EXPECT_NE(picture.at(grid, y + 1), kGrey) << "dotted, row " << y;
    }
  EXPECT_GT(dots, 5);
}

TEST(ScoreBarLook, AStripAsHighAsTheMarkAndItsArrowIsKeptClearAtTheBarsEnd) {
  HeadlessProgram program;
  for (int score : {1, 4, 9, -1, -2}) {
    ShowScore(program, score);
    ChartPicture picture(program);
    Measured m = Measure(picture);
    std::optional<Mark> mark = FindMark(picture, score < 0);
    ASSERT_TRUE(mark) << "score " << score;
    // A box 15 high would need 15 + 20 + 1 = 36 clear rows.
    int room = mark->box.h + 20 + 1;  // the marks' text height + 2, the arrow's 20 pixels, and one more
    if (score > 0) {
      // The grid line spans the value axis on the back plane, where the bar's top face lies too.
      int grid = picture.columnsOf(m.axisLine + 3, kGrey).front() + m.depth;
      int gridTop = picture.rowsWhere(grid, [](std::uint32_t p) { return p == kGrey; }).first;
      EXPECT_EQ(m.bar.first - gridTop, room) << "score " << score;
    } else {
      // For a negative score the strip lies between the bar's lower end and the bottom axis,
      // counted from the first row under the bar.
      EXPECT_EQ(m.axisLine - (m.bar.last + 1), room) << "score " << score;
    }
  }
}

TEST_P(ChartLook, ShowsNoWallNoLegendAndNoBevel) {
  for (int y = 0; y < picture.height(); ++y) {
    EXPECT_EQ(picture.at(0, y), kButtonFace) << "left edge, row " << y;
    // The back plane reaches depth columns past the axis line's right end; the check starts just
    // beyond it, where only background may remain.
    for (int x = m.axisRight + m.depth + 2; x < picture.width(); ++x)
      ASSERT_EQ(picture.at(x, y), kButtonFace) << "right of the plotting area at " << x << ", " << y;
  }
  EXPECT_EQ(picture.at(m.axisLeft + 1, m.axisLine - 2), kButtonFace) << "the plotting area shows the background";
}

// Test names may not contain a minus sign, so -2 becomes minus2.
INSTANTIATE_TEST_SUITE_P(EveryKindOfScore, ChartLook, ::testing::Values(0, 1, 4, 9, -1, -2), [](const auto& info) {
  int s = info.param;
  return s < 0 ? "minus" + std::to_string(-s) : std::to_string(s);
});
