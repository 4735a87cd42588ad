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
  active_ = active;
  if (Loading()) return;  // Loaded starts it
  if (active_) Schedule(kStartDelayMs);
  else StopTimer();
}

void TTextFader::Loaded() {
  if (active_) Schedule(kStartDelayMs);
}

int TTextFader::StepsPerFade() const {
  int step = std::clamp(FadeStep, 1, 100);
  return (100 + step - 1) / step;
}

int TTextFader::Share() const {
  if (line_ < 0) return 0;
  return std::min(100, step_ * std::clamp(FadeStep, 1, 100));
}

// Each tick is one step of a fade; the step that completes a fade holds the line for LineDelay.
void TTextFader::Tick() {
  if (line_ < 0 || step_ >= StepsPerFade()) NextLine();
  else ++step_;
  if (!active_) return;
  bool holding = line_ < 0 || step_ >= StepsPerFade();  // a line fully shown, or none to show yet
  Schedule(holding ? LineDelay : FadeDelay);
  if (Showing()) Invalidate();  // hidden, the cycle moves on without drawing
}

void TTextFader::NextLine() {
  if (Lines.Count() == 0) return;
  bool wraps = line_ + 1 >= Lines.Count();
  if (wraps && line_ >= 0 && RepeatCount > 0 && ++rounds_ >= RepeatCount) {
    SetActive(false);
    if (OnComplete) OnComplete(this);
    return;
  }
  previous_ = line_ < Lines.Count() ? line_ : -1;
  line_ = wraps ? 0 : line_ + 1;
  step_ = 1;
}

void TTextFader::Schedule(int ms) {
  StopTimer();
  if (Application) timer_ = Application->SetTimer(std::max(1, ms), [this] { Tick(); });
}

void TTextFader::StopTimer() {
  if (timer_ && Application) Application->KillTimer(timer_);
  timer_ = 0;
}

// ---------------------------------------------------------------- drawing

void TTextFader::Paint(TCanvas& canvas) {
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
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) incoming.SetPixel(x, y, mix(outgoing.Pixel(x, y), incoming.Pixel(x, y), share));
  }
  canvas.Draw(0, 0, incoming);
}

void TTextFader::RenderLine(TBitmap& image, int index) const {
  TCanvas(image).TextRect({0, 0, Width, Height}, Lines[index], Font, Alignment, TTextLayout::tlCenter, WordWrap);
}

}  // namespace components
