// Windows bitmap files held in memory, decoded by SDL's reader. Needs no display, so the tests
// and the build's tools use it as the program does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sys {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top down
};

// The picture in `data`, or nothing with the reason in `error`. Only uncompressed bitmaps are
// read, and only when the file holds every row its header announces.
std::optional<DecodedImage> DecodeBmp(const std::uint8_t* data, std::size_t size, std::string& error);

}  // namespace sys
