// Draws the program's icon: the main window as a bold miniature that still reads at 16 by 16 (a
// light face, the green banner across the top, the orange score bar on a dark baseline). Every
// edge but the rounded corners lies on whole pixels, so the small sizes stay sharp.
//   draw_icon OUTPUT.png SIZE          one picture
//   draw_icon OUTPUT.ico SIZE...       an icon file holding one PNG picture per size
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

struct Rgb {
  double r, g, b;
};

const Rgb kOutline{0.24, 0.26, 0.24};
const Rgb kFace{0.96, 0.96, 0.93};
const Rgb kBanner{0.0, 128 / 255.0, 0.0};   // the banner's green
const Rgb kBar{1.0, 128 / 255.0, 0.0};      // the score bar's orange
const Rgb kBaseline{0.13, 0.13, 0.13};

void setColour(cairo_t* cr, Rgb colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// The drawing on a grid of 16 by 16 units, each edge rounded to the pixel.
class Grid {
 public:
  Grid(cairo_t* cr, int size) : cr_(cr), margin_(size / 32), unit_((size - 2 * margin_) / 16.0) {}

  int at(double units) const { return margin_ + int(std::lround(units * unit_)); }

  void box(double left, double top, double right, double bottom, Rgb colour) const {
    setColour(cr_, colour);
    cairo_rectangle(cr_, at(left), at(top), at(right) - at(left), at(bottom) - at(top));
    cairo_fill(cr_);
  }

  // The path of the icon's rounded square, `inset` pixels in from its edge.
  void roundedSquare(int inset) const {
    double x0 = at(0) + inset, x1 = at(16) - inset, radius = std::max(1.0, 2 * unit_ - inset);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x1 - radius, x0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr_, x1 - radius, x1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr_, x0 + radius, x1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr_, x0 + radius, x0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
  }

  int thickness(double units) const { return std::max(1, int(std::lround(units * unit_))); }

 private:
  cairo_t* cr_;
  int margin_;
  double unit_;
};

cairo_surface_t* drawIcon(int size) {
  cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(icon);
  Grid grid(cr, size);
  grid.roundedSquare(0);
  setColour(cr, kOutline);
  cairo_fill(cr);
  // The face and all that lies on it keep inside the outline.
  grid.roundedSquare(grid.thickness(0.75));
  cairo_clip(cr);
  grid.box(0, 0, 16, 16, kFace);
  grid.box(0, 0, 16, 5, kBanner);
  grid.box(5, 6, 11, 13, kBar);
  grid.box(2, 13, 14, 14, kBaseline);
  cairo_destroy(cr);
  cairo_surface_flush(icon);
  return icon;
}

std::vector<std::uint8_t> png(int size) {
  std::vector<std::uint8_t> out;
  cairo_surface_t* icon = drawIcon(size);
  cairo_surface_write_to_png_stream(
      icon,
      [](void* closure, const unsigned char* data, unsigned length) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(icon);
  return out;
}

// The icon file: its header, one directory entry per picture, then the pictures.
std::vector<std::uint8_t> icoFile(const std::vector<int>& sizes) {
  std::vector<std::vector<std::uint8_t>> pictures;
  for (int size : sizes) pictures.push_back(png(size));
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);  // an icon
  put16(out, unsigned(sizes.size()));
  std::uint32_t offset = 6 + 16 * std::uint32_t(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    out.push_back(std::uint8_t(sizes[i] % 256));  // 256 is written as 0
    out.push_back(std::uint8_t(sizes[i] % 256));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, std::uint32_t(pictures[i].size()));
    put32(out, offset);
    offset += std::uint32_t(pictures[i].size());
  }
  for (const auto& picture : pictures) out.insert(out.end(), picture.begin(), picture.end());
  return out;
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output = argc > 1 ? argv[1] : "";
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  bool asPng = endsWith(output, ".png"), asIco = endsWith(output, ".ico");
  if (sizes.empty() || !(asIco || (asPng && sizes.size() == 1))) {
    std::fprintf(stderr, "usage: draw_icon OUTPUT.png SIZE | draw_icon OUTPUT.ico SIZE...\n");
    return 2;
  }
  for (int size : sizes)
    if (size < 16 || size > 256) {
      std::fprintf(stderr, "draw_icon: sizes run from 16 to 256, not %d\n", size);
      return 2;
    }
  std::vector<std::uint8_t> file = asPng ? png(sizes[0]) : icoFile(sizes);
  std::ofstream out(output, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  if (!out) {
    std::fprintf(stderr, "draw_icon: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
