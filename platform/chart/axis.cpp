/*
 * Turns values into pixels and picks the values that get a label, the label step depending on how
 * many pixels one unit takes.
 */
#include "platform/chart/axis.h"

#include <cmath>

namespace chart {

int AxisScale::Pixel(double value) const {
  if (Empty()) return (From + To) / 2;
  // To - From keeps its sign, so upright axes work too: with 0 to 10 on pixels 100 to 0, 2.5 gives
  // 100 - 25 = 75.
  return From + int(std::lround((value - Minimum) * (To - From) / (Maximum - Minimum)));
}

double AxisScale::PixelsPerUnit() const { return Empty() ? 0 : std::abs(To - From) / (Maximum - Minimum); }

namespace {

// 1, 2, 5, 10, 20, 50...: the first step at least `minimum` long.
double wholeStep(double minimum) {
  for (double decade = 1;; decade *= 10)
    for (double factor : {1.0, 2.0, 5.0})
      if (factor * decade >= minimum) return factor * decade;
}

}  // namespace

std::vector<double> TChartAxis::LabelValues(const AxisScale& scale, int labelHeight) const {
  if (scale.Empty()) return {scale.Minimum};
  double room = labelHeight * (100.0 + LabelsSeparation) / 100.0;
  // Labels 20 high with 10 per cent separation need 22 pixels; at 10 pixels per unit that is 2.2
  // units, so the step is 5.
  double step = wholeStep(room / scale.PixelsPerUnit());
  constexpr double kSlack = 1e-9;  // ranges are computed, their ends not exactly on a step
  double first = RoundFirstLabel ? std::ceil(scale.Minimum / step - kSlack) * step : scale.Minimum;
  std::vector<double> values;
  for (double v = first; v <= scale.Maximum + kSlack * step; v += step) {
    if (LabelsOnAxis && v < scale.Minimum - kSlack * step) continue;
    // Rounding residue near zero, and negative zero, become a plain 0.
    values.push_back(std::abs(v) < kSlack * step ? 0.0 : v);
  }
  return values;
}

}  // namespace chart
