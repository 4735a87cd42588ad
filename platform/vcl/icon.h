// Icons as the window system takes them, from PNG pictures and icon files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vcl {

// An icon as the window system takes it: 0xAARRGGBB, not premultiplied, rows from the top down.
struct TIcon {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
};
// A PNG file in memory as an icon, or nothing when it is not a readable PNG.
std::optional<TIcon> IconFromPng(std::string_view png);
// The pictures of an icon file (.ico) that are stored as PNG, in the file's order.
std::vector<TIcon> IconsFromIco(std::string_view ico);

}  // namespace vcl
