/*
 * Plays the part of a window system in memory. Events come from a queue in the order they were
 * injected, and each window paints into its own pixel array, which can be read back. Windows
 * register with the system on creation and remove themselves through forget when destroyed, so the
 * system must outlive them.
 */
#include "platform/system/headless/headless_system.h"

#include <algorithm>

namespace sys {

std::unique_ptr<Window> HeadlessSystem::createWindow(const WindowOptions& options) {
  auto window = std::make_unique<HeadlessWindow>(*this, nextId_++, options);
  // The map only borrows the pointer; the caller owns the window.
  windows_[window->id()] = window.get();
  return window;
}

std::optional<Event> HeadlessSystem::pollEvent() {
  if (queue_.empty()) return std::nullopt;
  Event event = queue_.front();
  queue_.pop_front();
  return event;
}

// The timeout is ignored: an empty queue calls the hook once, and if it is still empty the session
// ends instead of blocking.
std::optional<Event> HeadlessSystem::waitEvent(int) {
  if (queue_.empty() && whenIdle) {
    auto hook = whenIdle;  // the hook may replace itself
    hook();
  }
  if (queue_.empty()) return Event{.kind = Event::Kind::EndSession};
  Event event = queue_.front();
  queue_.pop_front();
  return event;
}

void HeadlessSystem::forget(HeadlessWindow* window) {
  destroyedWindows.push_back(window->options.title);
  windows_.erase(window->id());
}

std::vector<HeadlessWindow*> HeadlessSystem::windows() const {
  std::vector<HeadlessWindow*> all;
  for (auto& [id, window] : windows_) all.push_back(window);
  return all;
}

HeadlessWindow* HeadlessSystem::window(WindowId id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second;
}

HeadlessWindow* HeadlessSystem::windowTitled(const std::string& title) const {
  for (auto& [id, window] : windows_)
    if (window->options.title == title) return window;
  return nullptr;
}

HeadlessWindow::HeadlessWindow(HeadlessSystem& system, WindowId id, const WindowOptions& opts)
    : options(opts), system_(system), id_(id) {
  // At least one pixel is kept, so a window of zero size still has a valid buffer.
  pixels_.assign(std::size_t(std::max(1, opts.width)) * std::max(1, opts.height), 0);
}

void HeadlessWindow::setBounds(int x, int y, int width, int height) {
  // A mere move keeps the pixels; a new size clears them and makes the next paint buffer fresh
  // again.
  if (width != options.width || height != options.height) {
    pixels_.assign(std::size_t(std::max(1, width)) * std::max(1, height), 0);
    painted_ = false;
  }
  options.x = x;
  options.y = y;
  options.width = width;
  options.height = height;
}

PaintBuffer HeadlessWindow::paintBuffer() {
  bool fresh = !painted_;
  painted_ = true;
  int width = std::max(1, options.width), height = std::max(1, options.height);
  // The stride is in bytes: a width of 100 gives 400.
  return {pixels_.data(), width * 4, width, height, fresh};
}

void HeadlessWindow::present(Rect area) {
  // Clipped first, so the record and the hook see only the part inside the window.
  area = area.intersected({0, 0, options.width, options.height});
  ++presents;
  lastPresented = area;
  if (system_.whenPresented) system_.whenPresented(*this, area);
}

std::uint32_t HeadlessWindow::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= options.width || y >= options.height) return 0;
  return pixels_[std::size_t(y) * options.width + x] & 0xFFFFFF;
}

}  // namespace sys
