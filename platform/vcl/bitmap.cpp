/*
 * Wraps a cairo image surface and gives direct access to its 32-bit pixels. Cairo's pending
 * drawing is flushed before the memory is touched, and changes are reported back with a dirty
 * mark, so both sides see the same picture. An empty bitmap has no surface, and the accessors
 * answer it with zero, null or nothing done.
 */
#include "platform/vcl/bitmap.h"

#include <cairo.h>

#include <cstddef>

namespace vcl {

TBitmap::TBitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), width_(width), height_(height) {}

// The stride is in bytes. Destroying the surface later leaves these rows alone, as cairo does not
// own them.
TBitmap::TBitmap(std::uint32_t* pixels, int width, int height, int stride)
    : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                   height, stride)),
      width_(width),
      height_(height) {}

TBitmap::~TBitmap() {
  if (surface_) cairo_surface_destroy(surface_);
}

std::uint32_t TBitmap::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
  // Cairo's stride is in bytes, hence the division: with a stride of 40, pixel (3, 2) is at index
  // 2 * 10 + 3 = 23. The mask drops the unused top byte.
  return data[y * (cairo_image_surface_get_stride(surface_) / 4) + x] & 0xFFFFFF;
}

void TBitmap::SetPixel(int x, int y, std::uint32_t rgb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
  data[y * (cairo_image_surface_get_stride(surface_) / 4) + x] = 0xFF000000u | rgb;
  cairo_surface_mark_dirty(surface_);
}

const std::uint32_t* TBitmap::Bits() const {
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_);
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

std::uint32_t* TBitmap::Pixels() {
  if (!surface_) return nullptr;
  cairo_surface_flush(surface_);
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

void TBitmap::PixelsChanged() {
  if (surface_) cairo_surface_mark_dirty(surface_);
}

int TBitmap::Stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

}  // namespace vcl
