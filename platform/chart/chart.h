// The chart control: a title, a value axis at the left, a bottom axis, and bar series drawn in an
// oblique 3D view. Changing the title or a series only marks the chart for painting; it is drawn
// once, from its state at that time, when the loop is idle.
#pragma once

#include <vector>

#include "platform/chart/axis.h"
#include "platform/chart/chart_parts.h"
#include "platform/vcl/controls.h"

namespace chart {

class TBarSeries;

enum class TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };
enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TChart : public vcl::TWinControl {
 public:
  explicit TChart(vcl::TComponent* owner);
  ~TChart() override;
  VCL_DECLARE_PUBLISHED();

  TChartTitle Title;
  TChartAxis LeftAxis, BottomAxis;
  bool View3D = true;
  int Chart3DPercent = 15;  // the depth, per thousand of the width inside the side margins
  bool Orthogonal = true;   // View3DOptions.Orthogonal: the only view drawn here
  int MarginLeft = 3, MarginTop = 4, MarginRight = 3, MarginBottom = 4;  // per cent of width, height
  bool ClipPoints = true;   // series clipped to the plotting area

  // Kept as read: this chart draws no walls, legend, gradient or bevel, and the mouse neither
  // zooms nor scrolls it.
  TChartWall BackWall, LeftWall;
  bool View3DWalls = false;
  TChartLegend Legend;
  bool GradientVisible = false;
  TPanelBevel BevelOuter = TPanelBevel::bvNone;
  int BevelWidth = 0;
  TPanningMode AllowPanning = TPanningMode::pmNone;
  bool AllowZoom = false;

  const std::vector<TBarSeries*>& Series() const { return series_; }
  void AddSeries(TBarSeries* series);
  void RemoveSeries(TBarSeries* series);

  void Paint(vcl::TCanvas& canvas) override;
  void AddShownTexts(std::vector<std::pair<vcl::TFont, std::string>>& texts) const override;

 private:
  std::vector<TBarSeries*> series_;
};

}  // namespace chart
