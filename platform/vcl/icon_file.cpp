// Icon files: a directory of pictures of one icon at several sizes. The pictures held as PNG are
// read; those in the older bitmap form, which our build never writes, are passed over.
#include <cstdint>

#include "platform/vcl/icon.h"

namespace vcl {

namespace {

std::uint32_t little(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

std::vector<TIcon> IconsFromIco(std::string_view ico) {
  constexpr std::size_t kHeader = 6, kEntry = 16;
  std::vector<TIcon> icons;
  if (ico.size() < kHeader || little(ico, 0, 2) != 0 || little(ico, 2, 2) != 1) return icons;
  std::size_t count = little(ico, 4, 2);
  if (ico.size() < kHeader + count * kEntry) return icons;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t entry = kHeader + i * kEntry;
    std::size_t size = little(ico, entry + 8, 4), offset = little(ico, entry + 12, 4);
    if (offset > ico.size() || size > ico.size() - offset) continue;
    std::string_view picture = ico.substr(offset, size);
    if (!picture.starts_with(kPngSignature)) continue;
    if (auto icon = IconFromPng(picture)) icons.push_back(std::move(*icon));
  }
  return icons;
}

}  // namespace vcl
