// The chart and its bar series: the number format of its labels, who owns whom, and the three
// operations a program uses, each of which only marks the chart for the next paint.
#include <gtest/gtest.h>

#include "platform/chart/bar_series.h"
#include "platform/chart/chart.h"
#include "platform/chart/value_format.h"
#include "platform/vcl/forms.h"
#include "tests/support/application.h"

using namespace chart;

namespace {

// ---------------------------------------------------------------- number format

struct Formatted {
  double value;
  const char* text;
};

class ValueFormat : public ::testing::TestWithParam<Formatted> {};

// The picture asks for grouped thousands, at least one digit before the decimal mark and at most
// three after it.
TEST_P(ValueFormat, PrintsWithTheChartsPicture) {
  EXPECT_EQ(FormatFloat("#,##0.###", GetParam().value), GetParam().text);
}

// The output is French: a comma before the decimals and a no-break space between thousands, so
// 1234.5 gives "1 234,5". 0.12345 is cut to three decimals, and -0.0001 comes down to zero and
// must lose its sign too.
INSTANTIATE_TEST_SUITE_P(Values, ValueFormat,
                         ::testing::Values(Formatted{9, "9"}, Formatted{-2, "-2"}, Formatted{0, "0"},
                                           Formatted{10, "10"}, Formatted{0.5, "0,5"}, Formatted{0.12345, "0,123"},
                                           Formatted{1234.5, "1\u00A0234,5"}, Formatted{-0.0001, "0"}));

TEST(SeriesOwnership, ASeriesGoneLeavesItsChartAndAChartGoneLeavesItsSeries) {
  // Neither object gets an owner, so the test deletes them itself and can choose which one goes
  // first.
  auto* first = new TChart(nullptr);
  auto* series = new TBarSeries(nullptr);
  series->SetParentChart(first);
  delete series;
  EXPECT_TRUE(first->Series().empty());

  series = new TBarSeries(nullptr);
  series->SetParentChart(first);
  delete first;
  // The dying chart must clear the pointer its series holds, or the append that follows would
  // reach into a deleted chart.
  EXPECT_EQ(series->ParentChart(), nullptr);
  series->AppendPoint(1, "", 0);  // no chart left to tell
  delete series;
}

// ---------------------------------------------------------------- operations

TEST(SeriesOperations, AppendGivesTheCountBeforeAsXAndEmptyingStartsAgainAtZero) {
  // The value returned is also the X of the new point: 0, then 1, and 0 again once the series has
  // been emptied.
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

// A chart of one series on a form shown and painted, as a form definition would make it.
struct ChartOnAForm : testing_support::HeadlessApplication {
  // The steps depend on each other: CreateForm fills in the form that the chart and series take as
  // owner, and the final process() does the first paint, so that a later NeedsPaint() comes from
  // the test's own change.
  ChartOnAForm() {
    application->CreateForm(form);
    form->SetClientSize(400, 300);
    chart = new TChart(form);
    chart->SetParent(form);
    chart->SetBounds(20, 30, 250, 200);
    chart->Title.Text.Assign({"Probabilité"});
    series = new TBarSeries(form);
    series->SetParentChart(chart);
    series->AppendPoint(0, "Wells", 0x0080FF);
    application->ShowMainForm();
    process();
  }
  vcl::TForm* form = nullptr;
  TChart* chart = nullptr;
  TBarSeries* series = nullptr;
};

TEST(ChartOperations, OnlyMarkTheChartAndItIsPaintedOnceAfterwards) {
  ChartOnAForm app;
  const sys::HeadlessWindow& window = app.window(*app.form);
  // The count is taken after the first paint, so the four changes below are measured from there.
  int paints = window.presents;
  app.series->EmptySeries();
  EXPECT_TRUE(app.form->NeedsPaint());
  app.series->AppendPoint(4, "Wells", 0x0080FF);
  app.chart->Title.Text.Put(0, "Moyenne");
  app.chart->Title.Text.Put(0, "Forte");
  // Nothing is painted during the calls themselves; the four marks then merge into a single paint.
  EXPECT_EQ(window.presents, paints);
  app.process();
  EXPECT_EQ(window.presents, paints + 1);
  EXPECT_EQ(window.lastPresented, app.chart->FormRect()) << "the chart, and only it";
}

TEST(ChartOperations, EmptyingAnEmptySeriesStillMarksTheChart) {
  ChartOnAForm app;
  app.series->EmptySeries();
  app.process();
  // The first call removed the fixture's point and process() used up its mark, so this call has
  // nothing to remove and must still mark the chart.
  app.series->EmptySeries();
  EXPECT_TRUE(app.form->NeedsPaint());
}

TEST(ChartOperations, RewritingTheSameTitleStillMarksTheChart) {
  ChartOnAForm app;
  // This is the very text the fixture gave the title, so a shortcut for unchanged text would fail
  // here.
  app.chart->Title.Text.Put(0, "Probabilité");
  EXPECT_TRUE(app.form->NeedsPaint());
}

}  // namespace
