// What a window shows, kept in the server's pixel format: in memory shared with a local server,
// else in an image sent over the connection. Lost contents are put back from it.
#pragma once

#include "platform/system/x11/xlib.h"

#include "platform/system/system.h"

namespace sys::x11 {

class Connection;

class BackBuffer {
 public:
  BackBuffer(Connection& connection, int width, int height);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool shared() const { return shared_; }
  bool holdsPicture() const { return holdsPicture_; }

  // Takes `area` of an XRGB32 picture of the buffer's size.
  void store(const std::uint32_t* pixels, int stride, Rect area);
  // Copies `area` of the buffer onto `drawable`.
  void put(Drawable drawable, GC gc, Rect area);

 private:
  bool attachShared();
  void createPlain();
  void convertRow(const std::uint32_t* from, char* to, int count) const;

  Connection& connection_;
  int width_, height_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
  bool serverReading_ = false;  // a shared put may still be copying from the segment
  bool holdsPicture_ = false;
  int redShift_ = 0, greenShift_ = 0, blueShift_ = 0;
  int redBits_ = 8, greenBits_ = 8, blueBits_ = 8;
};

}  // namespace sys::x11
