// Icons: a PNG among the program's resources, as the window system takes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

struct TIcon {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, rows from the top down
};

// The icon stored as the resource `name`, or nothing when there is none or it is not a PNG.
std::optional<TIcon> LoadIconResource(const std::string& name);

}  // namespace vcl
