// The program's icon: the sizes it comes in, the one the main window carries, and that every size
// shows the same bold picture in solid colours, down to 16 by 16.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/resources.h"
#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;

namespace {

// d dark (outline, baseline), g the banner's green, o the bar's orange, l the light face; ? a blend
// or anything else, which a sharp picture shows none of across its middle.
char colourClass(std::uint32_t argb) {
  int a = int(argb >> 24), r = int(argb >> 16 & 0xFF), g = int(argb >> 8 & 0xFF), b = int(argb & 0xFF);
  if (a != 255) return '?';
  if (r < 70 && g < 70 && b < 70) return 'd';
  if (r < 40 && g > 100 && b < 40) return 'g';
  if (r > 230 && g > 100 && g < 160 && b < 40) return 'o';
  if (r > 220 && g > 220 && b > 220) return 'l';
  return '?';
}

// The classes met along a line of pixels, each run of one class written once; the clear margin
// of the larger sizes is passed over.
std::string runs(const vcl::TIcon& icon, int x0, int y0, int dx, int dy) {
  std::string seen;
  for (int x = x0, y = y0; x < icon.width && y < icon.height; x += dx, y += dy) {
    std::uint32_t argb = icon.argb[std::size_t(y) * std::size_t(icon.width) + std::size_t(x)];
    if (argb >> 24 == 0) continue;
    char c = colourClass(argb);
    if (seen.empty() || seen.back() != c) seen += c;
  }
  return seen;
}

}  // namespace

TEST(Icon, ComesAt16_32And48AndTheMainWindowCarriesThemAll) {
  HeadlessProgram program;
  std::vector<int> sizes;
  for (const vcl::TIcon& icon : program.application->Icons()) {
    EXPECT_EQ(icon.width, icon.height);
    sizes.push_back(icon.width);
  }
  ASSERT_EQ(sizes, (std::vector<int>{16, 32, 48}));
  sys::HeadlessWindow& window = program.window(*Form1);
  ASSERT_EQ(window.icons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(window.icons[i].width, sizes[i]);
    EXPECT_EQ(window.icons[i].argb, program.application->Icons()[i].argb);
  }
}

TEST(Icon, EverySizeShowsBannerBarAndBaselineInSolidColours) {
  HeadlessProgram program;
  for (const vcl::TIcon& icon : program.application->Icons()) {
    int size = icon.width;
    // Down the middle: outline, banner, face, bar, baseline, face, outline.
    EXPECT_EQ(runs(icon, size / 2, 0, 0, 1), "dglodld") << size;
    // Across the bar: outline, face, bar, face, outline.
    EXPECT_EQ(runs(icon, 0, size * 10 / 16, 1, 0), "dlold") << size;
  }
}

// ---------------------------------------------------------------- reading icon files

namespace {

std::string storedIcon() { return std::string(*vcl::FindResource("MAINICON")); }

void putLittle(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + std::size_t(i)] = char(value >> (8 * i));
}

}  // namespace

TEST(IconFile, ReadsWhatItCanAndNothingBeyondItsEnd) {
  constexpr std::size_t kFirstEntry = 6, kEntry = 16;  // entry: ..., size at 8, offset at 12
  const struct {
    const char* what;
    std::function<void(std::string&)> change;
    std::vector<int> sizes;
  } cases[] = {
      {"the stored icon", [](std::string&) {}, {16, 32, 48}},
      {"an empty file", [](std::string& f) { f.clear(); }, {}},
      {"a cut header", [](std::string& f) { f.resize(4); }, {}},
      {"a cut directory", [](std::string& f) { f.resize(kFirstEntry + kEntry + 3); }, {}},
      {"no icon file", [](std::string& f) { putLittle(f, 2, 2, 2); }, {}},
      {"a picture past the end", [](std::string& f) { putLittle(f, kFirstEntry + 12, std::uint32_t(f.size()) - 4, 4); },
       {32, 48}},
      {"a size past the end", [](std::string& f) { putLittle(f, kFirstEntry + kEntry + 8, 0xFFFFFFF0u, 4); },
       {16, 48}},
      {"a picture that is no PNG", [](std::string& f) { f[f.rfind("\x89PNG")] = 'B'; }, {16, 32}},
  };
  for (const auto& c : cases) {
    std::string file = storedIcon();
    c.change(file);
    std::vector<int> sizes;
    for (const vcl::TIcon& icon : vcl::IconsFromIco(file)) sizes.push_back(icon.width);
    EXPECT_EQ(sizes, c.sizes) << c.what;
  }
}
