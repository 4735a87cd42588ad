// The chart: its settings as the main window's form definition gives them, its three operations,
// and the look of the score bar read back from the window's pixels.
#include <gtest/gtest.h>

#include <cairo.h>

#include <optional>
#include <vector>

#include "platform/chart/bar_series.h"
#include "platform/chart/chart.h"
#include "platform/chart/value_format.h"
#include "tests/support/program.h"
#include "tests/support/scores.h"

using namespace chart;
using testing_support::HeadlessProgram;

namespace {

// Pixels read as red, green, blue from the high byte down, while TColor puts blue highest: kOrange
// 0xFF8000 is the TColor 0x0080FF, and kMarkFill 0xFFFFB7 is the marks' BackColor 0xB7FFFF.
constexpr std::uint32_t kOrange = 0xFF8000, kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080,
                        kMarkFill = 0xFFFFB7;

}  // namespace

// ---------------------------------------------------------------- number format

struct Formatted {
  double value;
  const char* text;
};

// Each instance formats one value with the picture that both the axes and the marks use.
class ValueFormat : public ::testing::TestWithParam<Formatted> {};

TEST_P(ValueFormat, PrintsWithTheChartsPicture) {
  EXPECT_EQ(FormatFloat("#,##0.###", GetParam().value), GetParam().text);
}

// The cases cover a decimal comma, a no-break space between thousands, at most three decimals, and
// a value that rounds to zero and loses its minus sign: -0.0001 reads 0.
INSTANTIATE_TEST_SUITE_P(Values, ValueFormat,
                         ::testing::Values(Formatted{9, "9"}, Formatted{-2, "-2"}, Formatted{0, "0"},
                                           Formatted{10, "10"}, Formatted{0.5, "0,5"}, Formatted{0.12345, "0,123"},
                                           Formatted{1234.5, "1\u00A0234,5"}, Formatted{-0.0001, "0"}));

// ---------------------------------------------------------------- settings

TEST(ChartSettings, AreTheStoredOnes) {
  HeadlessProgram program;
  const TChart& c = *Form1->Chart1;
  EXPECT_EQ(c.BoundsRect(), (vcl::TRect{424, 104, 193, 345}));
  EXPECT_EQ(c.AllowPanning, TPanningMode::pmNone);
  EXPECT_FALSE(c.AllowZoom);
  EXPECT_EQ(c.BackWall.Brush.Color, vcl::clWhite);
  EXPECT_EQ(c.BackWall.Brush.Style, TBrushStyle::bsClear);
  EXPECT_EQ(c.LeftWall.Brush.Color, vcl::clWhite);
  EXPECT_FALSE(c.Title.AdjustFrame);
  EXPECT_EQ(c.Title.Font.Name, "Arial");
  EXPECT_EQ(c.Title.Font.Height, -19);
  EXPECT_EQ(c.Title.Font.Color, vcl::clBlack);
  EXPECT_EQ(c.Title.Font.Style, 0u);
  EXPECT_EQ(c.Title.Text.Lines(), std::vector<std::string>{"Probabilité"});
  EXPECT_FALSE(c.ClipPoints);
  // The left axis loses its line, grid and minor ticks but keeps its main ticks, which tickRows()
  // counts below.
  EXPECT_FALSE(c.LeftAxis.Axis.Visible);
  EXPECT_FALSE(c.LeftAxis.Grid.Visible);
  EXPECT_FALSE(c.LeftAxis.MinorTicks.Visible);
  EXPECT_FALSE(c.Legend.Visible);
  EXPECT_FALSE(c.View3DWalls);
  EXPECT_EQ(c.BevelOuter, TPanelBevel::bvNone);
  EXPECT_EQ(c.BevelWidth, 0);
}

// The look tests further down measure several of these in pixels, such as the axis width of 2 and
// the tick length of 4.
TEST(ChartSettings, KeepTheDefaultsTheLookRestsOn) {
  HeadlessProgram program;
  const TChart& c = *Form1->Chart1;
  EXPECT_TRUE(c.View3D);
  EXPECT_EQ(c.Chart3DPercent, 15);
  EXPECT_TRUE(c.Orthogonal);
  EXPECT_EQ(c.Color, vcl::clBtnFace);
  EXPECT_EQ((std::vector<int>{c.MarginLeft, c.MarginTop, c.MarginRight, c.MarginBottom}),
            (std::vector<int>{3, 4, 3, 4}));
  EXPECT_EQ(c.Title.Alignment, vcl::TAlignment::taCenter);
  EXPECT_TRUE(c.Title.Visible);
  for (const TChartAxis* axis : {&c.LeftAxis, &c.BottomAxis}) {
    EXPECT_EQ(axis->LabelsFont.Name, "Arial");
    EXPECT_EQ(axis->LabelsFont.Height, -11);
    EXPECT_EQ(axis->LabelsFont.Color, vcl::clBlack);
    EXPECT_EQ(axis->AxisValuesFormat, "#,##0.###");
    EXPECT_EQ(axis->LabelsSeparation, 10);
    // One check for four flags: a failure does not say which of them was off.
    EXPECT_TRUE(axis->RoundFirstLabel && axis->LabelsOnAxis && axis->TickOnLabelsOnly && axis->Automatic);
    EXPECT_EQ(axis->Ticks.Color, vcl::clGray);
    EXPECT_EQ(axis->TickLength, 4);
  }
  EXPECT_TRUE(c.BottomAxis.Axis.Visible);
  EXPECT_EQ(c.BottomAxis.Axis.Color, vcl::clBlack);
  EXPECT_EQ(c.BottomAxis.Axis.Width, 2);
  EXPECT_TRUE(c.BottomAxis.Grid.Visible);
  EXPECT_EQ(c.BottomAxis.Grid.Color, vcl::clGray);
  EXPECT_EQ(c.BottomAxis.Grid.Style, TPenStyle::psDot);
}

TEST(SeriesSettings, AreTheStoredOnesAndTheSeriesBelongsToTheChart) {
  HeadlessProgram program;
  const TBarSeries& s = *Form1->Series1;
  // The link is checked from both ends: the series knows its chart, and the chart lists the
  // series.
  EXPECT_EQ(s.ParentChart(), Form1->Chart1);
  EXPECT_EQ(Form1->Chart1->Series(), std::vector<TBarSeries*>{Form1->Series1});
  EXPECT_TRUE(s.Marks.Visible);
  EXPECT_EQ(s.Marks.Style, TSeriesMarksStyle::smsValue);
  EXPECT_EQ(s.Marks.BackColor, 0xB7FFFF);
  // The look tests find this length again as the 20 white rows between the bar and the mark's box.
  EXPECT_EQ(s.Marks.ArrowLength, 20);
  EXPECT_EQ(s.SeriesColor, 0x0080FF);
  EXPECT_FALSE(s.BarPen.Visible);
  EXPECT_EQ(s.BarStyle, TBarStyle::bsRectGradient);
  EXPECT_EQ(s.BarWidthPercent, 90);
  EXPECT_FALSE(s.Dark3D);
  EXPECT_EQ(s.XValues.Name, "X ");
  EXPECT_EQ(s.YValues.Name, "Histo. ");
  for (const TChartValueList* list : {&s.XValues, &s.YValues}) {
    EXPECT_EQ(list->Multiplier, 1.0);
    EXPECT_EQ(list->Order, TChartListOrder::loNone);
    EXPECT_FALSE(list->DateTime);
  }
}

TEST(SeriesSettings, KeepTheDefaultsTheLookRestsOn) {
  HeadlessProgram program;
  const TBarSeries& s = *Form1->Series1;
  EXPECT_TRUE(s.UseYOrigin);
  EXPECT_EQ(s.YOrigin, 0.0);
  EXPECT_EQ(s.MultiBar, TMultiBar::mbSide);
  EXPECT_TRUE(s.SideMargins);
  EXPECT_EQ(s.ValueFormat, "#,##0.###");
  EXPECT_TRUE(s.Active);
  EXPECT_EQ(s.Marks.Font.Name, "Arial");
  EXPECT_EQ(s.Marks.Font.Height, -11);
  EXPECT_EQ(s.Marks.Font.Color, vcl::clBlack);
  EXPECT_TRUE(s.Marks.Frame.Visible);
  EXPECT_EQ(s.Marks.Frame.Color, vcl::clBlack);
  EXPECT_EQ(s.Marks.Frame.Width, 1);
  EXPECT_TRUE(s.Marks.Arrow.Visible);
  EXPECT_EQ(s.Marks.Arrow.Color, vcl::clWhite);
  EXPECT_EQ(s.Marks.Arrow.Width, 1);
  EXPECT_FALSE(s.Marks.Transparent);
}

// Chart and series point at each other, so whichever goes first has to clear the other's pointer.
// Both orders are tried; neither object deletes the other, so each is deleted here.
TEST(SeriesOwnership, ASeriesGoneLeavesItsChartAndAChartGoneLeavesItsSeries) {
  auto* first = new TChart(nullptr);
  auto* series = new TBarSeries(nullptr);
  series->SetParentChart(first);
  delete series;
  EXPECT_TRUE(first->Series().empty());

  series = new TBarSeries(nullptr);
  series->SetParentChart(first);
  delete first;
  EXPECT_EQ(series->ParentChart(), nullptr);
  series->AppendPoint(1, "", 0);  // no chart left to tell
  delete series;
}

// ---------------------------------------------------------------- operations

TEST(SeriesOperations, AppendGivesTheCountBeforeAsXAndEmptyingStartsAgainAtZero) {
  // Works on a series with no chart. The returned index and the x value agree: 0 for the first
  // point, 1 for the second.
  TBarSeries series(nullptr);
  EXPECT_EQ(series.AppendPoint(5, "a", 1), 0);
  EXPECT_EQ(series.AppendPoint(-2, "b", 2), 1);
  EXPECT_EQ(series.XValues[1], 1.0);
  EXPECT_EQ(series.YValues[1], -2.0);
  EXPECT_EQ(series.Label(1), "b");
  EXPECT_EQ(series.PointColor(1), 2);
  series.EmptySeries();
  EXPECT_EQ(series.Count(), 0);
  EXPECT_EQ(series.AppendPoint(3, "c", 3), 0);
  EXPECT_EQ(series.XValues[0], 0.0);
}

TEST(ChartOperations, OnlyMarkTheChartAndItIsPaintedOnceAfterwards) {
  HeadlessProgram program;
  int paints = Form1->PaintCount();
  Form1->Series1->EmptySeries();
  EXPECT_TRUE(Form1->NeedsPaint());
  Form1->Series1->AppendPoint(4, "Wells", 0x0080FF);
  Form1->Chart1->Title.Text.Put(0, "Moyenne");
  Form1->Chart1->Title.Text.Put(0, "Forte");
  // Four changes have been made by now, yet nothing is painted until process() runs, and then once
  // for all four together.
  EXPECT_EQ(Form1->PaintCount(), paints);
  program.process();
  EXPECT_EQ(Form1->PaintCount(), paints + 1);
  EXPECT_EQ(Form1->LastPainted().w, Form1->Chart1->Width) << "the chart, and only it";
  EXPECT_EQ(Form1->LastPainted().h, Form1->Chart1->Height);
}

TEST(ChartOperations, EmptyingAnEmptySeriesStillMarksTheChart) {
  HeadlessProgram program;
  Form1->Series1->EmptySeries();
  // Paints away the mark left by the first emptying, so that the check below sees the second one
  // alone.
  program.process();
  Form1->Series1->EmptySeries();
  EXPECT_TRUE(Form1->NeedsPaint());
}

TEST(ChartOperations, RewritingTheSameTitleStillMarksTheChart) {
  HeadlessProgram program;
  // The title the form starts with, so the text itself does not change.
  Form1->Chart1->Title.Text.Put(0, "Probabilité");
  EXPECT_TRUE(Form1->NeedsPaint());
}

// ---------------------------------------------------------------- the look

namespace {

// The first and last matching rows; rows in between need not match. Both stay -1 when none does.
struct Rows {
  int first = -1, last = -1;  // inclusive
  int count() const { return last - first + 1; }
};

// Takes the whole gradient from orange to white: full red with green from 0x80 up. The mark's fill
// would pass too, so it is ruled out by itself. White passes, which is why barColumn() keeps away
// from the white arrow.
bool IsBar(std::uint32_t p) { return (p >> 16) == 0xFF && p != kMarkFill && ((p >> 8) & 0xFF) >= 0x80; }

// The score bar read back from the chart, in chart coordinates.
class ChartPicture {
 public:
  // Holds the chart's rectangle but no pixels: each at() asks the program again, so rows wanted
  // from before a repaint must be taken before it.
  explicit ChartPicture(const HeadlessProgram& program) : program_(program), area_(Form1->Chart1->FormRect()) {}

  std::uint32_t at(int x, int y) const { return program_.pixel(*Form1, area_.x + x, area_.y + y); }
  int width() const { return area_.w; }
  int height() const { return area_.h; }

  // The rows of the bar, top face included, in a column well inside it.
  Rows barRows() const { return rowsWhere(barColumn(), IsBar); }
  // 20 columns left of the middle, 76 in a chart 193 wide: clear of the arrow on the bar's centre
  // line, which IsBar would take for bar.
  int barColumn() const { return width() / 2 - 20; }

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
    std::vector<int> columns;
    for (int x = 0; x < width(); ++x)
      if (at(x, y) == colour) columns.push_back(x);
    return columns;
  }

  // Rows with a value-axis tick: pure grey left of the bar.
  std::vector<int> tickRows() const {
    std::vector<int> rows;
    // The bar's left edge is taken at its middle row, so a bar has to be on show: front() needs a
    // list that is not empty.
    int barLeft = columnsWhereBar(barRows().first + barRows().count() / 2).front();
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < barLeft; ++x)
        if (at(x, y) == kGrey) {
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
    // Reads down the bar's own column, and gives -1 when no black row follows.
    for (int y = barRows().last + 1; y < height(); ++y)
      if (at(barColumn(), y) == kBlack) return y;
    return -1;
  }

 private:
  const HeadlessProgram& program_;
  sys::Rect area_;
};

// Clears the last score first, since ticked criteria add up, and paints at the end: without
// process() the pixels would still show the score before.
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

// Starts at the row touching the bar, follows the white arrow to the box, then traces the black
// frame. Empty when that row does not hold exactly one white pixel or the arrow does not end on
// black, which is how a test shows that a side has no mark.
std::optional<Mark> FindMark(const ChartPicture& picture, bool below) {
  Rows bar = picture.barRows();
  int start = below ? bar.last + 1 : bar.first - 1;
  std::vector<int> white = picture.columnsOf(start, kWhite);
  if (white.size() != 1) return std::nullopt;
  Mark mark{white[0], start, start, {}};
  int step = below ? 1 : -1;
  int y = start;
  while (picture.at(mark.arrowColumn, y + step) == kWhite) y += step;
  mark.arrowFirst = std::min(start, y);
  mark.arrowLast = std::max(start, y);
  int frameRow = y + step;
  if (picture.at(mark.arrowColumn, frameRow) != kBlack) return std::nullopt;
  // Spreads both ways along the near edge of the frame to find its corners.
  int left = mark.arrowColumn, right = mark.arrowColumn;
  while (picture.at(left - 1, frameRow) == kBlack) --left;
  while (picture.at(right + 1, frameRow) == kBlack) ++right;
  // Follows the left edge while its right neighbour is not black; the row where that is black too
  // is the far edge. With the near edge at row 39 and the far one at row 25, the box gets y 25 and
  // height 15.
  int other = frameRow;
  while (picture.at(left, other + step) == kBlack && picture.at(left + 1, other + step) != kBlack) other += step;
  other += step;
  mark.box = {left, std::min(frameRow, other), right - left + 1, std::abs(other - frameRow) + 1};
  return mark;
}

}  // namespace

// The value axis is automatic and fits its range to the score, so 1 fills the same height as 9;
// the bar for 1 serves as the measure.
TEST(ScoreBarLook, EveryPositiveAndEveryNegativeScoreDrawsABarOfTheSameHeight) {
  HeadlessProgram program;
  ShowScore(program, 1);
  int height = ChartPicture(program).barRows().count();
  EXPECT_GT(height, 150);
  for (int score = testing_support::kLowestScore; score <= testing_support::kHighestScore; ++score) {
    // 0 has a flat bar, which has a test of its own.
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
  // The rows come from top to bottom, so back() is the lowest tick. For a score of 9 the labels
  // run up to 10.
  std::vector<int> ticks = picture.tickRows();
  ASSERT_EQ(ticks.size(), 11u) << "labels 0 to 10";
  EXPECT_EQ(ticks.back(), axis) << "0 at the bottom";
}

TEST(ScoreBarLook, ANegativeBarHangsFromTheTopWhereZeroStandsWithItsMarkBelow) {
  HeadlessProgram program;
  ShowScore(program, 9);
  // Taken now, as the next ShowScore paints over it.
  Rows positive = ChartPicture(program).barRows();
  ShowScore(program, -2);
  ChartPicture picture(program);
  Rows negative = picture.barRows();

  EXPECT_LT(negative.first, positive.first);
  std::vector<int> ticks = picture.tickRows();
  ASSERT_EQ(ticks.size(), 3u) << "labels 0, -1, -2";
  // The bar's rows include its top face, 3 rows deep, so the tick at 0 may lie up to 3 rows under
  // the first of them.
  EXPECT_GE(ticks.front(), negative.first) << "0 at the bar's top";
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
  // Each row up is the one below moved a column to the right: over a front row from 50 to 149 come
  // 51 to 150, then 52 to 151.
  for (int k = 1; k <= 2; ++k) {
    std::vector<int> row = picture.columnsWhereBar(bar.last - k);
    ASSERT_EQ(row.size(), front.size());
    EXPECT_EQ(row.front(), front.front() + k) << "depth runs up and to the right";
  }
  EXPECT_EQ(front.back() - front.front() + 1, int(front.size())) << "no gap but the arrow's column";

  std::vector<int> ticks = picture.tickRows();
  ASSERT_EQ(ticks.size(), 1u) << "one label, 0";
  EXPECT_EQ(ticks[0], bar.last + 1);
  int axis = picture.axisLine();
  // The grey pixel under the axis is the bar's tick; the vertical grid line stands on the back
  // wall, 3 pixels to the right and 3 up. That is why 3 is added to the column here and to the
  // grid's first row below.
  Rows grid = picture.rowsWhere(picture.columnsOf(axis + 3, kGrey).front() + 3,
                                [](std::uint32_t p) { return p == kGrey; });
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
  // y + h is the first row past the box, and there the arrow begins.
  EXPECT_EQ(b.y + b.h, mark->arrowFirst);
  EXPECT_NEAR(b.x + b.w / 2, mark->arrowColumn, 1) << "centred on the bar's centre line";
  // The frame is walked pixel by pixel; the two inner corners after it show that it is 1 pixel
  // thick.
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
std::vector<std::uint32_t> MarkReading(const std::string& text, int width, int height) {
  // Drawn by the same canvas code that the program draws with, so the comparison needs no stored
  // picture of the glyphs. The text starts 2 pixels in from the left, with no gap above.
  vcl::TBitmap bitmap(width, height);
  cairo_t* cr = cairo_create(bitmap.Surface());
  vcl::TCanvas canvas(cr, width, height);
  canvas.FillRect({0, 0, width, height}, 0xB7FFFF);
  canvas.TextOut(2, 0, text, SmallArial());
  cairo_destroy(cr);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(bitmap.Pixel(x, y));
  return pixels;
}

// Leaves out the 1 pixel frame and reads row by row, the order MarkReading uses, so the two lists
// can be compared directly.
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
  // A negative bar has its mark below; 0 and the positive ones have it above.
  std::optional<Mark> mark = FindMark(picture, score < 0);
  ASSERT_TRUE(mark);
  // The box's width and height count the frame on both sides, hence the 2 taken off each.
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
  // The top face takes the first 3 rows, so the front face begins at the fourth.
  EXPECT_EQ(picture.at(x, bar.first + 3), kOrange) << "top of the front face";
  EXPECT_EQ(picture.at(x, bar.last), kWhite) << "bottom of the front face";
  // On the way from orange to white blue climbs from 0 to 255 and green from 128 to 255, so
  // neither may drop from one row to the next.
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
  // The axis line takes rows axis and axis + 1, so the tick starts at axis + 2 and its 4 pixels
  // end at axis + 5.
  std::vector<int> tick = picture.columnsOf(axis + 2, kGrey);
  ASSERT_EQ(tick.size(), 1u);
  for (int y = axis + 2; y < axis + 6; ++y) EXPECT_EQ(picture.at(tick[0], y), kGrey);
  EXPECT_NE(picture.at(tick[0], axis + 6), kGrey) << "4 pixels long";
  bool text = false;
  // Any black pixel within 10 columns of the tick will do; the letters themselves are not read.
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
  // Each button drags down and right, then back up and left, so both directions are tried with
  // both buttons.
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
