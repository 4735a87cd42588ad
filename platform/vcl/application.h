// The application object: title, help file, main form, the message queue and its loops, timers,
// and the default handler for errors that escape an event handler.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "platform/system/system.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"

namespace vcl {

class TCustomForm;

class TApplication : public TComponent {
 public:
  explicit TApplication(sys::System& system);
  ~TApplication() override;

  sys::System& System() const { return system_; }

  std::string Title;
  std::string HelpFile;
  // The program's icon, the resource MAINICON, in each size it is drawn at, in the order stored.
  const std::vector<TIcon>& Icons() const;
  TCustomForm* MainForm() const { return mainForm_; }
  bool Terminated() const { return terminated_; }
  bool Running() const { return running_; }
  bool Minimized() const { return minimized_; }

  void Initialize() {}
  void SetTitle(const std::string& title);

  // Sets `reference` before constructing the form, so code run during the construction can reach
  // it; back to null when the construction fails. The first form created is the main form.
  template <class T>
  void CreateForm(T*& reference) {
    void* storage = ::operator new(sizeof(T));
    reference = static_cast<T*>(storage);
    try {
      new (storage) T(this);
    } catch (...) {
      ::operator delete(storage);
      reference = nullptr;
      throw;
    }
    FormCreated(reference);
  }

  // Shows the main form as the launcher asked, then runs the loop until the end flag is set.
  void Run();
  // The first half of Run: the main form shown, maximised or minimised as the launcher asked.
  void ShowMainForm();
  // The termination request: posts the quit message and returns at once.
  void Terminate();
  // One message: a posted one, else an input event, else idle work and a wait for the next.
  void HandleMessage();
  // Everything that is waiting, then the idle work (due timers, paints), until nothing is left.
  void ProcessMessages();
  // Runs messages until `done` or the quit message; false when the quit message ended it.
  bool RunLoopUntil(const std::function<bool()>& done);

  void Post(std::function<void()> message);

  // Message timers of the GUI thread, served by whichever loop runs.
  int SetTimer(int intervalMs, std::function<void()> tick);
  void KillTimer(int id);
  bool TimerActive(int id) const { return timers_.count(id) != 0; }
  int TimerCount() const { return int(timers_.size()); }

  // The default handler: shows the error's message in a box captioned with the title; EAbort shows nothing.
  void HandleException(const std::exception& error);
  void HandleCurrentException();

  // Every form of the program, in creation order.
  const std::vector<TCustomForm*>& Forms() const { return forms_; }
  void FormConstructed(TCustomForm* form);
  void FormDestroyed(TCustomForm* form);
  TCustomForm* ActiveForm() const { return activeForm_; }
  void SetActiveForm(TCustomForm* form) { activeForm_ = form; }

  // Minimised through the launcher: only the task-bar entry until restored.
  void Minimize();
  void Restore();

  // Help requests go to the system help while a help file name is set.
  void HelpCommand(const std::string& command, long data);

 private:
  void FormCreated(TCustomForm* form);
  void GiveMainFormIcons();
  void Dispatch(const sys::Event& event);
  bool Idle();
  int TimeoutToNextTimer() const;

  struct Timer {
    int interval;
    std::uint64_t due;
    std::function<void()> tick;
  };

  sys::System& system_;
  mutable std::vector<TIcon> icons_;
  mutable bool iconsRead_ = false;
  bool iconsGiven_ = false;
  TCustomForm* mainForm_ = nullptr;
  TCustomForm* activeForm_ = nullptr;
  std::vector<TCustomForm*> forms_;
  std::deque<std::function<void()>> posted_;
  std::map<int, Timer> timers_;
  int nextTimer_ = 1;
  bool terminated_ = false;
  bool running_ = false;
  bool minimized_ = false;
};

extern TApplication* Application;

// Adds the period the default handler puts after a message ending in a letter or a digit.
std::string WithClosingPeriod(const std::string& message);

}  // namespace vcl
