// Windows bitmap files held in memory, decoded here in plain C++: the pictures of the form
// definitions are read the same way by the program, its tests and the build's tools.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top down
};

// The picture in `data`, or nothing with the reason in `error`. Only uncompressed bitmaps are
// read (1, 4 and 8 bits with a palette; 16, 24 and 32 bits), and only when the file holds every
// row its header announces.
std::optional<DecodedImage> DecodeBmp(const std::uint8_t* data, std::size_t size, std::string& error);

}  // namespace vcl
