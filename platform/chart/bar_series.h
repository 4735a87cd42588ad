// A series of bars in a chart.
#pragma once

#include "platform/vcl/controls.h"

namespace chart {

class TBarSeries : public vcl::TComponent {
 public:
  using vcl::TComponent::TComponent;
  VCL_DECLARE_PUBLISHED();
};

}  // namespace chart
