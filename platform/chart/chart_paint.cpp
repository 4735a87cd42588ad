// The chart's look: the title at the top, the value axis at the left and the bottom axis under
// the plotting area, grids on the back plane of the oblique view, then the series.

#include <algorithm>

#include "platform/chart/bar_series.h"
#include "platform/chart/chart.h"
#include "platform/chart/value_format.h"

namespace chart {

using namespace vcl;

namespace {

constexpr int kTitleGap = 4;  // between the title and the top of the plotting area
constexpr int kLabelGap = 2;  // between a tick and its label

// Measured on a digit, so the result depends on the font alone and not on the text of a label.
int textHeight(const TCanvas& canvas, const TFont& font) { return canvas.TextExtent("0", font).cy; }

// A hidden pen takes no room, so the layout closes the gap its line would have filled.
int penWidth(const TChartPen& pen) { return pen.Visible ? pen.Width : 0; }

// A dotted line lights every other pixel.
void gridLine(TCanvas& canvas, const TChartPen& grid, bool horizontal, int at, int from, int to) {
  // The end is excluded and the dots are counted from the start: from 10 to 15, a dotted line
  // lights 10, 12 and 14.
  int step = grid.Style == TPenStyle::psDot ? 2 : 1;
  for (int i = from; i < to; i += step) canvas.Pixel(horizontal ? i : at, horizontal ? at : i, grid.Color);
}

// A label of the bottom axis: the point's label, or its X value when it has none.
struct PointLabel {
  double x;
  std::string text;
};

}  // namespace

// ---------------------------------------------------------------- geometry

namespace {

// Margins are per cent of the control's size. With a width of 400 and side margins of 3, the box
// runs from 12 to 388 and is 376 wide.
TRect contentBox(const TChart& c) {
  int left = MulDiv(c.Width, c.MarginLeft, 100), right = c.Width - MulDiv(c.Width, c.MarginRight, 100);
  int top = MulDiv(c.Height, c.MarginTop, 100), bottom = c.Height - MulDiv(c.Height, c.MarginBottom, 100);
  return {left, top, right - left, bottom - top};
}

bool titleShown(const TChart& c) { return c.Title.Visible && c.Title.Text.Count() > 0; }

// Two lines of 14 pixels take 2 * 14 + 4 = 32; a hidden or empty title takes nothing, not even the
// gap.
int titleHeight(const TChart& c, const TCanvas& canvas) {
  if (!titleShown(c)) return 0;
  return c.Title.Text.Count() * textHeight(canvas, c.Title.Font) + kTitleGap;
}

// The value axis from the bottom row up to the top row, widened at a bar's end by its mark's room.
AxisScale valueScale(const TChart& c, const TCanvas& canvas, int top, int bottom) {
  double lowest = 0, highest = 0;
  bool any = false, up = false, down = false;
  int room = 0;
  for (const TBarSeries* series : c.Series()) {
    TBarSeries::Reach reach;
    // ValueReach must come before any use of reach, which stays unset for a series without points.
    if (!series->Active || !series->ValueReach(reach)) continue;
    // The first series sets both bounds by itself; starting from the initial zeros would force 0
    // into every range.
    lowest = any ? std::min(lowest, reach.lowest) : reach.lowest;
    highest = any ? std::max(highest, reach.highest) : reach.highest;
    any = true;
    up |= reach.up;
    down |= reach.down;
    room = std::max(room, series->MarkRoom(canvas));
  }
  int roomAbove = up ? room : 0, roomBelow = down ? room : 0;
  int length = bottom - top - roomAbove - roomBelow;
  // A flat range or a plot too low for the marks is left unwidened, which also keeps the division
  // below away from a zero length.
  if (highest > lowest && length > 0) {
    // Values 0 to 100 on 220 rows with 20 kept above leave 200 rows at 0.5 each, so the top
    // becomes 110 and the bar of 100 ends 20 pixels below it.
    double perPixel = (highest - lowest) / length;
    highest += roomAbove * perPixel;
    lowest -= roomBelow * perPixel;
  }
  return {lowest, highest, bottom, top};
}

// Reads only the first and last X of each series, which are its bounds because AppendPoint numbers
// the points upwards.
AxisScale positionScale(const TChart& c, int left, int right) {
  double lowest = 0, highest = 0;
  bool any = false, sideMargins = false;
  for (const TBarSeries* series : c.Series()) {
    if (!series->Active || series->Count() == 0) continue;
    double first = series->XValues[0], last = series->XValues[series->Count() - 1];
    lowest = any ? std::min(lowest, first) : first;
    highest = any ? std::max(highest, last) : last;
    any = true;
    sideMargins |= series->SideMargins;
  }
  // One series asking for margins widens the axis for all. Points 0, 1 and 2 give -0.5 to 2.5,
  // three whole slots; a single point gets a slot of width 1 instead of an empty range.
  if (sideMargins) {
    lowest -= 0.5;
    highest += 0.5;
  }
  return {lowest, highest, left, right};
}

// Serves both Paint and AddShownTexts, so the texts announced are those drawn. Without an active
// series that has points the list is empty, and the bottom axis gets no ticks, labels or grid
// lines.
std::vector<PointLabel> pointLabels(const TChart& c) {
  std::vector<PointLabel> labels;
  for (const TBarSeries* series : c.Series()) {
    if (!series->Active) continue;
    for (int i = 0; i < series->Count(); ++i) {
      const std::string& label = series->Label(i);
      labels.push_back({series->XValues[i],
                        label.empty() ? FormatFloat(c.BottomAxis.AxisValuesFormat, series->XValues[i]) : label});
    }
    if (!labels.empty()) break;  // the first series with points names the positions
  }
  return labels;
}

// Used for measuring the labels as well as for drawing them, so the width reserved at the left
// fits the text.
std::string valueText(const TChart& c, double value) { return FormatFloat(c.LeftAxis.AxisValuesFormat, value); }

}  // namespace

// ---------------------------------------------------------------- painting

namespace {

void drawTitle(const TChart& c, TCanvas& canvas, const TRect& content) {
  int y = content.y;
  for (const std::string& line : c.Title.Text.Lines()) {
    TSize size = canvas.TextExtent(line, c.Title.Font);
    // Left and right alignment keep to the margins, while centring uses the full control width: a
    // line of 100 in a width of 400 starts at 150.
    int x = c.Title.Alignment == TAlignment::taLeftJustify    ? content.x
            : c.Title.Alignment == TAlignment::taRightJustify ? content.x + content.w - size.cx
                                                              : (c.Width - size.cx) / 2;
    canvas.TextOut(x, y, line, c.Title.Font);
    y += size.cy;
  }
}

void drawGrids(const TChart& c, TCanvas& canvas, const PlotArea& area, const std::vector<double>& values,
               const std::vector<PointLabel>& points) {
  // Grid lines lie on the back plane, so each is shifted right and up by the depth, along its
  // length as well as across it.
  const TRect& f = area.Front;
  int d = area.Depth;
  if (c.LeftAxis.Grid.Visible)
    for (double v : values) gridLine(canvas, c.LeftAxis.Grid, true, area.Values.Pixel(v) - d, f.x + d, f.x + f.w + d);
  if (c.BottomAxis.Grid.Visible)
    for (const PointLabel& p : points)
      gridLine(canvas, c.BottomAxis.Grid, false, area.Positions.Pixel(p.x) + d, f.y - d, f.y + f.h - d);
}

void drawValueAxis(const TChart& c, TCanvas& canvas, const PlotArea& area, const std::vector<double>& values) {
  const TChartAxis& axis = c.LeftAxis;
  const TRect& f = area.Front;
  int line = penWidth(axis.Axis);
  if (line) canvas.FillRect({f.x - line, f.y, line, f.h}, axis.Axis.Color);
  // Laid out leftwards from the plot. With the plot at 50, a line of 1, ticks of 4 and a text 20
  // wide, the ticks start at 45 and the text at 50 - 1 - 4 - 2 - 20 = 23.
  int tickRight = f.x - line;
  int labelHeight = textHeight(canvas, axis.LabelsFont);
  for (double v : values) {
    int y = area.Values.Pixel(v);
    if (axis.Ticks.Visible) canvas.FillRect({tickRight - axis.TickLength, y, axis.TickLength, 1}, axis.Ticks.Color);
    std::string text = valueText(c, v);
    int width = canvas.TextExtent(text, axis.LabelsFont).cx;
    canvas.TextOut(tickRight - axis.TickLength - kLabelGap - width, y - labelHeight / 2, text, axis.LabelsFont);
  }
}

// Stacks line, tick, gap and label downwards. Paint subtracts the same four heights to find the
// bottom row, so a change here needs the same change there. Hidden ticks still keep their length.
void drawBottomAxis(const TChart& c, TCanvas& canvas, const PlotArea& area, const std::vector<PointLabel>& points) {
  const TChartAxis& axis = c.BottomAxis;
  const TRect& f = area.Front;
  int bottom = f.y + f.h;
  int line = penWidth(axis.Axis);
  if (line) canvas.FillRect({f.x, bottom, f.w, line}, axis.Axis.Color);
  for (const PointLabel& p : points) {
    int x = area.Positions.Pixel(p.x);
    if (axis.Ticks.Visible) canvas.FillRect({x, bottom + line, 1, axis.TickLength}, axis.Ticks.Color);
    int width = canvas.TextExtent(p.text, axis.LabelsFont).cx;
    canvas.TextOut(x - width / 2, bottom + line + axis.TickLength + kLabelGap, p.text, axis.LabelsFont);
  }
}

}  // namespace

// What a paint draws: the title's lines, the axes' labels and the marks, all digits for a value.
void TChart::AddShownTexts(std::vector<std::pair<TFont, std::string>>& texts) const {
  const std::string digits = "0123456789,-";
  if (Title.Visible)
    for (int i = 0; i < Title.Text.Count(); ++i) texts.emplace_back(Title.Font, Title.Text[i]);
  texts.emplace_back(LeftAxis.LabelsFont, digits);
  for (const PointLabel& point : pointLabels(*this)) texts.emplace_back(BottomAxis.LabelsFont, point.text);
  for (const TBarSeries* series : series_)
    if (series->Marks.Visible) texts.emplace_back(series->Marks.Font, digits);
}

// The order follows the dependencies: title and bottom axis fix the rows, the rows fix the value
// scale, the scale fixes the value labels, and the widest of these fixes the left edge that the
// positions need.
void TChart::Paint(TCanvas& canvas) {
  canvas.FillRect({0, 0, Width, Height}, Color);
  TRect content = contentBox(*this);
  if (titleShown(*this)) drawTitle(*this, canvas, content);

  // A content width of 400 at 15 per thousand gives a depth of 6. It is taken from the top and the
  // right, where the back plane sticks out; a flat view takes nothing.
  int depth = View3D ? MulDiv(content.w, Chart3DPercent, 1000) : 0;
  int top = content.y + titleHeight(*this, canvas) + depth;
  int bottom = content.y + content.h -
               (penWidth(BottomAxis.Axis) + BottomAxis.TickLength + kLabelGap + textHeight(canvas, BottomAxis.LabelsFont));
  AxisScale values = valueScale(*this, canvas, top, bottom);
  std::vector<double> labelValues = LeftAxis.LabelValues(values, textHeight(canvas, LeftAxis.LabelsFont));

  int labelWidth = 0;
  for (double v : labelValues) labelWidth = std::max(labelWidth, canvas.TextExtent(valueText(*this, v), LeftAxis.LabelsFont).cx);
  int left = content.x + labelWidth + kLabelGap + LeftAxis.TickLength + penWidth(LeftAxis.Axis);
  int right = content.x + content.w - depth;
  PlotArea area{{left, top, right - left, bottom - top}, depth, values, positionScale(*this, left, right)};

  std::vector<PointLabel> points = pointLabels(*this);
  // Grids come before the series so that the bars cover them.
  drawGrids(*this, canvas, area, labelValues, points);
  drawValueAxis(*this, canvas, area, labelValues);
  drawBottomAxis(*this, canvas, area, points);

  canvas.Save();
  // The clip box covers the front and the back plane together, hence the extra depth above and at
  // the right. Save and Restore keep it from outliving the series.
  if (ClipPoints) canvas.Clip({left, top - depth, right - left + depth, bottom - top + depth});
  for (const TBarSeries* series : series_) series->Draw(canvas, area);
  canvas.Restore();
}

}  // namespace chart
