// One "Valider" on the headless system: how long its handler and the paint that follows take, and
// how much of the window that paint covers (only the chart should be repainted).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;

namespace {

// Three findings, so that the bar and the title really change on the first "Valider".
void CheckThreeCriteria(HeadlessProgram& program) {
  program.click(*program.form().RadioButton1);
  program.click(*program.form().RadioButton5);
  program.click(*program.form().RadioButton7);
}

int Pixels(const sys::Rect& r) { return r.empty() ? 0 : r.w * r.h; }

// The chart's place in the window's back buffer, where presented areas are counted.
sys::Rect ChartInBuffer(const TForm1& form) {
  sys::Rect r = form.Chart1->FormRect();
  int inset = form.HasCaption() ? 0 : form.FrameWidth();
  return {r.x + inset, r.y + inset, r.w, r.h};
}

// Every area of the main window copied to the screen while a step runs.
class Repaint {
 public:
  template <class Step>
  Repaint(HeadlessProgram& program, Step step) {
    sys::WindowId main = program.form().SystemWindow()->id();
    program.system.whenPresented = [&](const sys::HeadlessWindow& window, sys::Rect area) {
      if (window.id() == main) areas_.push_back(area);
    };
    step();
    program.system.whenPresented = nullptr;
  }

  const std::vector<sys::Rect>& areas() const { return areas_; }
  int pixels() const {
    int sum = 0;
    for (const sys::Rect& area : areas_) sum += Pixels(area);
    return sum;
  }

 private:
  std::vector<sys::Rect> areas_;
};

void Valider(HeadlessProgram& program) {
  program.form().XiButton5Click(program.form().XiButton5);
  program.process();
}

// A click on the button itself through the real event path: the button's own looks and the focus
// it takes are repainted too.
void ClickValider(HeadlessProgram& program) { program.click(*program.form().XiButton5); }

void SetAreaCounters(benchmark::State& state, const Repaint& repaint, const TForm1& form) {
  state.counters["paints"] = double(repaint.areas().size());
  state.counters["painted_px"] = repaint.pixels();
  state.counters["chart_px"] = Pixels(ChartInBuffer(form));
  state.counters["window_px"] = form.Width * form.Height;
}

template <void (*Step)(HeadlessProgram&)>
void BM_Valider(benchmark::State& state) {
  HeadlessProgram program;
  CheckThreeCriteria(program);
  for (auto _ : state) Step(program);
  SetAreaCounters(state, Repaint(program, [&] { Step(program); }), program.form());
}
BENCHMARK(BM_Valider<Valider>)->Name("ValiderHandlerAndPaint")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Valider<ClickValider>)->Name("ValiderClickOnTheButton")->Unit(benchmark::kMicrosecond);

void PrintRect(const char* what, const sys::Rect& r) {
  std::printf("  %-10s %4d,%-4d %4d x %-4d = %7d px\n", what, r.x, r.y, r.w, r.h, Pixels(r));
}

void PrintRepaint(const char* what, const Repaint& repaint, int windowPixels) {
  std::printf("%s: %zu paint(s), %d px, %.1f %% of the window\n", what, repaint.areas().size(), repaint.pixels(),
              100.0 * repaint.pixels() / windowPixels);
  for (const sys::Rect& area : repaint.areas()) PrintRect("painted", area);
}

// Where the first "Valider" after three checks paints, against the chart and the whole window.
void ReportRepaint() {
  HeadlessProgram program;
  CheckThreeCriteria(program);
  Repaint handler(program, [&] { Valider(program); });
  Repaint click(program, [&] { ClickValider(program); });
  const TForm1& form = program.form();
  sys::Rect window{0, 0, form.Width, form.Height};
  std::printf("Repaint of one \"Valider\", in window pixels:\n");
  PrintRect("window", window);
  PrintRect("chart", ChartInBuffer(form));
  PrintRepaint("The handler", handler, Pixels(window));
  PrintRepaint("A click on the button (move, press, release)", click, Pixels(window));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ReportRepaint();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
