// The fading text control: shows its lines one after another, each cross-fading in over the
// previous one, on a message timer of the GUI thread.
#pragma once

#include "platform/vcl/controls.h"

namespace components {

enum class TBackgroundMode { bmTiled, bmStretched, bmCentered };

class TTextFader : public vcl::TGraphicControl {
 public:
  explicit TTextFader(vcl::TComponent* owner);
  ~TTextFader() override;
  VCL_DECLARE_PUBLISHED();

  vcl::TStrings Lines;
  int LineDelay = 1000;   // ms a fully shown line stays
  int FadeDelay = 30;     // ms between two steps of a fade
  int FadeStep = 4;       // percent the new line gains at each step
  int RepeatCount = 0;    // rounds through the lines before OnComplete; 0 cycles without end
  vcl::TAlignment Alignment = vcl::TAlignment::taCenter;
  bool WordWrap = true;
  bool Transparent = false;  // shows what lies beneath instead of filling with Color
  TBackgroundMode BackgroundMode = TBackgroundMode::bmTiled;
  vcl::TNotifyEvent OnComplete;

  bool Active() const { return active_; }
  // On, the cycle goes on from where it stands, its next step 5 ms later; off, it stops there.
  void SetActive(bool active);

  // The line fading in or shown (-1 before the first), the one it fades over (-1: the empty
  // field), and the new line's share in percent.
  // Where the cycle stands now (a hidden fader catches up on being asked).
  int LineIndex() const;
  int PreviousIndex() const;
  int Share() const;
  int StepsPerFade() const;

  void Loaded() override;
  void Paint(vcl::TCanvas& canvas) override;

 private:
  void Start();
  void Tick();
  void Step();
  void CatchUp();
  const TTextFader& Current() const;
  void NextLine();
  void Schedule(int ms);
  void ScheduleNext();
  void StopTimer();
  void RenderLine(vcl::TBitmap& image, int index) const;

  bool active_ = false;
  int timer_ = 0;
  std::uint64_t nextDue_ = 0;  // when the cycle takes its next step, on the application's clock
  int line_ = -1, previous_ = -1;
  int step_ = 0;
  int rounds_ = 0;
};

}  // namespace components
