/*
 * Turns a bitmap file in memory into 0xRRGGBB pixels in two stages. plausible reads the header by
 * hand, byte by byte in little-endian order, and refuses a file before SDL sees it; DecodeBmp then
 * lets SDL load and convert the picture and copies the rows out. A failure gives an empty result
 * and a reason in `error`.
 */
#include "platform/system/sdl/bmp_reader.h"

#include <SDL.h>

#include <cstdlib>

namespace sys {
namespace {

std::uint32_t readU32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t readU16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
constexpr std::int64_t kMaxSide = 16384;
constexpr std::uint32_t kRgb = 0, kBitFields = 3;

// Checks what the header promises against what the file holds, before SDL allocates the picture.
bool plausible(const std::uint8_t* data, std::size_t size, std::string& error) {
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') {
    error = "pas un fichier bitmap";
    return false;
  }
  const std::uint8_t* info = data + kFileHeader;
  std::uint32_t offset = readU32(data + 10);
  std::int64_t width = std::int32_t(readU32(info + 4));
  // A negative height marks rows stored from the top down, so its size alone counts here; widening
  // to 64 bits first keeps abs defined even for -2147483648.
  std::int64_t height = std::abs(std::int64_t(std::int32_t(readU32(info + 8))));
  std::uint16_t bits = readU16(info + 14);
  std::uint32_t compression = readU32(info + 16);
  if (readU32(info) < kInfoHeader || (compression != kRgb && compression != kBitFields)) {
    error = "format de bitmap non pris en charge";
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bits == 0 || bits > 32) {
    error = "dimensions de bitmap incorrectes";
    return false;
  }
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  std::int64_t stride = (width * bits + 31) / 32 * 4;
  if (std::int64_t(offset) + stride * height > std::int64_t(size)) {
    error = "bitmap tronqué";
    return false;
  }
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(const std::uint8_t* data, std::size_t size, std::string& error) {
  if (!data || !plausible(data, size, error)) return std::nullopt;
  if (size > std::size_t(INT32_MAX)) {
    error = "bitmap trop grand";
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
  // The 1 makes SDL close the stream, on failure too.
  SDL_Surface* loaded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
  SDL_Surface* rgb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgb) {
    error = SDL_GetError();
    return std::nullopt;
  }
  DecodedImage image{rgb->w, rgb->h, {}};
  image.pixels.reserve(std::size_t(rgb->w) * rgb->h);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    // Steps by pitch, which is in bytes, as SDL may pad a row beyond w * 4.
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) image.pixels.push_back(row[x] & 0xFFFFFF);
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return image;
}

}  // namespace sys
