// The fonts the program draws with, in a fontconfig configuration of their own: three font files
// instead of the system's forty-odd files of rules and every font installed. The text looks the
// same on every machine, and fontconfig's start costs a fraction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

typedef struct _FcConfig FcConfig;

namespace vcl {

class FontConfiguration {
 public:
  // Exactly these font files, with the rules that resolve the program's font names to them as
  // the system's rules do; nothing when one of them cannot be read (`missing` names it then).
  static std::optional<FontConfiguration> Private(const std::vector<std::string>& files, std::string& missing);
  // The system's, loaded afresh (FONTCONFIG_FILE and the rest as fontconfig reads them).
  static FontConfiguration System();

  FontConfiguration(FontConfiguration&& other) noexcept;
  FontConfiguration& operator=(FontConfiguration&& other) noexcept;
  ~FontConfiguration();

  int FontCount() const;
  // The file the font's name and style resolve to; empty when there is none.
  std::string FileFor(const TFont& font) const;
  // True when a font has the glyphs of the program's French captions: without one, every
  // caption would be boxes and Pango would leave its measures unset.
  bool DrawsText() const;
  // Fontconfig's configuration for the rest of the process; before Pango's first use.
  void MakeCurrent() const;

 private:
  explicit FontConfiguration(FcConfig* config) : config_(config) {}
  bool AddFolder(const std::string& folder, const std::vector<std::string>& files, std::string& missing);
  FcConfig* config_;
};

// Where fonts-liberation and fonts-dejavu-core put the faces the program draws with: Liberation
// Sans, regular and bold, for Arial; DejaVu Sans for every other name.
const std::vector<std::string>& ProgramFontFiles();

// Once per process, before Pango's first use: the program's own configuration, or the system's
// with one line on stderr when one of its files is missing. False when no font draws text.
bool SetUpFonts();

}  // namespace vcl
