#include "platform/chart/chart.h"

namespace chart {

using namespace vcl;

const ClassInfo& TChart::StaticPublished() {
  static const ClassInfo& info = Publish<TChart>("TChart", &TWinControl::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TChart);

}  // namespace chart
