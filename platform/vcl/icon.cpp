/*
 * Loads a named PNG resource as an icon with straight, not premultiplied, alpha. The bytes are fed
 * to Cairo through a read callback, the picture is redrawn as ARGB32 so that one loop can read any
 * PNG format, and each pixel then has its alpha divided out. A missing resource and an unreadable
 * PNG both give nothing.
 */
#include "platform/vcl/icon.h"

#include <cairo.h>

#include <cstring>
#include <string_view>

#include "platform/vcl/resources.h"

namespace vcl {
namespace {

struct Reading {
  std::string_view rest;
};

// Takes the next bytes off the front of `rest`; asking for more than is left makes the whole
// decoding fail.
cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
  auto* reading = static_cast<Reading*>(closure);
  if (reading->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reading->rest.data(), length);
  reading->rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// Rounds to nearest: alpha 51 with a stored channel of 10 gives (2550 + 25) / 51 = 50. Zero alpha
// returns early to avoid dividing by zero.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
  std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

std::optional<TIcon> LoadIconResource(const std::string& name) {
  std::optional<std::string_view> data = FindResource(name);
  if (!data) return std::nullopt;
  Reading reading{*data};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readChunk, &reading);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                     cairo_image_surface_get_height(surface));
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  cairo_surface_flush(argb);
  TIcon icon{cairo_image_surface_get_width(argb), cairo_image_surface_get_height(argb), {}};
  const unsigned char* pixels = cairo_image_surface_get_data(argb);
  int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      icon.argb.push_back(unpremultiplied(reinterpret_cast<const std::uint32_t*>(pixels + y * stride)[x]));
  cairo_surface_destroy(argb);
  return icon;
}

}  // namespace vcl
