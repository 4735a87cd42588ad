// A picture in memory: an XRGB32 image.
#pragma once

#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;

namespace vcl {

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);
  // A bitmap over XRGB32 rows that someone else owns and keeps while the bitmap lives.
  TBitmap(std::uint32_t* pixels, int width, int height, int stride);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return !surface_; }
  std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
  void SetPixel(int x, int y, std::uint32_t rgb);
  cairo_surface_t* Surface() const { return surface_; }
  // The pixels, XRGB32 rows of `Stride()` bytes, once drawing has been flushed.
  const std::uint32_t* Bits() const;
  // The same pixels to change in place, many at once; PixelsChanged() when done.
  std::uint32_t* Pixels();
  void PixelsChanged();
  int Stride() const;

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace vcl
