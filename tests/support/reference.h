// Pictures drawn apart from the program: what a look rule says the user should see, drawn with the
// graphics layer's primitives from the rule's own arithmetic, to compare with what the screen shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"
#include "tests/support/application.h"

namespace testing_support {

using Pixels = std::vector<std::uint32_t>;  // 0xRRGGBB, row by row

Pixels DrawnApart(int width, int height, vcl::TColor background, const std::function<void(vcl::TCanvas&)>& draw);
// A text alone on a background, its box's top-left corner at (x, y).
Pixels TextDrawnApart(int width, int height, vcl::TColor background, int x, int y, const std::string& text,
                      const vcl::TFont& font);
// What a form shows in an area of its client area.
Pixels OnScreen(const HeadlessApplication& program, const vcl::TCustomForm& form, const vcl::TRect& area);

vcl::TFont Arial(int pixels, vcl::TColor colour, vcl::TFontStyles style = 0);
vcl::TSize TextSize(const std::string& text, const vcl::TFont& font);

}  // namespace testing_support
