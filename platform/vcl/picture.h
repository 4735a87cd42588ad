// Pictures as form definitions store them: the picture class's name, then that class's own data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace vcl {

// Reads one picture class's own data; throws EReadError when the data is not a picture of it.
using GraphicReader = std::function<std::unique_ptr<TBitmap>(const std::uint8_t* data, std::size_t size)>;
void RegisterGraphicClass(const std::string& className, GraphicReader reader);

// A Windows bitmap file in memory as a bitmap; throws EReadError when it is not a readable one.
std::unique_ptr<TBitmap> BitmapFromBmp(const std::uint8_t* data, std::size_t size);

class TPicture {
 public:
  // `Picture.Data`: the class name as a short string (a length byte, then the name), then the
  // class's data. Throws EReadError for an unknown class or malformed data.
  void LoadFromData(const std::vector<std::uint8_t>& bytes);

  bool Empty() const { return !bitmap_; }
  const TBitmap* Bitmap() const { return bitmap_.get(); }
  int Width() const { return bitmap_ ? bitmap_->Width() : 0; }
  int Height() const { return bitmap_ ? bitmap_->Height() : 0; }

 private:
  std::unique_ptr<TBitmap> bitmap_;
};

}  // namespace vcl
