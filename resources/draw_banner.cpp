// Draws the program's name, TROMALIX, in green bevelled capitals on black, as a 256-colour
// Windows bitmap (8 bits per pixel, uncompressed). Black is the picture's transparent colour, so
// no part of the letters is ever pure black.
//   draw_banner WIDTH HEIGHT OUTPUT.bmp
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "resources/little_endian.h"

namespace {

constexpr const char* kName = "TROMALIX";
constexpr int kColours = 256;

struct Rgb {
  int r, g, b;
};

// Index 0 is the black background; 1 to 255 run from the shadowed bevel through the letters'
// face to the lit bevel.
Rgb paletteEntry(int index) {
  if (index == 0) return {0, 0, 0};
  double t = (index - 1) / double(kColours - 2);
  constexpr double face = 0.64;
  if (t <= face) return {0, int(std::lround(48 + (170 - 48) * t / face)), 0};
  double lit = (t - face) / (1 - face);
  return {int(std::lround(150 * lit)), int(std::lround(170 + 85 * lit)), int(std::lround(150 * lit))};
}

// How much of each pixel the letters cover, 0 to 255.
std::vector<std::uint8_t> letterCoverage(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, kName, &ext);
  double margin = height / 10.0;
  double scale = std::min((width - 2 * margin) / ext.width, (height - 2 * margin) / ext.height);
  cairo_set_font_size(cr, 100 * scale);
  cairo_text_extents(cr, kName, &ext);
  cairo_move_to(cr, (width - ext.width) / 2 - ext.x_bearing, (height - ext.height) / 2 - ext.y_bearing);
  cairo_text_path(cr, kName);
  cairo_fill(cr);
  cairo_surface_flush(surface);
  std::vector<std::uint8_t> coverage(std::size_t(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) coverage[std::size_t(y) * width + x] = data[y * stride + x];
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return coverage;
}

// Distance in pixels from each pixel inside the letters to the nearest one outside, up to `limit`.
std::vector<double> distanceInside(const std::vector<bool>& inside, int width, int height, double limit) {
  int reach = int(std::ceil(limit));
  auto outside = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || !inside[std::size_t(y) * width + x]; };
  std::vector<double> distance(inside.size(), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (outside(x, y)) continue;
      double nearest = limit;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
          if (outside(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy) - 0.5);
      distance[std::size_t(y) * width + x] = nearest;
    }
  return distance;
}

// A 3 by 3 average, which takes the steps out of the bevel's slopes.
std::vector<double> smoothed(const std::vector<double>& field, int width, int height) {
  std::vector<double> out(field.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          sum += field[std::size_t(std::clamp(y + dy, 0, height - 1)) * width + std::clamp(x + dx, 0, width - 1)];
      out[std::size_t(y) * width + x] = sum / 9;
    }
  return out;
}

// Palette indices: the letters lit from the top left, their bevel rising over `bevel` pixels.
std::vector<std::uint8_t> shadeLetters(int width, int height) {
  std::vector<std::uint8_t> coverage = letterCoverage(width, height);
  std::vector<bool> inside(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) inside[i] = coverage[i] >= 128;
  double bevel = std::max(2.0, height / 12.0);
  std::vector<double> relief = smoothed(distanceInside(inside, width, height, bevel), width, height);
  auto rise = [&](int x, int y) {
    return relief[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
  };
  const double lx = -1, ly = -1, lz = 1.2, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  std::vector<std::uint8_t> indices(coverage.size(), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!inside[std::size_t(y) * width + x]) continue;
      double nx = -(rise(x + 1, y) - rise(x - 1, y)) / 2, ny = -(rise(x, y + 1) - rise(x, y - 1)) / 2, nz = 1;
      double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
      double light = (nx * lx + ny * ly + nz * lz) / (nn * ln);
      double sheen = 0.08 * (0.5 - double(y) / height);  // the face a little brighter at the top
      double t = std::clamp(light + sheen, 0.0, 1.0);
      indices[std::size_t(y) * width + x] = std::uint8_t(1 + std::lround(t * (kColours - 2)));
    }
  return indices;
}

// File header, info header, palette, then the rows from the bottom up, each padded to 4 bytes.
std::vector<std::uint8_t> bitmapFile(const std::vector<std::uint8_t>& indices, int width, int height) {
  int stride = (width + 3) / 4 * 4;
  std::uint32_t offset = 14 + 40 + 4 * kColours, imageSize = std::uint32_t(stride) * height;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + imageSize);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, std::uint32_t(width));
  put32(out, std::uint32_t(height));
  put16(out, 1);              // planes
  put16(out, 8);              // bits per pixel
  put32(out, 0);              // uncompressed
  put32(out, imageSize);
  put32(out, 3780);           // 96 pixels per inch
  put32(out, 3780);
  put32(out, kColours);
  put32(out, 0);
  for (int i = 0; i < kColours; ++i) {
    Rgb c = paletteEntry(i);
    out.insert(out.end(), {std::uint8_t(c.b), std::uint8_t(c.g), std::uint8_t(c.r), 0});
  }
  for (int y = height - 1; y >= 0; --y) {
    out.insert(out.end(), indices.begin() + std::ptrdiff_t(y) * width, indices.begin() + std::ptrdiff_t(y + 1) * width);
    out.insert(out.end(), std::size_t(stride - width), 0);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: draw_banner WIDTH HEIGHT OUTPUT.bmp\n");
    return 2;
  }
  int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  if (width < 16 || height < 8 || width > 4096 || height > 4096) {
    std::fprintf(stderr, "draw_banner: unreasonable size %sx%s\n", argv[1], argv[2]);
    return 2;
  }
  std::vector<std::uint8_t> file = bitmapFile(shadeLetters(width, height), width, height);
  std::ofstream out(argv[3], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  if (!out) {
    std::fprintf(stderr, "draw_banner: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
