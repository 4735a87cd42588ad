#include "platform/components/textfade.h"

#include <algorithm>

#include "platform/vcl/application.h"

namespace components {

using namespace vcl;

namespace {

constexpr int kStartDelayMs = 5;

std::uint32_t mix(std::uint32_t from, std::uint32_t to, int percent) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    int a = int(from >> shift & 0xFF), b = int(to >> shift & 0xFF);
    result |= std::uint32_t((a * (100 - percent) + b * percent + 50) / 100) << shift;
  }
  return result;
}

}  // namespace

TTextFader::TTextFader(TComponent* owner) : TGraphicControl(owner) {
  Lines.OnChange = [this] {
    if (Showing()) Invalidate();
  };
}

TTextFader::~TTextFader() { StopTimer(); }

const ClassInfo& TTextFader::StaticPublished() {
  static const ClassInfo& info = Publish<TTextFader>("TTextFader", &TGraphicControl::StaticPublished())
      .Property("Active", [](TTextFader& f, const DfmValue& v) { f.SetActive(v.AsBool()); })
      .Property("Lines.Strings", [](TTextFader& f, const DfmValue& v) {
        if (v.kind != DfmValue::Kind::List) throw EReadError("liste de chaînes attendue");
        f.Lines.Assign(v.items);
      })
      .Int("LineDelay", &TTextFader::LineDelay)
      .Int("FadeDelay", &TTextFader::FadeDelay)
      .Int("FadeStep", &TTextFader::FadeStep)
      .Int("RepeatCount", &TTextFader::RepeatCount)
      .Property("Alignment", [](TTextFader& f, const DfmValue& v) { f.Alignment = AlignmentValue(v); })
      .Bool("WordWrap", &TTextFader::WordWrap)
      .Bool("Transparent", &TTextFader::Transparent)
      .Enum("BackgroundMode", &TTextFader::BackgroundMode,
            {{"bmTiled", int(TBackgroundMode::bmTiled)}, {"bmStretched", int(TBackgroundMode::bmStretched)},
             {"bmCentered", int(TBackgroundMode::bmCentered)}})
      .Event("OnComplete", &TTextFader::OnComplete)
      .Done();
  return info;
}
VCL_PUBLISHED(TTextFader);

// ---------------------------------------------------------------- the cycle

void TTextFader::SetActive(bool active) {
  if (active_ == active) return;
  if (!active) CatchUp();  // stop where the clock has brought it
  active_ = active;
  if (Loading()) return;  // Loaded starts it
  if (active_) Start();
  else StopTimer();
}

void TTextFader::Loaded() {
  if (active_) Start();
}

void TTextFader::Start() {
  if (!Application) return;
  nextDue_ = Application->System().nowMs() + kStartDelayMs;
  Schedule(kStartDelayMs);
}

int TTextFader::StepsPerFade() const {
  int step = std::clamp(FadeStep, 1, 100);
  return (100 + step - 1) / step;
}

// The cycle's state is a function of the clock; a sleeping fader brings it up to date when read.
const TTextFader& TTextFader::Current() const {
  const_cast<TTextFader*>(this)->CatchUp();
  return *this;
}

int TTextFader::LineIndex() const { return Current().line_; }
int TTextFader::PreviousIndex() const { return Current().previous_; }

int TTextFader::Share() const {
  const TTextFader& now = Current();
  if (now.line_ < 0) return 0;
  return std::min(100, now.step_ * std::clamp(FadeStep, 1, 100));
}

// Each step moves a fade on; the step that completes a fade holds the line for LineDelay.
void TTextFader::Step() {
  if (line_ < 0 || step_ >= StepsPerFade()) NextLine();
  else ++step_;
  bool holding = line_ < 0 || step_ >= StepsPerFade();  // a line fully shown, or none to show yet
  nextDue_ += std::uint64_t(std::max(1, holding ? LineDelay : FadeDelay));
}

// Takes every step that has fallen due, so a late tick or a long sleep loses none.
void TTextFader::CatchUp() {
  if (!Application) return;
  std::uint64_t now = Application->System().nowMs();
  while (active_ && nextDue_ <= now) Step();
}

// Shown, the timer wakes for every step and repaints. Hidden, it sleeps: the next paint catches the
// cycle up, so a hidden window costs no wake-ups. Only a cycle that must end keeps ticking.
void TTextFader::Tick() {
  StopTimer();
  CatchUp();
  if (!active_) return;
  if (Showing() || RepeatCount > 0) ScheduleNext();
  if (Showing()) Invalidate();
}

void TTextFader::ScheduleNext() {
  std::uint64_t now = Application->System().nowMs();
  Schedule(nextDue_ > now ? int(nextDue_ - now) : 0);
}

void TTextFader::NextLine() {
  if (Lines.Count() == 0) return;
  bool wraps = line_ + 1 >= Lines.Count();
  if (wraps && line_ >= 0 && RepeatCount > 0 && ++rounds_ >= RepeatCount) {
    active_ = false;
    StopTimer();
    if (OnComplete) OnComplete(this);
    return;
  }
  previous_ = line_ < Lines.Count() ? line_ : -1;
  line_ = wraps ? 0 : line_ + 1;
  step_ = 1;
}

void TTextFader::Schedule(int ms) {
  StopTimer();
  if (!Application) return;
  timer_ = Application->SetTimer(std::max(1, ms), [this] { Tick(); });
}

void TTextFader::StopTimer() {
  if (timer_ && Application) Application->KillTimer(timer_);
  timer_ = 0;
}

// ---------------------------------------------------------------- drawing

void TTextFader::Paint(TCanvas& canvas) {
  CatchUp();
  if (active_ && !timer_) ScheduleNext();  // shown again: wake for every step from now on
  if (Width <= 0 || Height <= 0) return;
  auto field = [&](TBitmap& image) {
    if (Transparent) canvas.ReadBack(image);
    else TCanvas(image).FillRect({0, 0, Width, Height}, EffectiveColor());
  };
  bool hasLine = line_ >= 0 && line_ < Lines.Count();
  if (!hasLine) {
    if (!Transparent) canvas.FillRect({0, 0, Width, Height}, EffectiveColor());
    return;
  }
  TBitmap incoming(Width, Height);
  field(incoming);
  RenderLine(incoming, line_);
  int share = Share();
  if (share < 100) {
    TBitmap outgoing(Width, Height);
    field(outgoing);
    if (previous_ >= 0 && previous_ < Lines.Count()) RenderLine(outgoing, previous_);
    const std::uint32_t* from = outgoing.Bits();
    std::uint32_t* to = incoming.Pixels();
    int stride = incoming.Stride() / 4;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        std::uint32_t& pixel = to[y * stride + x];
        if (pixel == from[y * stride + x]) continue;  // most of the field, which mixes to itself
        pixel = 0xFF000000u | mix(from[y * stride + x] & 0xFFFFFF, pixel & 0xFFFFFF, share);
      }
    incoming.PixelsChanged();
  }
  canvas.Draw(0, 0, incoming);
}

void TTextFader::RenderLine(TBitmap& image, int index) const {
  TCanvas(image).TextRect({0, 0, Width, Height}, Lines[index], Font, Alignment, TTextLayout::tlCenter, WordWrap);
}

}  // namespace components
