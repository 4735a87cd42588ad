// An axis of the chart: its settings, and the scale that turns values into pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/chart/chart_parts.h"

namespace chart {

// Values from Minimum to Maximum laid on the pixels From to To (To may be less than From, as on
// an upright axis whose top is at the smaller row).
struct AxisScale {
  double Minimum = 0, Maximum = 0;
  int From = 0, To = 0;

  bool Empty() const { return Maximum <= Minimum; }
  // An empty range puts every value in the middle.
  int Pixel(double value) const;
  // Pixels for one unit of value, unsigned; 0 for an empty range.
  double PixelsPerUnit() const;
};

struct TChartAxis {
  TChartPen Axis{true, vcl::clBlack, 2};
  TChartPen Grid{true, vcl::clGray, 1, TPenStyle::psDot};
  TChartPen Ticks{true, vcl::clGray, 1};
  TChartPen MinorTicks{false, vcl::clGray, 1};  // kept as read: no minor ticks are drawn
  int TickLength = 4;
  vcl::TFont LabelsFont = SmallArial();
  std::string AxisValuesFormat = "#,##0.###";
  int LabelsSeparation = 10;   // per cent of a label's height kept free between two labels
  bool RoundFirstLabel = true;  // the first label on a whole step, not on the range's start
  bool LabelsOnAxis = true;     // no label outside the range
  bool Automatic = true;        // kept as read: the range always follows the series
  bool TickOnLabelsOnly = true; // kept as read: ticks stand at the labels only

  // The values that carry a label: steps of 1, 2, 5, 10, 20... the smallest whose labels keep
  // their separation; a single label for an empty range.
  std::vector<double> LabelValues(const AxisScale& scale, int labelHeight) const;
};

// Publishes every setting of the axis under `prefix` ("LeftAxis.Grid.Visible").
template <class T>
void PublishAxis(vcl::Publish<T>& p, const std::string& prefix, PartOf<T, TChartAxis> axis) {
  PublishPen<T>(p, prefix + ".Axis", [axis](T& c) -> TChartPen& { return axis(c).Axis; });
  PublishPen<T>(p, prefix + ".Grid", [axis](T& c) -> TChartPen& { return axis(c).Grid; });
  PublishPen<T>(p, prefix + ".Ticks", [axis](T& c) -> TChartPen& { return axis(c).Ticks; });
  PublishPen<T>(p, prefix + ".MinorTicks", [axis](T& c) -> TChartPen& { return axis(c).MinorTicks; });
  vcl::PublishFont<T>(p, prefix + ".LabelsFont", [axis](T& c) -> vcl::TFont& { return axis(c).LabelsFont; });
  auto integer = [&](const std::string& name, int TChartAxis::*field) {
    p.Property(prefix + "." + name, [axis, field](T& c, const vcl::DfmValue& v) { axis(c).*field = v.AsInt(); });
  };
  auto boolean = [&](const std::string& name, bool TChartAxis::*field) {
    p.Property(prefix + "." + name, [axis, field](T& c, const vcl::DfmValue& v) { axis(c).*field = v.AsBool(); });
  };
  integer("TickLength", &TChartAxis::TickLength);
  integer("LabelsSeparation", &TChartAxis::LabelsSeparation);
  boolean("RoundFirstLabel", &TChartAxis::RoundFirstLabel);
  boolean("LabelsOnAxis", &TChartAxis::LabelsOnAxis);
  boolean("Automatic", &TChartAxis::Automatic);
  boolean("TickOnLabelsOnly", &TChartAxis::TickOnLabelsOnly);
  p.Property(prefix + ".AxisValuesFormat",
             [axis](T& c, const vcl::DfmValue& v) { axis(c).AxisValuesFormat = v.AsString(); });
}

}  // namespace chart
