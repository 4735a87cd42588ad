/*
 * Unwraps a length-prefixed bitmap and registers the reader under its class name during static
 * initialisation.
 */
#include "platform/components/graphicex.h"

#include "platform/vcl/classes.h"
#include "platform/vcl/picture.h"

namespace components {

std::unique_ptr<vcl::TBitmap> TGIFGraphic::Read(const std::uint8_t* data, std::size_t size) {
  if (size < 4) throw vcl::EReadError("image incorrecte : longueur manquante");
  // Low byte first: 46 01 00 00 (hex) gives 70 + 256 = 326. The top byte is widened before its
  // shift, which could overflow an int.
  std::uint32_t length = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t(data[3]) << 24;
  if (length != size - 4) throw vcl::EReadError("image incorrecte : longueur annoncée " + std::to_string(length) +
                                                ", " + std::to_string(size - 4) + " octets présents");
  return vcl::BitmapFromBmp(data + 4, length);
}

[[maybe_unused]] static const bool TGIFGraphic_registered =
    (vcl::RegisterGraphicClass("TGIFGraphic", &TGIFGraphic::Read), true);

}  // namespace components
