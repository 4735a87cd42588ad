/*
 * Keeps the points of a bar series and its tie to a chart, and publishes the settings that can be
 * read into it. A point is spread over four lists, for X value, Y value, colour and label, which
 * share one index and so must grow and empty together. Adding or clearing points ends in Changed,
 * which asks the chart for a repaint. Joining, switching and leaving a chart all go through
 * SetParentChart.
 */
#include "platform/chart/bar_series.h"

#include <algorithm>

#include "platform/chart/chart.h"

namespace chart {

using namespace vcl;

namespace {

// The list comes as a pointer to member that each setter captures, so XValues and YValues share
// this code and differ only in their prefix, as in "XValues.Order".
void publishValueList(Publish<TBarSeries>& p, const std::string& prefix, TChartValueList TBarSeries::*list) {
  p.Property(prefix + ".Name", [list](TBarSeries& s, const DfmValue& v) { (s.*list).Name = v.AsString(); })
      .Property(prefix + ".Multiplier", [list](TBarSeries& s, const DfmValue& v) { (s.*list).Multiplier = v.AsFloat(); })
      .Property(prefix + ".DateTime", [list](TBarSeries& s, const DfmValue& v) { (s.*list).DateTime = v.AsBool(); })
      .Property(prefix + ".Order", [list](TBarSeries& s, const DfmValue& v) {
        (s.*list).Order = TChartListOrder(v.AsEnum({{"loNone", int(TChartListOrder::loNone)},
                                                    {"loAscending", int(TChartListOrder::loAscending)},
                                                    {"loDescending", int(TChartListOrder::loDescending)}}));
      });
}

void publishMarks(Publish<TBarSeries>& p) {
  auto marks = [](TBarSeries& s) -> TSeriesMarks& { return s.Marks; };
  p.Property("Marks.Visible", [](TBarSeries& s, const DfmValue& v) { s.Marks.Visible = v.AsBool(); })
      .Property("Marks.Style", [](TBarSeries& s, const DfmValue& v) {
        s.Marks.Style = TSeriesMarksStyle(v.AsEnum({{"smsValue", int(TSeriesMarksStyle::smsValue)},
                                                    {"smsLabel", int(TSeriesMarksStyle::smsLabel)}}));
      })
      .Property("Marks.BackColor", [](TBarSeries& s, const DfmValue& v) { s.Marks.BackColor = ColorValue(v); })
      .Property("Marks.ArrowLength", [](TBarSeries& s, const DfmValue& v) { s.Marks.ArrowLength = v.AsInt(); })
      .Property("Marks.Transparent", [](TBarSeries& s, const DfmValue& v) { s.Marks.Transparent = v.AsBool(); });
  PublishFont<TBarSeries>(p, "Marks.Font", [marks](TBarSeries& s) -> TFont& { return marks(s).Font; });
  PublishPen<TBarSeries>(p, "Marks.Frame", [marks](TBarSeries& s) -> TChartPen& { return marks(s).Frame; });
  PublishPen<TBarSeries>(p, "Marks.Arrow", [marks](TBarSeries& s) -> TChartPen& { return marks(s).Arrow; });
}

}  // namespace

const ClassInfo& TBarSeries::StaticPublished() {
  // Static, so the table is built on the first call only; it extends the one of TComponent.
  static const ClassInfo& info = Publish<TBarSeries>("TBarSeries", &TComponent::StaticPublished())
      .With(publishMarks)
      .Property("SeriesColor", [](TBarSeries& s, const DfmValue& v) { s.SeriesColor = ColorValue(v); })
      .With([](Publish<TBarSeries>& p) {
        PublishPen<TBarSeries>(p, "BarPen", [](TBarSeries& s) -> TChartPen& { return s.BarPen; });
      })
      .Enum("BarStyle", &TBarSeries::BarStyle,
            {{"bsRectangle", int(TBarStyle::bsRectangle)}, {"bsRectGradient", int(TBarStyle::bsRectGradient)}})
      .Int("BarWidthPercent", &TBarSeries::BarWidthPercent)
      .Bool("Dark3D", &TBarSeries::Dark3D)
      .With([](Publish<TBarSeries>& p) {
        publishValueList(p, "XValues", &TBarSeries::XValues);
        publishValueList(p, "YValues", &TBarSeries::YValues);
      })
      .Bool("UseYOrigin", &TBarSeries::UseYOrigin)
      .Property("YOrigin", [](TBarSeries& s, const DfmValue& v) { s.YOrigin = v.AsFloat(); })
      .Enum("MultiBar", &TBarSeries::MultiBar, {{"mbNone", int(TMultiBar::mbNone)}, {"mbSide", int(TMultiBar::mbSide)}})
      .Bool("SideMargins", &TBarSeries::SideMargins)
      .String("ValueFormat", &TBarSeries::ValueFormat)
      .Bool("Active", &TBarSeries::Active)
      .String("Title", &TBarSeries::Title)
      .Done();
  return info;
}
VCL_PUBLISHED(TBarSeries);

// Leaves the chart first, so that it is not left holding a destroyed series.
TBarSeries::~TBarSeries() { SetParentChart(nullptr); }

void TBarSeries::SetParentComponent(TComponent* parent) {
  // The cast gives null for a null parent as well as for one of another type; both throw before
  // the current chart is touched.
  auto* chart = dynamic_cast<TChart*>(parent);
  if (!chart) throw EReadError("une série doit avoir un graphique pour parent");
  SetParentChart(chart);
}

void TBarSeries::SetParentChart(TChart* chart) {
  // Without this return, setting the same chart again would remove the series and add it back.
  if (chart_ == chart) return;
  if (chart_) chart_->RemoveSeries(this);
  chart_ = chart;
  if (chart_) chart_->AddSeries(this);
}

void TBarSeries::Changed() {
  // An inactive series is not drawn, so its changes need no repaint, and a chart being destroyed
  // is not asked for one.
  if (Active && chart_ && !chart_->Destroying()) chart_->Invalidate();
}

void TBarSeries::EmptySeries() {
  XValues.values_.clear();
  YValues.values_.clear();
  colours_.clear();
  labels_.clear();
  Changed();
}

// The X value is the point's index, so points stand at 0, 1, 2 in order of arrival, and start
// again at 0 after EmptySeries. The value is stored as given: neither Multiplier nor Order is
// applied here.
int TBarSeries::AppendPoint(double value, const std::string& label, TColor colour) {
  int index = Count();
  // Room first, so that running out of memory leaves the lists as they were.
  XValues.values_.reserve(std::size_t(index) + 1);
  YValues.values_.reserve(std::size_t(index) + 1);
  colours_.reserve(std::size_t(index) + 1);
  labels_.reserve(std::size_t(index) + 1);
  XValues.values_.push_back(double(index));
  YValues.values_.push_back(value);
  colours_.push_back(colour);
  labels_.push_back(label);
  Changed();
  return index;
}

// Returns false and leaves reach untouched when there are no points. With UseYOrigin the range is
// widened to take in the origin: for YOrigin 0, values 3 and 7 give 0 to 7 with only up set, while
// -2 and 5 give -2 to 5 with both up and down set.
bool TBarSeries::ValueReach(Reach& reach) const {
  if (Count() == 0) return false;
  auto [low, high] = std::minmax_element(YValues.values_.begin(), YValues.values_.end());
  reach = {*low, *high, true, false};
  if (UseYOrigin) {
    // The comparisons are strict, so values all equal to the origin set neither flag.
    reach.up = *high > YOrigin;
    reach.down = *low < YOrigin;
    reach.lowest = std::min(reach.lowest, YOrigin);
    reach.highest = std::max(reach.highest, YOrigin);
  }
  return true;
}

}  // namespace chart
