// A virtual screen for the tests: its size and resolution are chosen by the test, its clock moves
// only when the test advances it, input is injected, and every window's pixels can be read back.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/system/system.h"

namespace sys {

class HeadlessWindow;

class HeadlessSystem : public System {
 public:
  explicit HeadlessSystem(Screen screen = {}) : screen_(screen) {}

  // --- what the program sees
  Screen screen() const override { return screen_; }
  std::unique_ptr<Window> createWindow(const WindowOptions& options) override;
  std::optional<Event> pollEvent() override;
  std::optional<Event> waitEvent(int timeoutMs) override;
  std::uint64_t nowMs() const override { return now_; }
  ShowCommand showCommand() const override { return showCommand_; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void beep() override { ++beeps; }
  void systemHelp(const std::string& file, const std::string& command, long data) override {
    helpRequests.push_back({file, command, data});
  }
  void wake() override {}

  // --- what the test drives
  void setShowCommand(ShowCommand command) { showCommand_ = command; }
  void advance(std::uint64_t ms) { now_ += ms; }
  void inject(const Event& event) { queue_.push_back(event); }
  bool pending() const { return !queue_.empty(); }
  // Called when a loop finds no input left; it may inject more. When it injects nothing the loop
  // gets an end of session, so a test can never hang in a nested loop.
  std::function<void()> whenIdle;
  // What a window manager puts around the windows that ask for its decorations; zero: no manager.
  FrameExtents managerFrame;
  // Called after every present of any window with the area copied, for measurements.
  std::function<void(const HeadlessWindow&, Rect)> whenPresented;

  // --- what the test reads back
  struct HelpRequest {
    std::string file, command;
    long data;
    bool operator==(const HelpRequest&) const = default;
  };
  std::vector<std::string> openedUrls;
  std::vector<HelpRequest> helpRequests;
  int beeps = 0;
  std::vector<std::string> destroyedWindows;  // titles, in the order the windows went
  std::vector<HeadlessWindow*> windows() const;
  HeadlessWindow* window(WindowId id) const;
  HeadlessWindow* windowTitled(const std::string& title) const;
  void forget(HeadlessWindow* window);

 private:
  friend class HeadlessWindow;
  Screen screen_;
  std::uint64_t now_ = 1000;
  ShowCommand showCommand_ = ShowCommand::Normal;
  std::deque<Event> queue_;
  std::map<WindowId, HeadlessWindow*> windows_;
  WindowId nextId_ = 1;
};

class HeadlessWindow : public Window {
 public:
  HeadlessWindow(HeadlessSystem& system, WindowId id, const WindowOptions& options);
  ~HeadlessWindow() override { system_.forget(this); }

  WindowId id() const override { return id_; }
  void setTitle(const std::string& title) override { options.title = title; }
  void setBounds(int x, int y, int width, int height) override;
  void show() override { visible = true; minimized = false; }
  void hide() override { visible = false; }
  void activate() override { ++activations; }
  void minimize() override { minimized = true; }
  FrameExtents frameExtents() override { return options.decorated ? system_.managerFrame : FrameExtents{}; }
  void setCursor(Cursor c) override { cursor = c; }
  void setIcons(const std::vector<Icon>& all) override { icons = all; }
  PaintBuffer paintBuffer() override;
  void present(Rect area) override;

  // The colour at (x, y) of the outer window as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const;
  int width() const { return options.width; }
  int height() const { return options.height; }

  WindowOptions options;
  bool visible = false, minimized = false;
  int activations = 0, presents = 0;
  Rect lastPresented;
  Cursor cursor = Cursor::Arrow;
  std::vector<Icon> icons;

 private:
  HeadlessSystem& system_;
  WindowId id_;
  std::vector<std::uint32_t> pixels_;
  bool painted_ = false;
};

}  // namespace sys
