/*
 * Chooses the fonts the process draws with. Setup tries a configuration limited to the listed
 * files, falls back on the system's when one of them cannot be used, makes the result current and
 * reports whether it can draw the captions. A private configuration loads its rules before any
 * font is added, because those rules decide which fonts are accepted. Each configuration object
 * owns one FcConfig, which moves with it and is never copied.
 */
#include "platform/vcl/font_config.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <utility>

namespace vcl {

namespace {

// Arial is Liberation Sans, as the system's metric aliases have it; every name falls back on
// DejaVu Sans, as the system's generic sans-serif does. Rendering follows the system's defaults.
constexpr const char* kRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>Arial</family>
    <accept><family>Liberation Sans</family></accept>
  </alias>
  <match target="pattern">
    <edit name="family" mode="append_last" binding="weak"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

// Named in the private rules so that the lookup in AddFolder finds the caches the system has
// already built.
constexpr const char* kSystemCaches = "/var/cache/fontconfig";

// <name>text</name>, the text escaped for XML.
std::string Element(const std::string& name, const std::string& text) {
  std::string escaped;
  for (char c : text) {
    // Only these three characters need escaping, since the text is placed between tags and not in
    // an attribute: "a&b" becomes "a&amp;b".
    if (c == '&') escaped += "&amp;";
    else if (c == '<') escaped += "&lt;";
    else if (c == '>') escaped += "&gt;";
    else escaped += c;
  }
  return "<" + name + ">" + escaped + "</" + name + ">";
}

// Letters of the captions, an accent among them.
constexpr FcChar32 kCaptionLetters[] = {'A', 'a', 'V', 'z', '0', 0xE9 /* é */};

FcPattern* PatternFor(const TFont& font) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.Name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, font.Style & fsBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, font.Style & fsItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  return pattern;
}

// The font fontconfig picks for the font, or null; the caller destroys it.
FcPattern* Match(FcConfig* config, const TFont& font) {
  FcPattern* pattern = PatternFor(font);
  // The order matters: the rules first, which append the DejaVu Sans fallback to the family list,
  // then the defaults for what is still unset, and the match last, on the completed pattern.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

bool HasCaptionLetters(FcPattern* font) {
  FcCharSet* letters = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &letters) != FcResultMatch) return false;
  for (FcChar32 letter : kCaptionLetters)
    if (!FcCharSetHasChar(letters, letter)) return false;
  return true;
}

}  // namespace

std::optional<FontConfiguration> FontConfiguration::Private(const std::vector<std::string>& files,
                                                            std::string& missing) {
  std::map<std::string, std::vector<std::string>> byFolder;
  std::string accepted;
  for (const std::string& file : files) {
    // Checked before any configuration exists, so an unreadable file costs nothing but this loop
    // and is reported by name.
    if (access(file.c_str(), R_OK) != 0) {
      missing = file;
      return std::nullopt;
    }
    byFolder[file.substr(0, file.rfind('/'))].push_back(file);
    accepted += Element("glob", file);
  }
  std::string rules = std::string(kRules);
  // The additions go just before the closing tag to remain inside the root element. Everything is
  // rejected by the "*" glob, but an accepted glob wins over a rejected one, so a folder added
  // whole still yields only the listed files.
  rules.insert(rules.rfind("</fontconfig>"), Element("cachedir", kSystemCaches) + "<selectfont><acceptfont>" +
                                                 accepted + "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>\n");
  // The object owns the FcConfig from here on, so the early return below destroys it as well.
  FontConfiguration configuration(FcConfigCreate());
  FcConfigParseAndLoadFromMemory(configuration.config_, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue);
  for (const auto& [folder, itsFiles] : byFolder)
    if (!configuration.AddFolder(folder, itsFiles, missing)) return std::nullopt;
  return configuration;
}

// A folder whose system cache is up to date is read from it: scanning the files would cost a
// millisecond at every start. The rules accept only the files themselves. Any other folder is
// scanned file by file, and no cache is written.
bool FontConfiguration::AddFolder(const std::string& folder, const std::vector<std::string>& files,
                                  std::string& missing) {
  auto name = reinterpret_cast<const FcChar8*>(folder.c_str());
  // Loaded only to learn whether a valid cache exists, then released at once; adding the folder
  // reads it again. If adding the folder fails, the files are still tried one by one.
  if (FcCache* cache = FcDirCacheLoad(name, config_, nullptr)) {
    FcDirCacheUnload(cache);
    if (FcConfigAppFontAddDir(config_, name)) return true;
  }
  for (const std::string& file : files) {
    if (!FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str()))) {
      missing = file;
      return false;
    }
  }
  return true;
}

FontConfiguration FontConfiguration::System() { return FontConfiguration(FcInitLoadConfigAndFonts()); }

FontConfiguration::FontConfiguration(FontConfiguration&& other) noexcept
    : config_(std::exchange(other.config_, nullptr)) {}

FontConfiguration& FontConfiguration::operator=(FontConfiguration&& other) noexcept {
  // The configuration held until now passes to the other object, whose destructor releases it.
  std::swap(config_, other.config_);
  return *this;
}

FontConfiguration::~FontConfiguration() {
  if (config_) FcConfigDestroy(config_);
}

int FontConfiguration::FontCount() const {
  int count = 0;
  // Fonts added by AddFolder are counted in the application set, those of a system configuration
  // in the system set.
  for (FcSetName set : {FcSetSystem, FcSetApplication})
    if (FcFontSet* fonts = FcConfigGetFonts(config_, set)) count += fonts->nfont;
  return count;
}

std::string FontConfiguration::FileFor(const TFont& font) const {
  FcPattern* match = Match(config_, font);
  FcChar8* file = nullptr;
  std::string result;
  // The string belongs to the match, so it is copied before the match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) result = reinterpret_cast<char*>(file);
  if (match) FcPatternDestroy(match);
  return result;
}

bool FontConfiguration::DrawsText() const {
  // A default font stands for any caption: its name is MS Sans Serif, which the private rules send
  // to the DejaVu Sans fallback.
  TFont any;
  FcPattern* match = Match(config_, any);
  bool draws = match && HasCaptionLetters(match);
  if (match) FcPatternDestroy(match);
  return draws;
}

// Fontconfig keeps its own reference to the current configuration, so it outlives this object, as
// SetUpFonts needs for its local one.
void FontConfiguration::MakeCurrent() const { FcConfigSetCurrent(config_); }

const std::vector<std::string>& ProgramFontFiles() {
  static const std::vector<std::string> files = {
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return files;
}

namespace {

FontConfiguration ProgramFontConfiguration() {
  std::string missing;
  if (std::optional<FontConfiguration> own = FontConfiguration::Private(ProgramFontFiles(), missing))
    return std::move(*own);
  std::fprintf(stderr, "tromalix: police absente (%s), les polices du système la remplacent\n", missing.c_str());
  return FontConfiguration::System();
}

}  // namespace

bool SetUpFonts() {
  // The static initialiser runs on the first call only; later calls return the stored answer
  // without touching fontconfig.
  static const bool drawsText = [] {
    FontConfiguration fonts = ProgramFontConfiguration();
    fonts.MakeCurrent();
    return fonts.DrawsText();
  }();
  return drawsText;
}

}  // namespace vcl
