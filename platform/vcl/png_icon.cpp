/*
 * Decodes a PNG held in memory into an icon whose pixels are ARGB without premultiplied alpha, row
 * by row from the top. Cairo pulls the bytes through readPngChunk, the result is repainted onto an
 * ARGB32 surface to get one known layout, and each pixel then passes through unpremultiplied.
 */
#include <cairo.h>

#include <cstring>

#include "platform/vcl/icon.h"

namespace vcl {

namespace {

cairo_status_t readPngChunk(void* closure, unsigned char* data, unsigned int length) {
  // The closure is IconFromPng's own `png` view; shortening it is what remembers the position
  // between calls.
  auto* rest = static_cast<std::string_view*>(closure);
  if (rest->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, rest->data(), length);
  rest->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  // Adding half of alpha rounds to the nearest: at alpha 128, a stored 64 gives (16320 + 64) / 128
  // = 128.
  auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha; };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

std::optional<TIcon> IconFromPng(std::string_view png) {
  cairo_surface_t* read = cairo_image_surface_create_from_png_stream(readPngChunk, &png);
  if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports failure through an error surface, not a null pointer, so it is still released.
    cairo_surface_destroy(read);
    return std::nullopt;
  }
  TIcon icon{cairo_image_surface_get_width(read), cairo_image_surface_get_height(read), {}};
  // Whatever the file's own format, as premultiplied ARGB.
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.width, icon.height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, read, 0, 0);
  // SOURCE copies the pixels, alpha included, instead of blending them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(read);
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  int stride = cairo_image_surface_get_stride(argb);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      icon.argb.push_back(unpremultiplied(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]));
  cairo_surface_destroy(argb);
  return icon;
}

}  // namespace vcl
