// An application on a virtual screen: input injected through the real event path, pixels read
// back from the windows. It makes no form; the test or a fixture built on it does.
#pragma once

#include <memory>
#include <string>

#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "platform/vcl/forms.h"

namespace testing_support {

class HeadlessApplication {
 public:
  // An initialised application titled `title`; the loop is driven by the test.
  explicit HeadlessApplication(sys::Screen screen = {1280, 1024, 96},
                               sys::ShowCommand showCommand = sys::ShowCommand::Normal,
                               const std::string& title = "Essai");
  virtual ~HeadlessApplication() = default;
  HeadlessApplication(const HeadlessApplication&) = delete;
  HeadlessApplication& operator=(const HeadlessApplication&) = delete;

  sys::HeadlessSystem system;
  std::unique_ptr<vcl::TApplication> application;

  // Runs everything waiting, then idle work (timers, paints).
  void process() { application->ProcessMessages(); }
  // Moves the virtual clock forward `ms`, one millisecond at a time, serving timers as they fall due.
  void advance(int ms);

  // Input at client coordinates of a form; each call is processed at once.
  void move(vcl::TCustomForm& form, int x, int y);
  void press(vcl::TCustomForm& form, int x, int y, sys::MouseButton button = sys::MouseButton::Left, int clicks = 1);
  void release(vcl::TCustomForm& form, int x, int y, sys::MouseButton button = sys::MouseButton::Left);
  void click(vcl::TCustomForm& form, int x, int y, sys::MouseButton button = sys::MouseButton::Left);
  void doubleClick(vcl::TCustomForm& form, int x, int y);
  // Clicks the middle of a control.
  void click(vcl::TControl& control, sys::MouseButton button = sys::MouseButton::Left);
  void keyDown(sys::Key key, sys::Modifiers mods = {}, bool repeat = false, char ch = 0);
  void keyUp(sys::Key key, sys::Modifiers mods = {}, char ch = 0);
  void key(sys::Key key, sys::Modifiers mods = {});  // press and release
  void letter(char ch, sys::Modifiers mods = {});

  // Queues input without processing it, for scripts that run inside a nested loop.
  void queue(const sys::Event& event) { system.inject(event); }
  sys::Event mouseEvent(vcl::TCustomForm& form, sys::Event::Kind kind, int x, int y,
                        sys::MouseButton button = sys::MouseButton::Left, int clicks = 1) const;
  sys::Event keyEvent(sys::Event::Kind kind, sys::Key key, sys::Modifiers mods = {}, char ch = 0) const;

  // The colour (0xRRGGBB) at client coordinates of a form, as last presented.
  std::uint32_t pixel(const vcl::TCustomForm& form, int x, int y) const;
  sys::HeadlessWindow& window(const vcl::TCustomForm& form) const;
  // The control's centre in its form's client area.
  static std::pair<int, int> centre(const vcl::TControl& control);

 private:
  int inset(const vcl::TCustomForm& form) const;
  vcl::TCustomForm* keyTarget() const;
};

}  // namespace testing_support
