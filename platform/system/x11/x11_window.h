// One top-level X window: created with every property a window manager reads before the first
// map, presented from its back buffer, focused by us when no manager does it.
#pragma once

#include "platform/system/x11/xlib.h"

#include <memory>

#include "platform/system/system.h"
#include "platform/system/x11/back_buffer.h"

namespace sys::x11 {

class Connection;

class X11Window : public Window {
 public:
  X11Window(Connection& connection, const WindowOptions& options);
  ~X11Window() override;

  WindowId id() const override { return WindowId(window_); }
  void setTitle(const std::string& title) override;
  void setBounds(int x, int y, int width, int height) override;
  void show() override;
  void hide() override;
  void activate() override;
  void minimize() override;
  FrameExtents frameExtents() override;
  void setCursor(Cursor cursor) override;
  void setIcons(const std::vector<Icon>& icons) override;
  PaintBuffer paintBuffer() override;
  void present(Rect area) override;

  // --- what the event reader tells the window
  void exposed(Rect area, unsigned long serial);
  void mapped();
  void unmapped();
  // The window's top-left on the screen changed to (x, y): true when it differs from the last one known.
  bool movedTo(int x, int y);

 private:
  void map();
  void focusOnceMapped();
  void requestFocus();
  void focusWithoutManager();

  Connection& connection_;
  Display* display_;
  ::Window window_ = 0;
  GC gc_ = nullptr;
  WindowOptions options_;
  std::unique_ptr<BackBuffer> buffer_;
  Cursor cursor_ = Cursor::Arrow;
  bool shown_ = false;  // asked to show; mapped once there is a picture to show
  bool mapRequested_ = false;
  unsigned long wholeSentAt_ = 0;  // the request that put the whole window last
  bool mapped_ = false;
  bool focusWhenMapped_ = false;
  bool extentsRequested_ = false;
};

}  // namespace sys::x11
