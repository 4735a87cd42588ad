/*
 * Paints into a bitmap's pixels by two routes: fills, lines, dots and pictures are stored straight
 * into memory, while polygons go through Cairo. Both must agree on the origin and the clip, so
 * Clip and Translate change Cairo's state and placement_ together, and Save and Restore are to be
 * called in pairs. A canvas made on a parent shares the parent's context and moves its origin, so
 * it has to be gone before the parent is drawn on again.
 */
#include "platform/vcl/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

TCanvas::TCanvas(TBitmap& bitmap)
    : cr_(cairo_create(bitmap.Surface())),
      width_(bitmap.Width()),
      height_(bitmap.Height()),
      pixels_(bitmap.Empty() ? nullptr : bitmap.Pixels()),
      stride_(bitmap.Stride() / 4),
      placement_{0, 0, {0, 0, bitmap.Width(), bitmap.Height()}},
      owned_(true) {}

// The placement is a copy, so narrowing it here leaves the parent's alone; only the shared Cairo
// state needs undoing afterwards.
TCanvas::TCanvas(TCanvas& parent, const TRect& area)
    : cr_(parent.cr_),
      width_(area.w),
      height_(area.h),
      pixels_(parent.pixels_),
      stride_(parent.stride_),
      placement_(parent.placement_),
      restores_(true) {
  cairo_save(cr_);
  // Clipping comes before translating because area is in the parent's coordinates. With an area at
  // (10, 20), the other order would clip at (20, 40).
  Clip(area);
  Translate(area.x, area.y);
}

// A context of its own is destroyed; a parent's is only restored, which undoes the save made in
// the constructor. A measuring canvas sets neither flag, so its null context is not touched.
TCanvas::~TCanvas() {
  if (owned_) cairo_destroy(cr_);
  if (restores_) cairo_restore(cr_);
}

void TCanvas::UseColor(TColor color) {
  TColor c = ColorToRGB(color);
  cairo_set_source_rgb(cr_, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void TCanvas::Save() {
  cairo_save(cr_);
  saved_.push_back(placement_);
}

void TCanvas::Restore() {
  cairo_restore(cr_);
  if (saved_.empty()) return;
  placement_ = saved_.back();
  saved_.pop_back();
}

void TCanvas::Clip(const TRect& r) {
  cairo_rectangle(cr_, r.x, r.y, r.w, r.h);
  cairo_clip(cr_);
  // The clip is kept in surface pixels, so the origin is added first: with the origin at (10, 20),
  // a clip at (5, 5) starts at (15, 25). Intersecting means it can only shrink until Restore.
  placement_.clip = placement_.clip.intersected({r.x + placement_.x, r.y + placement_.y, r.w, r.h});
}

void TCanvas::Translate(int dx, int dy) {
  cairo_translate(cr_, dx, dy);
  placement_.x += dx;
  placement_.y += dy;
}

bool TCanvas::ClipEmpty() const {
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  return x2 <= x1 || y2 <= y1;
}

void TCanvas::FillRect(const TRect& r, TColor color) {
  if (!r.empty() && pixels_) FillPixels(r, color);
}

// The pixels Cairo would give an opaque rectangle on whole pixels, without its path and
// compositing: a band of a gradient or one dot costs a few stores instead of a few microseconds.
void TCanvas::FillPixels(const TRect& r, TColor color) {
  // Clipping here is also the bounds check for the raw stores below.
  TRect area = TRect{r.x + placement_.x, r.y + placement_.y, r.w, r.h}.intersected(placement_.clip);
  if (area.empty()) return;
  TColor c = ColorToRGB(color);
  // TColor has red in the low byte, the pixel has blue there, so the channels swap ends and the
  // alpha byte is set: 0x0000FF becomes 0xFFFF0000.
  std::uint32_t pixel = 0xFF000000u | std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
  cairo_surface_t* target = cairo_get_target(cr_);
  // Cairo must finish its pending drawing before the memory is written directly, and be told
  // afterwards which rectangle changed, or it may work from stale contents.
  cairo_surface_flush(target);
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* row = pixels_ + std::size_t(y) * std::size_t(stride_) + area.x;
    std::fill(row, row + area.w, pixel);
  }
  cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.w, area.h);
}

void TCanvas::Pixel(int x, int y, TColor color) { FillRect({x, y, 1, 1}, color); }

void TCanvas::Line(int x0, int y0, int x1, int y1, TColor color) {
  if (y0 == y1) {
    // Drawn leftwards, the start point is still included and the end left out: from 5 to 2 fills
    // 3, 4 and 5. Equal ends draw nothing.
    if (x1 > x0) FillRect({x0, y0, x1 - x0, 1}, color);
    else if (x1 < x0) FillRect({x1 + 1, y0, x0 - x1, 1}, color);
  } else if (x0 == x1) {
    if (y1 > y0) FillRect({x0, y0, 1, y1 - y0}, color);
    else FillRect({x0, y1 + 1, 1, y0 - y1}, color);
  } else {
    // Bresenham's algorithm, with dy kept negative so that one error term serves both axes. The
    // loop ends on reaching the last point without drawing it: (0, 0) to (3, 1) draws (0, 0), (1,
    // 0) and (2, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      Pixel(x0, y0, color);
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }
}

void TCanvas::FrameRect(const TRect& r, TColor color) {
  if (r.empty()) return;
  FillRect({r.x, r.y, r.w, 1}, color);
  FillRect({r.x, r.y + r.h - 1, r.w, 1}, color);
  FillRect({r.x, r.y, 1, r.h}, color);
  FillRect({r.x + r.w - 1, r.y, 1, r.h}, color);
}

// Opposite edges use the same steps from the top-left corner, so a width of 5 puts dots at offsets
// 0, 2 and 4 on both the top and the bottom.
void TCanvas::DottedFrame(const TRect& r, TColor color) {
  for (int x = r.x; x < r.x + r.w; x += 2) {
    Pixel(x, r.y, color);
    Pixel(x, r.y + r.h - 1, color);
  }
  for (int y = r.y; y < r.y + r.h; y += 2) {
    Pixel(r.x, y, color);
    Pixel(r.x + r.w - 1, y, color);
  }
}

void TCanvas::Polygon(const std::vector<std::pair<double, double>>& points, TColor color) {
  if (points.size() < 3) return;
  // The saved state keeps the antialiasing and colour from leaking into later drawing. The path is
  // not part of that state, but cairo_fill clears it.
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  UseColor(color);
  cairo_move_to(cr_, points[0].first, points[0].second);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].first, points[i].second);
  cairo_close_path(cr_);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (!bitmap.Empty() && pixels_) CopyPixels(x, y, bitmap, nullptr);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap, std::uint32_t transparentRgb) {
  if (!bitmap.Empty() && pixels_) CopyPixels(x, y, bitmap, &transparentRgb);
}

// What Cairo makes of a picture on whole pixels: its rows as they are (its pixels are opaque),
// or, with a transparent colour, every other pixel made opaque.
void TCanvas::CopyPixels(int x, int y, const TBitmap& bitmap, const std::uint32_t* transparentRgb) {
  TRect area = TRect{x + placement_.x, y + placement_.y, bitmap.Width(), bitmap.Height()}.intersected(placement_.clip);
  if (area.empty()) return;
  const std::uint32_t* src = bitmap.Bits();
  if (!src) return;
  int srcStride = bitmap.Stride() / 4, left = x + placement_.x, top = y + placement_.y;
  cairo_surface_t* target = cairo_get_target(cr_);
  cairo_surface_flush(target);
  for (int row = area.y; row < area.y + area.h; ++row) {
    // Rows and columns cut off by the clip are skipped in the source too: a picture placed at -3
    // starts from its column 3.
    const std::uint32_t* from = src + std::size_t(row - top) * std::size_t(srcStride) + (area.x - left);
    std::uint32_t* to = pixels_ + std::size_t(row) * std::size_t(stride_) + area.x;
    if (!transparentRgb) {
      std::copy(from, from + area.w, to);
      continue;
    }
    for (int col = 0; col < area.w; ++col) {
      // The top byte is ignored in the picture but not in the key, so the key must be plain
      // 0xRRGGBB, as ToPixel gives.
      std::uint32_t rgb = from[col] & 0xFFFFFF;
      if (rgb != *transparentRgb) to[col] = 0xFF000000u | rgb;
    }
  }
  cairo_surface_mark_dirty_rectangle(target, area.x, area.y, area.w, area.h);
}

void TCanvas::ReadBack(TBitmap& into) const {
  cairo_surface_t* target = cairo_get_target(cr_);
  // Only an image surface has memory to read; on another kind the bitmap is left as it was.
  if (into.Empty() || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
  cairo_surface_flush(target);
  double originX = 0, originY = 0;
  cairo_user_to_device(cr_, &originX, &originY);
  int left = int(std::lround(originX)), top = int(std::lround(originY));
  int surfaceW = cairo_image_surface_get_width(target), surfaceH = cairo_image_surface_get_height(target);
  int stride = cairo_image_surface_get_stride(target) / 4;
  auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target));
  std::uint32_t* out = into.Pixels();
  int outStride = into.Stride() / 4;
  // The part of each row on the surface, between black off its edges.
  int from = std::clamp(-left, 0, into.Width()), to = std::clamp(surfaceW - left, from, into.Width());
  // With left at -3, a surface 5 wide and a bitmap 10 wide, from is 3 and to is 8: columns 3 to 7
  // are read from surface columns 0 to 4, the rest is black.
  for (int y = 0; y < into.Height(); ++y) {
    std::uint32_t* row = out + std::size_t(y) * std::size_t(outStride);
    int sy = top + y;
    if (sy < 0 || sy >= surfaceH) {
      std::fill(row, row + into.Width(), 0xFF000000u);
      continue;
    }
    const std::uint32_t* source = data + std::size_t(sy) * std::size_t(stride);
    std::fill(row, row + from, 0xFF000000u);
    for (int x = from; x < to; ++x) row[x] = 0xFF000000u | (source[left + x] & 0xFFFFFF);
    std::fill(row + to, row + into.Width(), 0xFF000000u);
  }
  into.PixelsChanged();
}

}  // namespace vcl
