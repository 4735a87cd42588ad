// The small setting objects a chart is made of (pens, brushes, walls, title, legend), and the
// publishing of their nested names ("Title.Font.Height", "LeftAxis.Grid.Visible") for the form reader.
#pragma once

#include <functional>
#include <string>

#include "platform/vcl/controls.h"

namespace chart {

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

struct TChartPen {
  bool Visible = true;
  vcl::TColor Color = vcl::clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

struct TChartBrush {
  vcl::TColor Color = vcl::clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

// This chart draws no walls: a wall's brush is kept as read.
struct TChartWall {
  TChartBrush Brush;
};

struct TChartTitle {
  vcl::TStrings Text;
  vcl::TFont Font;
  vcl::TAlignment Alignment = vcl::TAlignment::taCenter;
  bool Visible = true;
  bool AdjustFrame = true;  // kept as read: the title has neither frame nor fill
};

// This chart draws no legend: its visibility is kept as read.
struct TChartLegend {
  bool Visible = false;
};

// An accessor from the published object to one of its parts.
template <class T, class Part>
using PartOf = std::function<Part&(T&)>;

template <class T>
void PublishPen(vcl::Publish<T>& p, const std::string& prefix, PartOf<T, TChartPen> pen) {
  p.Property(prefix + ".Visible", [pen](T& c, const vcl::DfmValue& v) { pen(c).Visible = v.AsBool(); })
      .Property(prefix + ".Color", [pen](T& c, const vcl::DfmValue& v) { pen(c).Color = vcl::ColorValue(v); })
      .Property(prefix + ".Width", [pen](T& c, const vcl::DfmValue& v) { pen(c).Width = v.AsInt(); })
      .Property(prefix + ".Style", [pen](T& c, const vcl::DfmValue& v) {
        pen(c).Style = TPenStyle(v.AsEnum({{"psSolid", int(TPenStyle::psSolid)}, {"psDot", int(TPenStyle::psDot)}}));
      });
}

template <class T>
void PublishBrush(vcl::Publish<T>& p, const std::string& prefix, PartOf<T, TChartBrush> brush) {
  p.Property(prefix + ".Color", [brush](T& c, const vcl::DfmValue& v) { brush(c).Color = vcl::ColorValue(v); })
      .Property(prefix + ".Style", [brush](T& c, const vcl::DfmValue& v) {
        brush(c).Style =
            TBrushStyle(v.AsEnum({{"bsSolid", int(TBrushStyle::bsSolid)}, {"bsClear", int(TBrushStyle::bsClear)}}));
      });
}

// Arial, 8 points, black: the chart's labels and marks.
inline vcl::TFont SmallArial() {
  vcl::TFont font;
  font.Name = "Arial";
  font.Height = -11;
  font.Color = vcl::clBlack;
  return font;
}

}  // namespace chart
