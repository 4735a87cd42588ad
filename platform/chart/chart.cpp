/*
 * Connects the chart to the form reader and to its series. Three helper functions each add one
 * group of properties to the class description, which is built once and then handed out by
 * reference. The series are held as plain pointers: adding and removing them edits that list and
 * asks for a repaint, and the destructor cuts the link from their side.
 */
#include "platform/chart/chart.h"

#include <algorithm>

#include "platform/chart/bar_series.h"

namespace chart {

using namespace vcl;

namespace {

void publishTitle(Publish<TChart>& p) {
  p.Property("Title.Text.Strings", [](TChart& c, const DfmValue& v) {
        // Checked before the assignment because only a list value carries the title's lines in its
        // items.
        if (v.kind != DfmValue::Kind::List) throw EReadError("liste de chaînes attendue");
        c.Title.Text.Assign(v.items);
      })
      .Property("Title.Alignment", [](TChart& c, const DfmValue& v) { c.Title.Alignment = AlignmentValue(v); })
      .Property("Title.Visible", [](TChart& c, const DfmValue& v) { c.Title.Visible = v.AsBool(); })
      .Property("Title.AdjustFrame", [](TChart& c, const DfmValue& v) { c.Title.AdjustFrame = v.AsBool(); });
  // The explicit reference return matters: a lambda without it would return a copy, and the font
  // settings read would be lost with that copy.
  PublishFont<TChart>(p, "Title.Font", [](TChart& c) -> TFont& { return c.Title.Font; });
}

void publishAxes(Publish<TChart>& p) {
  PublishAxis<TChart>(p, "LeftAxis", [](TChart& c) -> TChartAxis& { return c.LeftAxis; });
  PublishAxis<TChart>(p, "BottomAxis", [](TChart& c) -> TChartAxis& { return c.BottomAxis; });
}

void publishView(Publish<TChart>& p) {
  p.Bool("View3D", &TChart::View3D)
      .Int("Chart3DPercent", &TChart::Chart3DPercent)
      .Bool("View3DOptions.Orthogonal", &TChart::Orthogonal)
      .Bool("View3DWalls", &TChart::View3DWalls)
      .Int("MarginLeft", &TChart::MarginLeft)
      .Int("MarginTop", &TChart::MarginTop)
      .Int("MarginRight", &TChart::MarginRight)
      .Int("MarginBottom", &TChart::MarginBottom)
      .Bool("ClipPoints", &TChart::ClipPoints)
      .Bool("Gradient.Visible", &TChart::GradientVisible)
      .Property("Legend.Visible", [](TChart& c, const DfmValue& v) { c.Legend.Visible = v.AsBool(); })
      .Enum("BevelOuter", &TChart::BevelOuter,
            {{"bvNone", int(TPanelBevel::bvNone)}, {"bvLowered", int(TPanelBevel::bvLowered)},
             {"bvRaised", int(TPanelBevel::bvRaised)}, {"bvSpace", int(TPanelBevel::bvSpace)}})
      .Int("BevelWidth", &TChart::BevelWidth)
      .Enum("AllowPanning", &TChart::AllowPanning,
            {{"pmNone", int(TPanningMode::pmNone)}, {"pmHorizontal", int(TPanningMode::pmHorizontal)},
             {"pmVertical", int(TPanningMode::pmVertical)}, {"pmBoth", int(TPanningMode::pmBoth)}})
      .Bool("AllowZoom", &TChart::AllowZoom);
  PublishBrush<TChart>(p, "BackWall.Brush", [](TChart& c) -> TChartBrush& { return c.BackWall.Brush; });
  PublishBrush<TChart>(p, "LeftWall.Brush", [](TChart& c) -> TChartBrush& { return c.LeftWall.Brush; });
}

}  // namespace

const ClassInfo& TChart::StaticPublished() {
  static const ClassInfo& info = Publish<TChart>("TChart", &TWinControl::StaticPublished())
      .With(publishTitle)
      .With(publishAxes)
      .With(publishView)
      .Done();
  return info;
}
VCL_PUBLISHED(TChart);

TChart::TChart(TComponent* owner) : TWinControl(owner) {
  Color = clBtnFace;
  ParentColor = false;
  Title.Font = SmallArial();
  // The callback holds a bare this, which stays valid because the title is a member of the chart.
  Title.Text.OnChange = [this] { Invalidate(); };
}

TChart::~TChart() {
  // Series are not deleted here; they only lose their pointer to the chart, so none keeps pointing
  // at a destroyed one.
  for (TBarSeries* series : series_) series->chart_ = nullptr;
}

// Sets only the chart's side of the link: the series' own chart_ is left as it is.
void TChart::AddSeries(TBarSeries* series) {
  series_.push_back(series);
  Invalidate();
}

// Erasing a series that is not in the list changes nothing. A chart already being destroyed is not
// asked to repaint.
void TChart::RemoveSeries(TBarSeries* series) {
  std::erase(series_, series);
  if (!Destroying()) Invalidate();
}

}  // namespace chart
