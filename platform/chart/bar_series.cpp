#include "platform/chart/bar_series.h"

namespace chart {

using namespace vcl;

const ClassInfo& TBarSeries::StaticPublished() {
  static const ClassInfo& info = Publish<TBarSeries>("TBarSeries", &TComponent::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TBarSeries);

}  // namespace chart
