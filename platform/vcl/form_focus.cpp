// The keyboard focus of a form: its keyboard order, the next control, the focused control.
#include <algorithm>

#include "platform/vcl/forms.h"

namespace vcl {

namespace {

// The first control of `order` that `eligible` takes, going forward or back from the position `at`
// and wrapping around; `at` may lie just outside the order (-1 or its size) to start at an end.
template <class Eligible>
TWinControl* nextAround(const std::vector<TWinControl*>& order, int at, bool forward, Eligible eligible) {
  int n = int(order.size());
  for (int step = 1; step <= n; ++step) {
    TWinControl* c = order[std::size_t(((at + (forward ? step : -step)) % n + n) % n)];
    if (eligible(c)) return c;
  }
  return nullptr;
}

int indexOf(const std::vector<TWinControl*>& order, const TWinControl* control) {
  return int(std::find(order.begin(), order.end(), control) - order.begin());
}

}  // namespace

std::vector<TWinControl*> TCustomForm::KeyboardOrder() const {
  std::vector<TWinControl*> order;
  std::function<void(const TWinControl&)> walk = [&](const TWinControl& parent) {
    for (TWinControl* child : parent.TabList()) {
      order.push_back(child);
      walk(*child);
    }
  };
  walk(*this);
  return order;
}

TWinControl* TCustomForm::FindNextControl(TWinControl* from, bool forward, bool tabStopsOnly) const {
  std::vector<TWinControl*> order = KeyboardOrder();
  int n = int(order.size());
  int start = from ? indexOf(order, from) : n;
  if (start == n) start = forward ? -1 : n;
  return nextAround(order, start, forward,
                    [&](TWinControl* c) { return c->CanFocus() && (!tabStopsOnly || c->TabStop); });
}

void TCustomForm::SelectNext(TWinControl* from, bool forward, bool tabStopsOnly) {
  if (TWinControl* next = FindNextControl(from, forward, tabStopsOnly)) FocusControl(next);
}

void TCustomForm::SelectSibling(bool forward) {
  if (!activeControl_ || !activeControl_->Parent()) return;
  std::vector<TWinControl*> siblings = activeControl_->Parent()->TabList();
  if (TWinControl* next = nextAround(siblings, indexOf(siblings, activeControl_), forward,
                                     [](TWinControl* c) { return c->CanFocus(); }))
    FocusControl(next);
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control && !control->CanFocus()) return;
  TWinControl* old = activeControl_;
  activeControl_ = control;
  if (old) old->DoExit();
  if (control && activeControl_ == control) control->DoEnter();
}

void TCustomForm::ControlGone(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
  if (capture_ == control) capture_ = nullptr;
  if (hovered_ == control) hovered_ = nullptr;
  if (lastPressed_ == control) lastPressed_ = nullptr;
}

}  // namespace vcl
