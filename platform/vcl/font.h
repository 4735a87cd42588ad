// Fonts as the form definitions describe them; fontconfig and Pango give them their glyphs.
#pragma once

#include <string>

#include "platform/vcl/colour.h"

namespace vcl {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // -N: a character height of N pixels
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  int Charset = 1;   // DEFAULT_CHARSET; fontconfig picks the glyphs
  int PixelsPerInch = 96;

  int Size() const;              // in points
  void SetSize(int points);
  bool operator==(const TFont&) const = default;
};

// The same text engine for the whole program: fontconfig and Pango start once, on first use.
std::string FontFamilyFor(const TFont& font);  // the family fontconfig resolves the name to

}  // namespace vcl
