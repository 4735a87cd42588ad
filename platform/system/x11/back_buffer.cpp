#include "platform/system/x11/back_buffer.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/system/x11/connection.h"

namespace sys::x11 {
namespace {

constexpr int kNativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

void maskShape(unsigned long mask, int& shift, int& bits) {
  shift = mask ? std::countr_zero(mask) : 0;
  bits = std::popcount(mask);
}

// Takes the first-write fault of every page of [begin, begin + size), which is zero and stays so.
// A fresh shared segment costs a few microseconds a page on its first write, 2 ms or so for a
// window; taken on a thread of its own, it overlaps with the building of the forms. One write a
// page rather than one MADV_POPULATE_WRITE: that holds the address space's lock all along, and
// the forms' allocations wait for it.
void faultIn(char* begin, std::size_t size) {
  std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  for (std::size_t at = 0; at < size; at += page) reinterpret_cast<volatile char*>(begin)[at] = 0;
}

}  // namespace

BackBuffer::BackBuffer(Connection& connection, int width, int height)
    : connection_(connection), width_(std::max(1, width)), height_(std::max(1, height)) {
  Visual* visual = connection.visual();
  maskShape(visual->red_mask, redShift_, redBits_);
  maskShape(visual->green_mask, greenShift_, greenBits_);
  maskShape(visual->blue_mask, blueShift_, blueBits_);
  if (!attachShared()) createPlain();
  if (!takesXrgb32()) converted_.assign(std::size_t(width_) * std::size_t(height_), 0);
  if (shared_) faultingIn_ = std::thread(faultIn, image_->data, size_);
}

BackBuffer::~BackBuffer() {
  if (faultingIn_.joinable()) faultingIn_.join();
  Display* display = connection_.display();
  if (shared_) {
    XShmDetach(display, &segment_);
    XSync(display, False);  // the server lets go of the memory before we do
    if (memoryFile_) munmap(segment_.shmaddr, size_);
    else shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
  } else if (image_) {
    XDestroyImage(image_);  // frees the pixels too
  }
}

// Shared memory works only with a server on this machine that offers it; anything else falls back.
bool BackBuffer::attachShared() {
  Display* display = connection_.display();
  if (!XShmQueryExtension(display) || ImageByteOrder(display) != kNativeOrder) return false;
  XImage* image = XShmCreateImage(display, connection_.visual(), unsigned(connection_.depth()), ZPixmap, nullptr,
                                  &segment_, unsigned(width_), unsigned(height_));
  if (!image) return false;
  size_ = std::size_t(image->bytes_per_line) * std::size_t(height_);
  segment_.readOnly = False;
  memoryFile_ = attachMemoryFile();
  if (!memoryFile_ && !attachSegment()) {
    image->data = nullptr;
    XDestroyImage(image);
    return false;
  }
  image->data = segment_.shmaddr;
  image_ = image;
  shared_ = true;
  return true;
}

// A memory file handed over the socket (MIT-SHM 1.2): on its first reads the server maps its
// pages many at a time, where those of a System V segment fault one by one, 1 to 2 ms for a
// window on the way to its first picture. Only a local socket carries descriptors; without one
// the library would close the connection.
bool BackBuffer::attachMemoryFile() {
  Display* display = connection_.display();
  int major = 0, minor = 0;
  Bool pixmaps = False;
  if (!XShmQueryVersion(display, &major, &minor, &pixmaps) || (major == 1 && minor < 2) || !overLocalSocket())
    return false;
  int fd = memfd_create("tromalix", MFD_CLOEXEC);
  if (fd < 0) return false;
  void* pixels = ftruncate(fd, off_t(size_)) == 0 ? mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                  : MAP_FAILED;
  if (pixels == MAP_FAILED) {
    close(fd);
    return false;
  }
  xcb_connection_t* xcb = XGetXCBConnection(display);
  segment_.shmseg = xcb_generate_id(xcb);
  segment_.shmid = -1;
  // The library sends the descriptor and closes it; the mapping stays ours.
  xcb_generic_error_t* error = xcb_request_check(xcb, xcb_shm_attach_fd_checked(xcb, segment_.shmseg, fd, 0));
  if (error) {
    std::free(error);
    munmap(pixels, size_);
    return false;
  }
  segment_.shmaddr = static_cast<char*>(pixels);
  return true;
}

bool BackBuffer::overLocalSocket() const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return getsockname(ConnectionNumber(connection_.display()), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
         address.ss_family == AF_UNIX;
}

bool BackBuffer::attachSegment() {
  Display* display = connection_.display();
  segment_.shmid = shmget(IPC_PRIVATE, size_, IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  int errorsBefore = Connection::errorsSeen();
  bool attached = segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment_);
  XSync(display, False);
  attached = attached && Connection::errorsSeen() == errorsBefore;
  shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone once both sides let go
  if (!attached && segment_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment_.shmaddr);
  return attached;
}

void BackBuffer::createPlain() {
  Display* display = connection_.display();
  int pad = connection_.depth() == 16 ? 16 : 32;
  image_ = XCreateImage(display, connection_.visual(), unsigned(connection_.depth()), ZPixmap, 0, nullptr,
                        unsigned(width_), unsigned(height_), pad, 0);
  image_->byte_order = kNativeOrder;  // Xlib swaps for a server of the other order
  image_->data = static_cast<char*>(std::calloc(std::size_t(image_->bytes_per_line), std::size_t(height_)));
}

bool BackBuffer::takesXrgb32() const {
  return image_->bits_per_pixel == 32 && redShift_ == 16 && greenShift_ == 8 && blueShift_ == 0 && redBits_ == 8 &&
         greenBits_ == 8 && blueBits_ == 8;
}

void BackBuffer::convertRow(const std::uint32_t* from, char* to, int count) const {
  auto part = [](std::uint32_t rgb, int at, int bits, int shift) {
    return (rgb >> (at + 8 - bits) & ((1u << bits) - 1)) << shift;
  };
  if (image_->bits_per_pixel == 32) {
    auto* out = reinterpret_cast<std::uint32_t*>(to);
    for (int i = 0; i < count; ++i)
      out[i] = part(from[i], 16, redBits_, redShift_) | part(from[i], 8, greenBits_, greenShift_) |
               part(from[i], 0, blueBits_, blueShift_);
    return;
  }
  auto* out = reinterpret_cast<std::uint16_t*>(to);
  for (int i = 0; i < count; ++i)
    out[i] = std::uint16_t(part(from[i], 16, redBits_, redShift_) | part(from[i], 8, greenBits_, greenShift_) |
                           part(from[i], 0, blueBits_, blueShift_));
}

PaintBuffer BackBuffer::paintBuffer() {
  if (faultingIn_.joinable()) faultingIn_.join();
  if (serverReading_) {
    XSync(connection_.display(), False);
    serverReading_ = false;
  }
  bool fresh = !handedOut_;
  handedOut_ = true;
  if (!converted_.empty()) return {converted_.data(), width_ * 4, width_, height_, fresh};
  return {reinterpret_cast<std::uint32_t*>(image_->data), image_->bytes_per_line, width_, height_, fresh};
}

void BackBuffer::present(Drawable drawable, GC gc, Rect area) {
  area = area.intersected({0, 0, width_, height_});
  if (area.empty()) return;
  if (!converted_.empty()) {
    int bytesPerPixel = image_->bits_per_pixel / 8;
    for (int y = area.y; y < area.y + area.h; ++y) {
      const std::uint32_t* from = converted_.data() + std::size_t(y) * std::size_t(width_) + area.x;
      char* to = image_->data + std::size_t(y) * image_->bytes_per_line + std::size_t(area.x) * bytesPerPixel;
      convertRow(from, to, area.w);
    }
  }
  holdsPicture_ = true;
  put(drawable, gc, area);
}

void BackBuffer::put(Drawable drawable, GC gc, Rect area) {
  area = area.intersected({0, 0, width_, height_});
  if (area.empty() || !holdsPicture_) return;
  Display* display = connection_.display();
  if (shared_) {
    XShmPutImage(display, drawable, gc, image_, area.x, area.y, area.x, area.y, unsigned(area.w), unsigned(area.h),
                 False);
    serverReading_ = true;
  } else {
    XPutImage(display, drawable, gc, image_, area.x, area.y, area.x, area.y, unsigned(area.w), unsigned(area.h));
  }
}

}  // namespace sys::x11
