// The picture class under which the banner pictures are stored. Its data is a 32-bit length
// (little-endian) followed by a Windows bitmap file of that length, read as a plain bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/vcl/graphics.h"

namespace components {

struct TGIFGraphic {
  // Throws EReadError when the length does not match the data or the bitmap is unreadable.
  static std::unique_ptr<vcl::TBitmap> Read(const std::uint8_t* data, std::size_t size);
};

}  // namespace components
