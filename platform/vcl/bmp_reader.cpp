/*
 * Reads uncompressed Windows bitmaps in two steps, so the caller can allocate the target in
 * between. ReadBmpSize checks the signature, header and data length; DecodeBmp parses the header
 * again without checking, and must only get data the first step accepted. A Decoder turns stored
 * pixels into RGB through the palette, channel masks or plain bytes.
 */
#include "platform/vcl/bmp_reader.h"

#include <bit>
#include <cstdlib>

namespace vcl {
namespace {

// The top byte is widened before its shift, as shifting it as an int could reach the sign bit.
std::uint32_t readU32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
constexpr std::int64_t kMaxSide = 16384;
constexpr std::uint32_t kRgb = 0, kBitFields = 3;

struct Header {
  std::uint32_t offset = 0, infoSize = 0, compression = 0, colorsUsed = 0;
  std::int64_t width = 0, height = 0, stride = 0;
  bool topDown = false;
  int bits = 0;
};

// Reads up to byte 50 unchecked, so the caller must have made sure that both headers, 54 bytes,
// are present.
Header readHeader(const std::uint8_t* data) {
  const std::uint8_t* info = data + kFileHeader;
  Header h;
  h.offset = readU32(data + 10);
  h.infoSize = readU32(info);
  h.width = std::int32_t(readU32(info + 4));
  // A negative height marks rows stored top down. Held in 64 bits, even the lowest 32-bit value
  // can be negated.
  std::int64_t height = std::int32_t(readU32(info + 8));
  h.topDown = height < 0;
  h.height = std::abs(height);
  h.bits = readU16(info + 14);
  h.compression = readU32(info + 16);
  h.colorsUsed = readU32(info + 32);
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  h.stride = (h.width * h.bits + 31) / 32 * 4;
  return h;
}

// Checks what the header promises against what the file holds, before anything is allocated.
bool plausible(const Header& h, std::size_t size, std::string& error) {
  bool palette = h.bits == 1 || h.bits == 4 || h.bits == 8;
  bool direct = h.bits == 16 || h.bits == 24 || h.bits == 32;
  if (h.infoSize < kInfoHeader || !(h.compression == kRgb || (h.compression == kBitFields && h.bits != 24))) {
    error = "format de bitmap non pris en charge";
    return false;
  }
  if (h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide || !(palette || direct)) {
    error = "dimensions de bitmap incorrectes";
    return false;
  }
  // The sides were limited just above, so this product is positive and far from overflowing 64
  // bits.
  if (std::int64_t(h.offset) + h.stride * h.height > std::int64_t(size)) {
    error = "bitmap tronqué";
    return false;
  }
  return true;
}

// One channel given by a bit mask, scaled to 8 bits.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
  // An empty mask has to leave here: below it would shift by 32 and divide by zero.
  if (!mask) return 0;
  int shift = std::countr_zero(mask), width = std::popcount(mask);
  std::uint32_t v = (value & mask) >> shift;
  // Wide channels lose their low bits, narrow ones are stretched so that full stays full: with
  // mask 0x03E0, a stored 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
  return width >= 8 ? v >> (width - 8) : v * 255 / ((1u << width) - 1);
}

class Decoder {
 public:
  Decoder(const std::uint8_t* data, std::size_t size, const Header& h) : data_(data), size_(size), h_(h) {
    const std::uint8_t* masks = data + kFileHeader + kInfoHeader;
    bool ownMasks = h.compression == kBitFields && kFileHeader + kInfoHeader + 12 <= size;
    if (ownMasks) {
      red_ = readU32(masks), green_ = readU32(masks + 4), blue_ = readU32(masks + 8);
    } else if (h.bits == 16) {
      // Without masks in the file, 16-bit pixels are read as five bits per channel with the top
      // bit unused.
      red_ = 0x7C00, green_ = 0x03E0, blue_ = 0x001F;
    }
  }

  std::uint32_t pixel(const std::uint8_t* row, std::int64_t x) const {
    switch (h_.bits) {
      // The leftmost pixel sits in the highest bits: x = 2 shifts right by 5 here, and an even x
      // takes the upper half of the byte at 4 bits.
      case 1: return paletteColor((row[x / 8] >> (7 - x % 8)) & 1);
      case 4: return paletteColor((row[x / 2] >> (x % 2 ? 0 : 4)) & 15);
      case 8: return paletteColor(row[x]);
      case 24: return std::uint32_t(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x];
      case 16: return masked(readU16(row + 2 * x));
      default: return masked(readU32(row + 4 * x));
    }
  }

 private:
  // Entries are blue, green, red, unused; an index beyond the palette reads black.
  std::uint32_t paletteColor(std::uint32_t index) const {
    // A colour count of zero means the full palette, 16 entries at 4 bits. An entry must also end
    // before the pixel data starts, or pixel bytes would be read as colours.
    std::uint32_t count = h_.colorsUsed ? h_.colorsUsed : 1u << h_.bits;
    std::size_t at = kFileHeader + h_.infoSize + std::size_t(index) * 4;
    if (index >= count || at + 4 > size_ || at + 4 > h_.offset) return 0;
    return std::uint32_t(data_[at + 2]) << 16 | data_[at + 1] << 8 | data_[at];
  }
  std::uint32_t masked(std::uint32_t v) const {
    if (h_.compression != kBitFields && h_.bits == 32) return v & 0xFFFFFF;
    return channel(v, red_) << 16 | channel(v, green_) << 8 | channel(v, blue_);
  }

  const std::uint8_t* data_;
  std::size_t size_;
  // Only a reference, so the header must outlive the decoder; DecodeBmp keeps both on its stack.
  const Header& h_;
  std::uint32_t red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace

std::optional<BmpSize> ReadBmpSize(const std::uint8_t* data, std::size_t size, std::string& error) {
  if (!data || size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') {
    error = "pas un fichier bitmap";
    return std::nullopt;
  }
  Header h = readHeader(data);
  if (!plausible(h, size, error)) return std::nullopt;
  return BmpSize{int(h.width), int(h.height)};
}

void DecodeBmp(const std::uint8_t* data, std::size_t size, std::uint32_t* rows, std::size_t stride) {
  Header h = readHeader(data);
  Decoder decoder(data, size, h);
  for (std::int64_t y = 0; y < h.height; ++y) {
    // Bottom-up files store the last row first: of three rows, output row 0 comes from stored row
    // 2.
    std::int64_t stored = h.topDown ? y : h.height - 1 - y;
    const std::uint8_t* row = data + h.offset + stored * h.stride;
    // This stride counts pixels, while the one in the header counts bytes.
    std::uint32_t* out = rows + std::size_t(y) * stride;
    for (std::int64_t x = 0; x < h.width; ++x) out[x] = 0xFF000000u | decoder.pixel(row, x);
  }
}

}  // namespace vcl
