// The font set-up's cost in a fresh process: from main to the first layout of each face the
// program draws with (fontconfig's configuration, the font files, Pango's first layouts). Prints
// that time in milliseconds, the time of the first layout alone, and the peak RSS in KiB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "platform/vcl/graphics.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

vcl::TFont Face(const char* name, int height, vcl::TFontStyles style) {
  vcl::TFont font;
  font.Name = name;
  font.Height = height;
  font.Style = style;
  return font;
}

}  // namespace

int main() {
  auto start = std::chrono::steady_clock::now();
  vcl::TBitmap picture(1, 1);
  vcl::TCanvas canvas(picture);
  canvas.TextExtent("Valider", Face("Arial", -16, 0));
  double first = MillisecondsSince(start);
  canvas.TextExtent("Logiciel développé par le", Face("Arial", -16, vcl::fsBold));
  canvas.TextExtent("Probabilité", Face("MS Sans Serif", -11, 0));
  canvas.TextExtent("Voulez-vous vraiment quitter le programme ?", Face("Sans", -12, 0));
  double all = MillisecondsSince(start);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.2f %.2f %ld\n", all, first, usage.ru_maxrss);
}
