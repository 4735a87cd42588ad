// The seam between the class library and the window system. The class library sees windows as
// framebuffers it presents pixels to, and input as a stream of raw events; everything above this
// line is the same on the real screen and on the virtual one of the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sys {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect united(const Rect& o) const;
  Rect intersected(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

enum class MouseButton { Left, Right, Middle };

// Keys the program and its platform care about; letters and digits travel as their character.
enum class Key {
  None, Tab, Enter, Space, Escape, Left, Right, Up, Down, F1, F4, F10, ContextMenu, Shift, Control, Alt,
  Character  // `ch` holds the lower-case letter or digit
};

struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
  bool operator==(const Modifiers&) const = default;
};

enum class Cursor { Arrow, Hand };

using WindowId = std::uint32_t;

struct Event {
  enum class Kind {
    MouseMove, MouseDown, MouseUp, MouseLeftWindow, KeyDown, KeyUp,
    CloseRequested,  // the window manager's close for one window
    Exposed,         // the window's contents were lost and must be presented again
    Moved,           // the window's own top-left is now at (x, y) of the screen
    FocusIn,         // the window got the keyboard focus of the window system
    FocusOut,        // ... and lost it: a release may never come
    Restore,         // the task-bar entry of a minimised application was restored
    EndSession,      // a signal, the display going away, logging off: end without a question
  };
  Kind kind = Kind::MouseMove;
  WindowId window = 0;
  int x = 0, y = 0;  // in the window's own pixels, frame included
  MouseButton button = MouseButton::Left;
  int clicks = 1;    // 2 for the second press of a double click
  Key key = Key::None;
  char ch = 0;
  bool repeat = false;
  Modifiers mods{};
};

enum class WindowKind { Normal, Dialog };

struct WindowOptions {
  std::string title;
  // The window's own top-left and size; a window manager's frame goes around it.
  int x = 0, y = 0, width = 1, height = 1;
  WindowKind kind = WindowKind::Normal;
  bool decorated = false;  // a native title bar and close box from the window manager
  bool modal = false;      // blocks its owner (transientFor) while shown
  bool skipTaskbar = false;
  WindowId transientFor = 0;
};

// What a window manager puts around a window on each side; all zero without one.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

// One size of the program's icon: 0xAARRGGBB, not premultiplied, rows from the top down.
struct Icon {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
};

// Where the class library paints a window: XRGB32 rows of the window's outer size.
struct PaintBuffer {
  std::uint32_t* pixels = nullptr;
  int stride = 0;  // bytes from one row to the next
  int width = 0, height = 0;
  bool fresh = false;  // nothing painted into it yet: the whole window must be painted
};

// One top-level window: a framebuffer of its outer size that the class library paints into.
class Window {
 public:
  virtual ~Window() = default;
  virtual WindowId id() const = 0;
  virtual void setTitle(const std::string& title) = 0;
  virtual void setBounds(int x, int y, int width, int height) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Raises the window and gives it the keyboard focus, with or without a window manager.
  virtual void activate() = 0;
  virtual void minimize() = 0;
  virtual FrameExtents frameExtents() = 0;
  virtual void setCursor(Cursor cursor) = 0;
  virtual void setIcons(const std::vector<Icon>& icons) = 0;
  // The window's one back buffer, valid until the next present or change of size. The window
  // keeps it, so lost contents come back without the class library.
  virtual PaintBuffer paintBuffer() = 0;
  // Copies `area` of the back buffer onto the screen in one operation.
  virtual void present(Rect area) = 0;
};

// The primary monitor: its size, its resolution, and its top-left on the whole screen.
struct Screen {
  int width = 1024, height = 768, pixelsPerInch = 96;
  int x = 0, y = 0;
};

// What the launcher asked of the first window: normal, maximised or minimised.
enum class ShowCommand { Normal = 1, Minimized = 7, Maximized = 3 };

class System {
 public:
  virtual ~System() = default;
  virtual Screen screen() const = 0;
  virtual std::unique_ptr<Window> createWindow(const WindowOptions& options) = 0;
  // The next raw event if one is waiting, without waiting.
  virtual std::optional<Event> pollEvent() = 0;
  // Waits at most `timeoutMs` (negative: without limit) for the next raw event.
  virtual std::optional<Event> waitEvent(int timeoutMs) = 0;
  virtual std::uint64_t nowMs() const = 0;
  virtual ShowCommand showCommand() const = 0;
  // Hands a URL to the desktop's opener; the answer is not looked at.
  virtual void openUrl(const std::string& url) = 0;
  virtual void beep() = 0;
  // The platform's help requests; nothing ships a help file, so the real system drops them.
  virtual void systemHelp(const std::string& file, const std::string& command, long data) = 0;
  // Wakes a waitEvent from another place in the loop (a posted message).
  virtual void wake() = 0;
};

}  // namespace sys
