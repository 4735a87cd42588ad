// Where a chart's series are drawn: the plotting area of one paint.
#pragma once

#include "platform/chart/axis.h"

namespace chart {

struct PlotArea {
  vcl::TRect Front;     // the front plane; the back plane lies Depth pixels right and up
  int Depth = 0;        // the oblique 3D view's offset
  AxisScale Values;     // the left axis: a value to its row
  AxisScale Positions;  // the bottom axis: an X value to its column
};

}  // namespace chart
