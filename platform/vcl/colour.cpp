/*
 * Converts colours between system values, names, blends and pixel order. BlendColors and ToPixel
 * go through ColorToRGB first and so accept system colours, while IdentToColor hands system names
 * back unresolved.
 */
#include "platform/vcl/colour.h"

#include <algorithm>
#include <map>

namespace vcl {

TColor ColorToRGB(TColor color) {
  // The top bit marks a system colour, whose low byte then picks the entry. clNone lacks that bit
  // and comes out as white, so a caller must test for it beforehand.
  if (!(std::uint32_t(color) & 0x80000000u)) return color & 0xFFFFFF;
  switch (color & 0xFF) {
    case 0x05: return RGB(255, 255, 255);  // window
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x0D: return RGB(49, 106, 197);   // highlight
    case 0x0F: return RGB(236, 233, 216);  // button face
    case 0x10: return RGB(172, 168, 153);  // button shadow
    case 0x14: return RGB(255, 255, 255);  // button highlight
    case 0x15: return RGB(113, 111, 100);  // dark shadow
    case 0x16: return RGB(241, 239, 226);  // light
    default: return RGB(0, 0, 0);
  }
}

TColor BlendColors(TColor from, TColor to, int step, int steps) {
  from = ColorToRGB(from);
  to = ColorToRGB(to);
  // Integer division drops the fraction: one step of 4 from 0 to 255 gives 63. A steps of 0 counts
  // as 1, which avoids dividing by zero.
  auto channel = [&](int a, int b) { return a + (b - a) * step / std::max(1, steps); };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

std::uint32_t ToPixel(TColor color) {
  TColor c = ColorToRGB(color);
  return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | std::uint32_t(GetBValue(c));
}

bool IdentToColor(const std::string& name, TColor& color) {
  static const std::map<std::string, TColor> names = {
      {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clNavy", clNavy},
      {"clGray", clGray}, {"clLime", clLime}, {"clWhite", clWhite}, {"clWindowText", clWindowText},
      {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
      {"clWindow", clWindow}, {"clHighlight", clHighlight}, {"clNone", clNone},
      {"clOlive", 0x008080}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clSilver", 0xC0C0C0},
      {"clRed", 0x0000FF}, {"clYellow", 0x00FFFF}, {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF},
      {"clAqua", 0xFFFF00}};
  auto it = names.find(name);
  // An unknown name leaves color unset.
  if (it == names.end()) return false;
  color = it->second;
  return true;
}

}  // namespace vcl
