/*
 * Draws the message box icons with cairo in a fixed space of 32 by 32 units, which DrawMessageIcon
 * maps onto the target rectangle. Each icon paints its coloured disc first, then its white sign
 * over it.
 */
#include "platform/vcl/message_icons.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace vcl {
namespace {

constexpr double kDesignSize = 32;

// A disc lit from the top left, with a darker rim.
void disc(cairo_t* cr, double red, double green, double blue) {
  const double c = 16, r = 15;
  // The gradient starts from a small circle at (11, 11) with radius 2.5 and ends at the whole
  // disc, which puts the highlight at the upper left.
  cairo_pattern_t* shade = cairo_pattern_create_radial(c - r / 3, c - r / 3, r / 6, c, c, r);
  cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, red + 0.35), std::min(1.0, green + 0.35),
                                   std::min(1.0, blue + 0.35));
  cairo_pattern_add_color_stop_rgb(shade, 1, red, green, blue);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  // The path is kept so that the stroke below can trace the rim along the same circle.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  cairo_set_source_rgb(cr, red * 0.6, green * 0.6, blue * 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void whitePen(cairo_t* cr, double width) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void question(cairo_t* cr) {
  disc(cr, 0.19, 0.42, 0.77);
  whitePen(cr, 3.2);
  // Runs clockwise from the left over the top to 54 degrees past the right; the next line joins
  // that end to the stem's foot.
  cairo_arc(cr, 16, 12, 5, M_PI, 2.3 * M_PI);
  cairo_line_to(cr, 16, 19);
  cairo_stroke(cr);
  cairo_arc(cr, 16, 24.5, 2, 0, 2 * M_PI);
  cairo_fill(cr);
}

void error(cairo_t* cr) {
  disc(cr, 0.82, 0.12, 0.10);
  whitePen(cr, 3.5);
  cairo_move_to(cr, 11, 11);
  cairo_line_to(cr, 21, 21);
  cairo_move_to(cr, 21, 11);
  cairo_line_to(cr, 11, 21);
  cairo_stroke(cr);
}

}  // namespace

void DrawMessageIcon(TCanvas& canvas, TMessageIcon icon, const TRect& where) {
  cairo_t* cr = canvas.Cairo();
  cairo_save(cr);
  cairo_translate(cr, where.x, where.y);
  // The divisor is a double, so a 48-pixel square scales by exactly 1.5.
  cairo_scale(cr, where.w / kDesignSize, where.h / kDesignSize);
  if (icon == TMessageIcon::Question) question(cr);
  else error(cr);
  cairo_restore(cr);
}

}  // namespace vcl
