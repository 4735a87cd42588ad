// How a bar series looks: boxes in the oblique 3D view, the front face optionally a vertical
// gradient from white at the bottom to the bar's colour at the top, and a mark at each bar's end.
#include <algorithm>

#include "platform/chart/bar_series.h"
#include "platform/chart/value_format.h"

namespace chart {

using namespace vcl;

namespace {

constexpr int kMarkPadding = 2;  // between the mark's frame and its text, left and right
constexpr int kMaxGradientBands = 256;

// The front face of one bar, right and bottom edges excluded.
struct BarBox {
  int left, right, top, bottom;
  int centre() const { return left + (right - left) / 2; }
  int height() const { return bottom - top; }
};

// Bands from the colour at the top to white at the bottom.
void fillGradient(TCanvas& canvas, const BarBox& box, TColor colour) {
  int bands = std::min(kMaxGradientBands, box.height());
  for (int band = 0; band < bands; ++band) {
    int top = box.top + band * box.height() / bands;
    int bottom = box.top + (band + 1) * box.height() / bands;
    canvas.FillRect({box.left, top, box.right - box.left, bottom - top},
                    BlendColors(colour, clWhite, band, bands - 1));
  }
}

// The side and top faces, one row or column for each pixel of depth, then the front face.
void drawBox(TCanvas& canvas, const BarBox& box, int depth, TColor colour, bool gradient) {
  for (int k = 1; k <= depth; ++k) {
    canvas.FillRect({box.right - 1 + k, box.top - k, 1, box.height()}, colour);
    canvas.FillRect({box.left + k, box.top - k, box.right - box.left, 1}, colour);
  }
  if (gradient) fillGradient(canvas, box, colour);
  else canvas.FillRect({box.left, box.top, box.right - box.left, box.height()}, colour);
}

}  // namespace

std::string TBarSeries::MarkText(int index) const {
  if (Marks.Style == TSeriesMarksStyle::smsLabel) return Label(index);
  return FormatFloat(ValueFormat, YValues[index]);
}

int TBarSeries::MarkRoom(const TCanvas& canvas) const {
  if (!Active || !Marks.Visible || Count() == 0) return 0;
  return canvas.TextExtent("0", Marks.Font).cy + 2 + Marks.ArrowLength + 1;
}

void TBarSeries::Draw(TCanvas& canvas, const PlotArea& area) const {
  if (!Active) return;
  double slot = area.Positions.PixelsPerUnit();
  if (slot == 0) slot = area.Front.w;
  int width = std::max(1, int(slot * BarWidthPercent / 100 + 0.5));
  int origin = area.Values.Pixel(Origin(area.Values));

  std::vector<BarBox> boxes;
  for (int i = 0; i < Count(); ++i) {
    int left = area.Positions.Pixel(XValues[i]) - width / 2;
    int end = area.Values.Pixel(YValues[i]);
    boxes.push_back({left, left + width, std::min(origin, end), std::max(origin, end)});
    drawBox(canvas, boxes.back(), area.Depth, PointColor(i), BarStyle == TBarStyle::bsRectGradient);
  }
  if (!Marks.Visible) return;
  for (int i = 0; i < Count(); ++i) {
    const BarBox& bar = boxes[std::size_t(i)];
    bool hanging = YValues[i] < Origin(area.Values);
    std::string text = MarkText(i);
    TSize size = canvas.TextExtent(text, Marks.Font);
    int boxWidth = size.cx + 2 * kMarkPadding + 2, boxHeight = size.cy + 2;
    // Above a bar the arrow starts beyond its top face; below one, at its front edge.
    int arrowStart = hanging ? bar.bottom : bar.top - area.Depth - Marks.ArrowLength;
    TRect box{bar.centre() - boxWidth / 2, hanging ? bar.bottom + Marks.ArrowLength : arrowStart - boxHeight,
              boxWidth, boxHeight};
    if (Marks.Arrow.Visible) canvas.FillRect({bar.centre(), arrowStart, 1, Marks.ArrowLength}, Marks.Arrow.Color);
    if (!Marks.Transparent) canvas.FillRect(box, Marks.BackColor);
    if (Marks.Frame.Visible) canvas.FrameRect(box, Marks.Frame.Color);
    canvas.TextOut(box.x + 1 + kMarkPadding, box.y + 1, text, Marks.Font);
  }
}

}  // namespace chart
