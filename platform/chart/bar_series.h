// A series of bars: the points a chart shows as upright boxes, each with an optional mark that
// prints its value at the bar's end.
#pragma once

#include <string>
#include <vector>

#include "platform/chart/chart_parts.h"
#include "platform/chart/plot_area.h"
#include "platform/vcl/controls.h"

namespace chart {

class TChart;

enum class TSeriesMarksStyle { smsValue, smsLabel };
enum class TBarStyle { bsRectangle, bsRectGradient };
enum class TChartListOrder { loNone, loAscending, loDescending };
enum class TMultiBar { mbNone, mbSide };

struct TSeriesMarks {
  bool Visible = false;
  TSeriesMarksStyle Style = TSeriesMarksStyle::smsValue;
  vcl::TColor BackColor = vcl::clWhite;
  int ArrowLength = 8;  // pixels between the bar's end and the mark's box
  vcl::TFont Font = SmallArial();
  TChartPen Frame{true, vcl::clBlack, 1};
  TChartPen Arrow{true, vcl::clWhite, 1};
  bool Transparent = false;
};

// One value of every point, in the order appended.
class TChartValueList {
 public:
  explicit TChartValueList(std::string name) : Name(std::move(name)) {}

  std::string Name;
  double Multiplier = 1.0;                        // kept as read: values are shown as appended
  TChartListOrder Order = TChartListOrder::loNone;  // kept as read: points stay in appended order
  bool DateTime = false;                          // kept as read

  int Count() const { return int(values_.size()); }
  double operator[](int index) const { return values_.at(std::size_t(index)); }

 private:
  friend class TBarSeries;
  std::vector<double> values_;
};

class TBarSeries : public vcl::TComponent {
 public:
  using vcl::TComponent::TComponent;
  ~TBarSeries() override;
  VCL_DECLARE_PUBLISHED();

  TSeriesMarks Marks;
  vcl::TColor SeriesColor = 0x0000FF;  // red
  TChartPen BarPen{false, vcl::clBlack, 1};  // kept as read: bars have no outline
  TBarStyle BarStyle = TBarStyle::bsRectangle;
  int BarWidthPercent = 70;  // of the bar's slot
  bool Dark3D = false;       // kept as read: every face keeps the bar's colour
  TChartValueList XValues{"X"};
  TChartValueList YValues{"Bar"};
  bool UseYOrigin = true;  // bars grow from YOrigin, else from the axis' minimum
  double YOrigin = 0;
  TMultiBar MultiBar = TMultiBar::mbSide;  // kept as read: one series per chart here
  bool SideMargins = true;  // half a slot free at each end of the bottom axis
  std::string ValueFormat = "#,##0.###";
  bool Active = true;
  std::string Title;  // shown nowhere: the chart has no legend

  // A series read inside a chart belongs to it.
  void SetParentComponent(vcl::TComponent* parent) override;
  void SetParentChart(TChart* chart);
  TChart* ParentChart() const { return chart_; }

  // Removes every point; the chart repaints later.
  void EmptySeries();
  void Clear() { EmptySeries(); }
  // Appends a point whose X value is the number of points before it; returns its index. The
  // chart repaints later.
  int AppendPoint(double value, const std::string& label, vcl::TColor colour);

  int Count() const { return XValues.Count(); }
  const std::string& Label(int index) const { return labels_.at(std::size_t(index)); }
  vcl::TColor PointColor(int index) const { return colours_.at(std::size_t(index)); }
  std::string MarkText(int index) const;

  // --- what the chart asks while it paints
  // How far the bars reach on the value axis, their origin included, and whether any bar ends
  // above or below it, where its mark needs room; false without points.
  struct Reach {
    double lowest, highest;
    bool up, down;
  };
  bool ValueReach(Reach& reach) const;
  double Origin(const AxisScale& values) const { return UseYOrigin ? YOrigin : values.Minimum; }
  // Pixels kept clear at a bar's end for its mark.
  int MarkRoom(const vcl::TCanvas& canvas) const;
  void Draw(vcl::TCanvas& canvas, const PlotArea& area) const;

 private:
  friend class TChart;
  void Changed();

  TChart* chart_ = nullptr;
  std::vector<vcl::TColor> colours_;
  std::vector<std::string> labels_;
};

}  // namespace chart
