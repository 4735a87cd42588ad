// Colours: TColor with red in the low byte; system colours resolve in one place.
#pragma once

#include <cstdint>
#include <string>

namespace vcl {

// Red in the low byte, green in the next, blue in the third; system colours have the top bit set.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clNavy = 0x800000,
                 clGray = 0x808080, clLime = 0x00FF00, clWhite = 0xFFFFFF;
constexpr TColor clWindowText = TColor(0x80000008), clBtnFace = TColor(0x8000000F),
                 clBtnShadow = TColor(0x80000010), clBtnHighlight = TColor(0x80000014),
                 cl3DDkShadow = TColor(0x80000015), cl3DLight = TColor(0x80000016),
                 clWindow = TColor(0x80000005), clHighlight = TColor(0x8000000D);
constexpr TColor clNone = 0x1FFFFFFF;

// A system colour resolved to its plain value; a plain colour as it is.
TColor ColorToRGB(TColor color);
inline int GetRValue(TColor c) { return c & 0xFF; }
inline int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
inline TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// The colour `step` steps of `steps` on the way from `from` to `to`, channel by channel.
TColor BlendColors(TColor from, TColor to, int step, int steps);
// The colour as 0xRRGGBB, the way pixels are read back.
std::uint32_t ToPixel(TColor color);
// A named colour of the form definitions ("clBtnFace"), or false.
bool IdentToColor(const std::string& name, TColor& color);

}  // namespace vcl
