/*
 * Runs windows and input on SDL2. openSdlSystem sets the hints, starts SDL and hands out an
 * SdlSystem, which creates the SdlWindow objects and turns SDL's events into the layer's own
 * through translate. Waiting takes one of two ways, chosen by displayFd_: a poll on the X
 * connection once a window has supplied it, else SDL's own wait. The system's destructor shuts SDL
 * down, so the windows must be destroyed before it.
 */
#include "platform/system/sdl/sdl_system.h"

#include <SDL.h>
#include <poll.h>

#include "platform/system/sdl/display_connection.h"

#include <chrono>
#include <map>

namespace sys {
namespace {

class SdlWindow : public Window {
 public:
  explicit SdlWindow(SDL_Window* window) : window_(window) {}
  ~SdlWindow() override {
    if (cursor_) SDL_FreeCursor(cursor_);
    SDL_DestroyWindow(window_);
  }

  WindowId id() const override { return SDL_GetWindowID(window_); }
  void setTitle(const std::string& title) override { SDL_SetWindowTitle(window_, title.c_str()); }
  void setBounds(int x, int y, int width, int height) override {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, x, y);
  }
  void show() override { SDL_ShowWindow(window_); }
  void hide() override { SDL_HideWindow(window_); }
  void raise() override {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);  // without a window manager nobody else would
  }
  void minimize() override { SDL_MinimizeWindow(window_); }

  void setCursor(Cursor cursor) override {
    // current_ starts as Arrow while no cursor exists yet, so the first request for an arrow must
    // still get past this test and create one.
    if (cursor == current_ && cursor_) return;
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = SDL_CreateSystemCursor(cursor == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND
                                                            : SDL_SYSTEM_CURSOR_ARROW);
    current_ = cursor;
    SDL_SetCursor(cursor_);
  }

  void setIcon(const std::uint32_t* argb, int width, int height) override {
    // The surface borrows the caller's pixels, hence the const_cast, with rows packed at 4 bytes a
    // pixel: 32 pixels make 128 bytes. SDL converts the icon into a copy of its own, so the
    // wrapper can go right after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(argb), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void present(const std::uint32_t* pixels, int stride, Rect area) override {
    // Asked for at each present, because a change of window size invalidates the surface SDL gave
    // before.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // Wraps the caller's buffer without copying it. Its size is taken from the window surface, so
    // the buffer must hold at least that many rows and columns; `stride` is in bytes.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels), target->w, target->h, 32, stride,
        SDL_PIXELFORMAT_XRGB8888);
    if (!source) return;
    SDL_Rect r{area.x, area.y, area.w, area.h};
    // The blit writes the clipped rectangle back into r, and the update below uses that: in a
    // window 100 wide, an area at x = 90 with w = 20 updates 10 columns.
    SDL_BlitSurface(source, &r, target, &r);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, &r, 1);
  }

  SDL_Window* sdl() const { return window_; }

 private:
  SDL_Window* window_;
  SDL_Cursor* cursor_ = nullptr;
  Cursor current_ = Cursor::Arrow;
};

// Sets `ch` for Key::Character alone; for other keys the caller's value stays as it was.
Key translateKey(SDL_Keycode code, char& ch) {
  switch (code) {
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F4: return Key::F4;
    case SDLK_F10: return Key::F10;
    case SDLK_APPLICATION: case SDLK_MENU: return Key::ContextMenu;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT: case SDLK_RALT: return Key::Alt;
    default:
      // SDL's code for a printable key is its unshifted character, so Shift+A arrives as 'a' and
      // the shift is found in the event's modifiers.
      if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) {
        ch = char(code);
        return Key::Character;
      }
      return Key::None;
  }
}

MouseButton translateButton(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return MouseButton::Left;
}

class SdlSystem : public System {
 public:
  SdlSystem() { wakeEvent_ = SDL_RegisterEvents(1); }
  ~SdlSystem() override { SDL_Quit(); }

  Screen screen() const override {
    // These values stand if SDL cannot report the display's bounds.
    SDL_Rect bounds{0, 0, 1024, 768};
    SDL_GetDisplayBounds(0, &bounds);
    // X servers report physical sizes that seldom match the glass; the layout is for 96 ppi.
    return {bounds.w, bounds.h, 96};
  }

  std::unique_ptr<Window> createWindow(const WindowOptions& o) override {
    // Hidden until show(), so that the link to the parent below is in place before the window
    // first appears.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!o.decorated) flags |= SDL_WINDOW_BORDERLESS;
    if (o.skipTaskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), o.x, o.y, o.width, o.height, flags);
    if (!window) return nullptr;
    // SDL's windows share one X connection, so the first window's descriptor serves them all. It
    // stays -1 on Wayland, which sends waitEvent to SDL's own wait.
    if (displayFd_ < 0) displayFd_ = X11ConnectionFd(window);
    // An id that SDL no longer knows gives no parent, and the window is then created without the
    // link.
    if (o.transientFor)
      if (SDL_Window* parent = SDL_GetWindowFromID(o.transientFor)) SDL_SetWindowModalFor(window, parent);
    return std::make_unique<SdlWindow>(window);
  }

  std::optional<Event> pollEvent() override {
    SDL_Event e;
    // Events that translate drops are skipped here, so an empty result means the queue ran dry.
    // waitEvent relies on this before it sleeps.
    while (SDL_PollEvent(&e))
      if (auto event = translate(e)) return event;
    return std::nullopt;
  }

  // On X11 we wait on the display connection ourselves. SDL's own wait arms a wake-up aimed at one
  // of the windows, and this SDL can send it after that window is gone: a BadWindow that Xlib
  // answers by ending the process.
  std::optional<Event> waitEvent(int timeoutMs) override {
    if (displayFd_ < 0) return waitWithSdl(timeoutMs);
    std::uint64_t start = SDL_GetTicks64();
    for (;;) {
      // Must come before the sleep: events Xlib has already read no longer make the descriptor
      // readable, and poll would sleep over them. Coming before the deadline check too, it lets a
      // timeout of 0 still deliver a waiting event.
      if (auto event = pollEvent()) return event;  // also empties Xlib's own queue
      int wait = -1;
      if (timeoutMs >= 0) {
        std::uint64_t spent = SDL_GetTicks64() - start;
        if (spent >= std::uint64_t(timeoutMs)) return std::nullopt;
        // Measured from the start on each pass, so traffic that yields no event does not prolong
        // the wait: with a timeout of 50 and 20 ms spent, poll gets 30.
        wait = int(std::uint64_t(timeoutMs) - spent);
      }
      pollfd display{displayFd_, POLLIN, 0};
      poll(&display, 1, wait);  // a signal (SIGTERM) interrupts it; the next poll turns it into an event
    }
  }

  std::optional<Event> waitWithSdl(int timeoutMs) {
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    // Only the first event is waited for. If it translates to nothing, the rest of the queue is
    // drained without waiting, so an empty result can come before the timeout.
    while (got) {
      if (auto event = translate(e)) return event;
      got = SDL_PollEvent(&e);
    }
    return std::nullopt;
  }

  std::uint64_t nowMs() const override { return SDL_GetTicks64(); }
  ShowCommand showCommand() const override { return ShowCommand::Normal; }
  void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }
  void beep() override {}
  void systemHelp(const std::string&, const std::string&, long) override {}
  void wake() override {
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
  }

 private:
  std::optional<Event> translate(const SDL_Event& e) {
    Event out;
    switch (e.type) {
      // Also how SDL reports SIGINT and SIGTERM. Closing the last window does not lead here, since
      // openSdlSystem turns that hint off.
      case SDL_QUIT:
        out.kind = Event::Kind::EndSession;
        return out;
      case SDL_MOUSEMOTION:
        out.kind = Event::Kind::MouseMove;
        out.window = e.motion.windowID;
        out.x = e.motion.x;
        out.y = e.motion.y;
        // SDL's mouse events carry no modifier state, so it is asked for separately; key events
        // below bring their own.
        out.mods = modifiers();
        return out;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp;
        out.window = e.button.windowID;
        out.x = e.button.x;
        out.y = e.button.y;
        out.button = translateButton(e.button.button);
        // SDL keeps counting quick presses, and the even ones become the second press of a double
        // click: four in a row give 1, 2, 1, 2. A release is 1 whatever its count.
        out.clicks = e.button.clicks >= 2 && e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks % 2 == 0 ? 2 : 1;
        out.mods = modifiers();
        return out;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.kind = e.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp;
        out.window = e.key.windowID;
        out.key = translateKey(e.key.keysym.sym, out.ch);
        out.repeat = e.key.repeat != 0;
        out.mods = {(e.key.keysym.mod & KMOD_SHIFT) != 0, (e.key.keysym.mod & KMOD_CTRL) != 0,
                    (e.key.keysym.mod & KMOD_ALT) != 0};
        // Unknown keys are dropped on press and release alike, so neither half arrives alone.
        if (out.key == Key::None) return std::nullopt;
        return out;
      case SDL_WINDOWEVENT:
        out.window = e.window.windowID;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: out.kind = Event::Kind::CloseRequested; return out;
          case SDL_WINDOWEVENT_EXPOSED: out.kind = Event::Kind::Exposed; return out;
          case SDL_WINDOWEVENT_LEAVE: out.kind = Event::Kind::MouseLeftWindow; return out;
          case SDL_WINDOWEVENT_RESTORED: out.kind = Event::Kind::Restore; return out;
          default: return std::nullopt;
        }
      default:
        return std::nullopt;
    }
  }

  static Modifiers modifiers() {
    // The state as of the events SDL has taken in so far, which may be ahead of the event being
    // translated.
    SDL_Keymod m = SDL_GetModState();
    return {(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0};
  }

  Uint32 wakeEvent_;
  int displayFd_ = -1;  // the X connection, once the first window exists
};

}  // namespace

std::unique_ptr<System> openSdlSystem(std::string& error) {
  // Software framebuffers only: a GL-backed window would load the whole GL stack for a dialog.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The program decides itself what closing a window means.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that gives a window the focus is delivered as a mouse event as well, instead of
  // being swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A desktop program needs a desktop: never fall back to the console or an invisible screen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::make_unique<SdlSystem>();
}

}  // namespace sys
