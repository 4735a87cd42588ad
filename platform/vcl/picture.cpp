/*
 * Turns stored picture data into a bitmap. LoadFromData splits off the class name, finds the
 * reader registered under it and keeps the bitmap that reader returns; BitmapFromBmp has the
 * signature of such a reader.
 */
#include "platform/vcl/picture.h"

#include <map>

#include "platform/vcl/bmp_reader.h"
#include "platform/vcl/classes.h"

namespace vcl {
namespace {

std::map<std::string, GraphicReader>& graphicClasses() {
  static std::map<std::string, GraphicReader> classes;
  return classes;
}

}  // namespace

void RegisterGraphicClass(const std::string& className, GraphicReader reader) {
  graphicClasses()[className] = std::move(reader);
}

std::unique_ptr<TBitmap> BitmapFromBmp(const std::uint8_t* data, std::size_t size) {
  std::string error;
  std::optional<BmpSize> picture = ReadBmpSize(data, size, error);
  if (!picture) throw EReadError("image incorrecte : " + error);
  auto bitmap = std::make_unique<TBitmap>(picture->width, picture->height);
  if (std::uint32_t* pixels = bitmap->Pixels()) {
    // Stride() is divided by 4 to give the row length in 32-bit pixels instead of bytes.
    DecodeBmp(data, size, pixels, std::size_t(bitmap->Stride()) / 4);
    bitmap->PixelsChanged();
  }
  return bitmap;
}

void TPicture::LoadFromData(const std::vector<std::uint8_t>& bytes) {
  // Emptiness is tested before the length byte is read; a length of 7 needs at least 8 bytes.
  if (bytes.empty() || bytes[0] + 1u > bytes.size()) throw EReadError("image incorrecte : nom de classe tronqué");
  std::string className(bytes.begin() + 1, bytes.begin() + 1 + bytes[0]);
  auto it = graphicClasses().find(className);
  if (it == graphicClasses().end()) throw EReadError("classe d'image inconnue '" + className + "'");
  std::size_t start = 1 + bytes[0];
  // If the reader throws, the assignment never happens and the previous picture stays.
  bitmap_ = it->second(bytes.data() + start, bytes.size() - start);
}

}  // namespace vcl
