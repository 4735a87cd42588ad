// The program's own font configuration: the faces its names resolve to, the files it holds, what
// happens when one is missing, and the check that some font draws text at all.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/vcl/font_config.h"
#include "platform/vcl/graphics.h"

using vcl::FontConfiguration;

namespace {

const std::string kLiberation = "/usr/share/fonts/truetype/liberation/LiberationSans-";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::optional<FontConfiguration> ProgramFonts() {
  std::string missing;
  return FontConfiguration::Private(vcl::ProgramFontFiles(), missing);
}

// FONTCONFIG_FILE set for the life of the object, as it was before afterwards.
class FontconfigFile {
 public:
  explicit FontconfigFile(const std::string& path) {
    if (const char* value = std::getenv("FONTCONFIG_FILE")) previous_ = value;
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
  }
  ~FontconfigFile() {
    if (previous_) setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
  }

 private:
  std::optional<std::string> previous_;
};

struct Face {
  const char* name;
  vcl::TFontStyles style;
  std::string file;
};

void PrintTo(const Face& face, std::ostream* os) { *os << face.name << " style " << face.style; }

class ProgramFace : public testing::TestWithParam<Face> {};

}  // namespace

TEST_P(ProgramFace, ResolvesToTheFileTheSystemRulesGiveIt) {
  vcl::TFont font;
  font.Name = GetParam().name;
  font.Style = GetParam().style;
  std::optional<FontConfiguration> fonts = ProgramFonts();
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->FileFor(font), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramFace,
    testing::Values(Face{"Arial", 0, kLiberation + "Regular.ttf"}, Face{"Arial", vcl::fsBold, kLiberation + "Bold.ttf"},
                    Face{"Arial", vcl::fsUnderline, kLiberation + "Regular.ttf"},
                    Face{"MS Sans Serif", 0, kDejaVu}, Face{"Sans", 0, kDejaVu},
                    Face{"Tahoma", 0, kDejaVu}));

TEST(ProgramFonts, HoldExactlyTheProgramsFilesAndDrawText) {
  std::optional<FontConfiguration> fonts = ProgramFonts();
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->FontCount(), 3);
  EXPECT_TRUE(fonts->DrawsText());
}

TEST(ProgramFonts, AreNothingWhenAFileIsMissingAndNameIt) {
  std::string missing;
  std::vector<std::string> files = vcl::ProgramFontFiles();
  files.push_back("/nonexistent/Vanished.ttf");
  EXPECT_FALSE(FontConfiguration::Private(files, missing));
  EXPECT_EQ(missing, "/nonexistent/Vanished.ttf");
}

TEST(ProgramFonts, AreWhatPangoDrawsWith) {
  vcl::TFont arial;
  arial.Name = "Arial";
  EXPECT_TRUE(vcl::SetUpFonts());
  EXPECT_EQ(vcl::FontFamilyFor(arial), "Liberation Sans");
  int count = 0;
  for (FcSetName set : {FcSetSystem, FcSetApplication})
    if (FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), set)) count += fonts->nfont;
  EXPECT_EQ(count, 3);
}

namespace {

// A configuration of `file` alone holds one font, and even a bold Arial resolves to it: the
// folder's other faces stay out.
void ExpectOnly(const std::string& file) {
  std::string missing;
  std::optional<FontConfiguration> fonts = FontConfiguration::Private({file}, missing);
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->FontCount(), 1);
  vcl::TFont bold;
  bold.Name = "Arial";
  bold.Style = vcl::fsBold;
  EXPECT_EQ(fonts->FileFor(bold), file);
}

}  // namespace

// Liberation's folder, read from its cache, holds many more faces than the one asked for.
TEST(ProgramFonts, TakeOnlyTheirOwnFilesFromTheirFolder) { ExpectOnly(kLiberation + "Regular.ttf"); }

// A folder without a cache is scanned, the named files only.
TEST(ProgramFonts, TakeOnlyTheirOwnFilesFromAFolderWithoutCache) {
  std::string folder = testing::TempDir() + "fonts_without_cache";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kLiberation + "Regular.ttf", folder + "/Own.ttf");
  std::filesystem::copy_file(kLiberation + "Bold.ttf", folder + "/Other.ttf");
  ExpectOnly(folder + "/Own.ttf");
  std::filesystem::remove_all(folder);
}

TEST(SystemFonts, WithAConfigurationNamingNoFontDirectoryDrawNoText) {
  std::string path = testing::TempDir() + "no_font_directory.conf";
  std::ofstream(path) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  FontconfigFile file(path);
  FontConfiguration system = FontConfiguration::System();
  EXPECT_EQ(system.FontCount(), 0);
  EXPECT_FALSE(system.DrawsText());
}
