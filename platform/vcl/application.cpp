/*
 * Drives the program from one loop: posted closures run first, then system events, and with
 * neither waiting, due timers and pending paints. Run, ProcessMessages and RunLoopUntil share that
 * queue, the timer map and the end flag, so a nested loop serves the same work as the outer one.
 * Forms enter and leave the list through FormConstructed and FormDestroyed, and the first one
 * handed to FormCreated becomes the main form and gets its window there. Exceptions thrown by
 * messages, events, ticks and paints end in HandleCurrentException, which keeps the loop running.
 */
#include "platform/vcl/application.h"

#include <algorithm>
#include <cctype>

#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/resources.h"

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication(sys::System& system)
    : TComponent(nullptr), system_(system) {
  Application = this;
}

const std::vector<TIcon>& TApplication::Icons() const {
  // The flag is set even when the resource is absent, so a missing icon is looked up once and the
  // list stays empty.
  if (!iconsRead_) {
    if (auto ico = FindResource("MAINICON")) icons_ = IconsFromIco(*ico);
    iconsRead_ = true;
  }
  return icons_;
}

TApplication::~TApplication() {
  FinishPreparingTexts();
  // The forms go first, the last created first; then the system help hears that we are done.
  for (TCustomForm* form : forms_)
    if (form->SystemWindow()) form->Hide();
  BeginDestroy();
  DestroyComponents();
  if (!HelpFile.empty()) HelpCommand("HELP_QUIT", 0);
  // Cleared only while it still points here, so that a newer application object keeps its place.
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
  Title = title;
  // Before the window exists only the field changes; FormCreated passes Title on once it has made
  // the window.
  if (mainForm_ && mainForm_->SystemWindow()) mainForm_->SystemWindow()->setTitle(title);
}

void TApplication::FormConstructed(TCustomForm* form) { forms_.push_back(form); }

void TApplication::FormDestroyed(TCustomForm* form) {
  // The main and active pointers are dropped with the list entry, because Dispatch and Idle would
  // otherwise call into a destroyed form.
  std::erase(forms_, form);
  if (mainForm_ == form) mainForm_ = nullptr;
  if (activeForm_ == form) activeForm_ = nullptr;
}

namespace {

void AddShownTexts(const TWinControl& parent, std::vector<std::pair<TFont, std::string>>& texts) {
  for (const TControl* control : parent.Controls()) {
    // A hidden control is skipped with its whole subtree, since its children cannot show either.
    if (!control->Visible) continue;
    control->AddShownTexts(texts);
    if (auto* children = dynamic_cast<const TWinControl*>(control)) AddShownTexts(*children, texts);
  }
}

}  // namespace

// The main window's texts are prepared while the rest of start-up goes on, for its first paint.
void TApplication::FormCreated(TCustomForm* form) {
  // Later forms stop here: no texts are gathered and no window is made for them at this point.
  if (mainForm_) return;
  mainForm_ = form;
  std::vector<std::pair<TFont, std::string>> texts;
  AddShownTexts(*form, texts);
  PrepareTexts(std::move(texts));
  // HandleNeeded has to precede the next line, which uses the system window without a null test.
  form->HandleNeeded();
  form->SystemWindow()->setTitle(Title);
}

// Every size the icon comes in; the window manager picks the one it shows. Not needed to show the
// main window, so it follows the window's first paint (or its minimising, where it is all that shows).
void TApplication::GiveMainFormIcons() {
  // Returning before the flag is set leaves a call made too early, without a form or window, free
  // to be repeated later.
  if (iconsGiven_ || !mainForm_ || !mainForm_->SystemWindow()) return;
  iconsGiven_ = true;
  std::vector<sys::Icon> sizes;
  for (const TIcon& icon : Icons()) sizes.push_back({icon.width, icon.height, icon.argb});
  mainForm_->SystemWindow()->setIcons(sizes);
}

// ---------------------------------------------------------------- loop

void TApplication::Run() {
  ShowMainForm();
  while (!terminated_) HandleMessage();
  running_ = false;
}

void TApplication::ShowMainForm() {
  running_ = true;
  if (mainForm_) {
    sys::ShowCommand command = system_.showCommand();
    if (command == sys::ShowCommand::Maximized) mainForm_->WindowState = TWindowState::wsMaximized;
    if (command == sys::ShowCommand::Minimized) {
      mainForm_->WindowState = TWindowState::wsMinimized;
      // Show is not called on this path; Restore does that when the user brings the program back.
      Minimize();
    } else {
      mainForm_->Show();
    }
  }
}

void TApplication::Minimize() {
  minimized_ = true;
  if (mainForm_) {
    // The form may never have been shown, so its window is made sure of first. The icons go out
    // now because Idle waits for a visible, painted form before giving them.
    mainForm_->HandleNeeded();
    GiveMainFormIcons();
    mainForm_->SystemWindow()->minimize();
  }
}

void TApplication::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  if (mainForm_) {
    mainForm_->WindowState = TWindowState::wsNormal;
    mainForm_->Show();
  }
}

void TApplication::Terminate() {
  // Going through the queue lets messages posted earlier run before the loop ends. EndSession in
  // Dispatch sets the flag directly instead.
  Post([this] { terminated_ = true; });
}

// The queue has no lock, so this must be called on the thread that runs the loop.
void TApplication::Post(std::function<void()> message) { posted_.push_back(std::move(message)); }

void TApplication::HandleMessage() {
  if (!posted_.empty()) {
    // Taken off the queue before it runs, so a message that starts a nested loop, or throws, is
    // not run a second time.
    auto message = std::move(posted_.front());
    posted_.pop_front();
    try {
      message();
    } catch (...) {
      HandleCurrentException();
    }
    return;
  }
  if (auto event = system_.pollEvent()) {
    Dispatch(*event);
    return;
  }
  Idle();
  // Ticks and paints may have posted a message or ended the program; waiting now would leave that
  // unnoticed until the next event or timer.
  if (!posted_.empty() || terminated_) return;
  if (auto event = system_.waitEvent(TimeoutToNextTimer())) Dispatch(*event);
}

void TApplication::ProcessMessages() {
  for (;;) {
    bool any = false;
    while (!terminated_) {
      if (!posted_.empty()) {
        HandleMessage();
      } else if (auto event = system_.pollEvent()) {
        Dispatch(*event);
      } else {
        break;
      }
      any = true;
    }
    if (terminated_) return;
    // Idle work can post messages or mark more to paint, so another pass follows until one finds
    // nothing to do.
    if (Idle()) any = true;
    if (!any && posted_.empty()) return;
  }
}

bool TApplication::RunLoopUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (terminated_) return false;
    HandleMessage();
  }
  // The condition is asked again after termination, so a last message that both met it and ended
  // the program still counts as success.
  return !terminated_ || done();
}

void TApplication::Dispatch(const sys::Event& event) {
  try {
    switch (event.kind) {
      case sys::Event::Kind::EndSession:
        terminated_ = true;  // the session is ending: no question asked
        return;
      case sys::Event::Kind::Restore:
        Restore();
        return;
      default:
        break;
    }
    // The keyboard belongs to the active window, whatever window the display server picked.
    bool key = event.kind == sys::Event::Kind::KeyDown || event.kind == sys::Event::Kind::KeyUp;
    // Without a visible active form, keys fall through to the window named in the event, like
    // other input.
    if (key && activeForm_ && activeForm_->Visible) {
      activeForm_->HandleEvent(event);
      return;
    }
    for (TCustomForm* form : forms_)
      if (form->SystemWindow() && form->SystemWindow()->id() == event.window) {
        // The handler may create or destroy forms and so change the list being walked; returning
        // at once keeps the loop from going on with stale iterators.
        form->HandleEvent(event);
        return;
      }
  } catch (...) {
    HandleCurrentException();
  }
}

// Due timers fire once each, however late; then every window paints what it has marked.
bool TApplication::Idle() {
  bool worked = false;
  std::uint64_t now = system_.nowMs();
  // Ids are collected first because a tick may set or kill timers while the map is being walked;
  // one killed by an earlier tick is then skipped.
  std::vector<int> due;
  for (auto& [id, timer] : timers_)
    if (timer.due <= now) due.push_back(id);
  for (int id : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    // Rearmed from the present, before the tick runs, so missed periods are not made up: interval
    // 100, due at 1000, served at 1350, next due at 1450. A nested loop inside the tick also finds
    // it not yet due.
    it->second.due = now + std::uint64_t(std::max(1, it->second.interval));
    // A copy, because a tick that kills its own timer would destroy the function while it is
    // running.
    auto tick = it->second.tick;
    try {
      tick();
    } catch (...) {
      HandleCurrentException();
    }
    worked = true;
  }
  for (TCustomForm* form : std::vector<TCustomForm*>(forms_))
    if (form->Visible && form->NeedsPaint()) {
      try {
        form->PaintPending();
      } catch (...) {
        HandleCurrentException();
      }
      worked = true;
    }
  if (!iconsGiven_ && mainForm_ && mainForm_->Visible && !mainForm_->NeedsPaint()) GiveMainFormIcons();
  return worked;
}

int TApplication::TimeoutToNextTimer() const {
  // -1 means no timer limits the wait, and 0 that one is already due. Otherwise it is the time
  // left, capped at 2^30 ms to fit an int: now 5000 and next due 5250 give 250.
  if (timers_.empty()) return -1;
  std::uint64_t now = system_.nowMs(), next = UINT64_MAX;
  for (auto& [id, timer] : timers_) next = std::min(next, timer.due);
  return next <= now ? 0 : int(std::min<std::uint64_t>(next - now, 1u << 30));
}

int TApplication::SetTimer(int intervalMs, std::function<void()> tick) {
  int id = nextTimer_++;
  // An interval of zero or less counts as 1 ms, here and when Idle rearms the timer.
  timers_[id] = {intervalMs, system_.nowMs() + std::uint64_t(std::max(1, intervalMs)), std::move(tick)};
  return id;
}

void TApplication::KillTimer(int id) { timers_.erase(id); }

// ---------------------------------------------------------------- errors and help

std::string WithClosingPeriod(const std::string& message) {
  // The cast matters: bytes above 127 may be negative as char, which isalnum does not accept.
  // "Disk full" gains a period, while "Retry?" and an empty message stay as they are.
  if (!message.empty() && std::isalnum(static_cast<unsigned char>(message.back()))) return message + ".";
  return message;
}

void TApplication::HandleException(const std::exception& error) {
  if (dynamic_cast<const EAbort*>(&error)) return;
  ShowErrorBox(Title, WithClosingPeriod(error.what()));
}

void TApplication::HandleCurrentException() {
  try {
    // Rethrows the exception being handled to sort it by type, so this may only be called from
    // inside a catch block; elsewhere the bare throw ends the program.
    throw;
  } catch (const std::exception& error) {
    HandleException(error);
  } catch (...) {
    HandleException(Exception("Erreur inconnue"));
  }
}

void TApplication::HelpCommand(const std::string& command, long data) {
  if (!HelpFile.empty()) system_.systemHelp(HelpFile, command, data);
}

}  // namespace vcl
