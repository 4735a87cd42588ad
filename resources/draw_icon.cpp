// Draws the program's icon: the real main window, made from its form definition on a virtual
// screen, scaled down to 28 by 28 pixels inside a transparent border of 2, as a 32 by 32 PNG.
//   draw_icon OUTPUT.png
#include <cairo.h>

#include <cstdio>
#include <memory>

#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "score_window/principal.h"

namespace {

constexpr int kIconSize = 32, kBorder = 2;

// The main window's client area as it is first shown.
cairo_surface_t* mainWindowPicture() {
  sys::HeadlessSystem system({1280, 1024, 96});
  vcl::TApplication application(system);
  application.Initialize();
  application.SetTitle("TROMALIX 1.0");
  application.CreateForm(Form1);
  Form1->Show();
  application.ProcessMessages();
  sys::HeadlessWindow& window = *system.window(Form1->SystemWindow()->id());
  int inset = Form1->HasCaption() ? 0 : Form1->FrameWidth(), width = Form1->ClientWidth(), height = Form1->ClientHeight();
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture));
  int stride = cairo_image_surface_get_stride(picture) / 4;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[y * stride + x] = window.pixel(x + inset, y + inset);
  cairo_surface_mark_dirty(picture);
  Form1 = nullptr;  // the application takes its forms with it
  return picture;
}

cairo_surface_t* miniature(cairo_surface_t* picture) {
  int inner = kIconSize - 2 * kBorder;
  cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
  cairo_t* cr = cairo_create(icon);
  cairo_rectangle(cr, kBorder, kBorder, inner, inner);
  cairo_clip(cr);
  cairo_translate(cr, kBorder, kBorder);
  cairo_scale(cr, double(inner) / cairo_image_surface_get_width(picture),
              double(inner) / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);  // opaque up to the border
  cairo_paint(cr);
  cairo_destroy(cr);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_icon OUTPUT.png\n");
    return 2;
  }
  cairo_surface_t* picture = mainWindowPicture();
  cairo_surface_t* icon = miniature(picture);
  cairo_status_t status = cairo_surface_write_to_png(icon, argv[1]);
  cairo_surface_destroy(icon);
  cairo_surface_destroy(picture);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "draw_icon: cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
    return 1;
  }
  return 0;
}
