// What a window shows, kept in the server's pixel format: in memory shared with a local server,
// else in an image sent over the connection. Lost contents are put back from it. When the server
// takes XRGB32 as it is, the class library paints straight into it; any other format gets an
// XRGB32 picture of its own, converted at each put.
#pragma once

#include "platform/system/x11/xlib.h"

#include <thread>
#include <vector>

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

  // Where to paint; waits first for the server to finish reading a shared put.
  PaintBuffer paintBuffer();
  // Copies `area` of what was painted onto `drawable`, from then on the buffer's picture.
  void present(Drawable drawable, GC gc, Rect area);
  // Copies `area` of the buffer's picture onto `drawable`, once there is one.
  void put(Drawable drawable, GC gc, Rect area);

 private:
  bool attachShared();
  bool attachMemoryFile();
  bool attachSegment();
  bool overLocalSocket() const;
  void createPlain();
  bool takesXrgb32() const;
  void convertRow(const std::uint32_t* from, char* to, int count) const;

  Connection& connection_;
  int width_, height_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
  bool shared_ = false;
  bool memoryFile_ = false;  // else a System V segment
  std::size_t size_ = 0;     // of the shared memory
  bool serverReading_ = false;  // a shared put may still be copying from the segment
  bool holdsPicture_ = false;
  bool handedOut_ = false;
  std::thread faultingIn_;  // the pages' first touch, done while the forms are built
  std::vector<std::uint32_t> converted_;  // what the class library paints, for a server of another format
  int redShift_ = 0, greenShift_ = 0, blueShift_ = 0;
  int redBits_ = 8, greenBits_ = 8, blueBits_ = 8;
};

}  // namespace sys::x11
