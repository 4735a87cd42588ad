// Windows bitmap files held in memory, decoded here in plain C++: the pictures of the form
// definitions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vcl {

struct BmpSize {
  int width = 0, height = 0;
};

// The size of the picture in `data`, or nothing with the reason in `error`. Only uncompressed
// bitmaps are read (1, 4 and 8 bits with a palette; 16, 24 and 32 bits), and only when the file
// holds every row its header announces.
std::optional<BmpSize> ReadBmpSize(const std::uint8_t* data, std::size_t size, std::string& error);

// The pixels of a picture ReadBmpSize accepted, 0xFF000000 | 0xRRGGBB each, into rows `stride`
// pixels apart from the top down: straight into the memory of the bitmap that shows them.
void DecodeBmp(const std::uint8_t* data, std::size_t size, std::uint32_t* rows, std::size_t stride);

}  // namespace vcl
