// One "Valider" on the headless system: how long its handler and the paint that follows take, and
// how much of the window that paint covers (only the chart should be repainted).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "tests/support/program.h"

using testing_support::HeadlessProgram;

namespace {

// Three findings, so that the bar and the title really change on the first "Valider".
void CheckThreeCriteria(HeadlessProgram& program) {
  program.click(*program.form().RadioButton1);
  program.click(*program.form().RadioButton5);
  program.click(*program.form().RadioButton7);
}

int Pixels(const vcl::TRect& r) { return r.empty() ? 0 : r.w * r.h; }

// The chart's place in the window's back buffer, where painted areas are counted.
vcl::TRect ChartInBuffer(const TForm1& form) {
  vcl::TRect r = form.Chart1->FormRect();
  int inset = form.HasCaption() ? 0 : form.FrameWidth();
  return {r.x + inset, r.y + inset, r.w, r.h};
}

// What one step repainted: the areas of every paint it caused, added up.
struct Repaint {
  int paints = 0, pixels = 0;
  vcl::TRect bounds;
};

template <class Step>
Repaint Measure(HeadlessProgram& program, Step step) {
  Repaint repaint;
  int before = program.form().PaintCount();
  step();
  repaint.paints = program.form().PaintCount() - before;
  if (repaint.paints) {
    repaint.bounds = program.form().LastPainted();
    repaint.pixels = Pixels(repaint.bounds);
  }
  return repaint;
}

void Valider(HeadlessProgram& program) {
  program.form().XiButton5Click(program.form().XiButton5);
  program.process();
}

// A click on the button itself: press, release, the handler, every paint (the button's own included).
Repaint ClickValider(HeadlessProgram& program) {
  auto [x, y] = HeadlessProgram::centre(*program.form().XiButton5);
  Repaint press = Measure(program, [&] { program.press(program.form(), x, y); });
  Repaint release = Measure(program, [&] { program.release(program.form(), x, y); });
  return {press.paints + release.paints, press.pixels + release.pixels, press.bounds.united(release.bounds)};
}

void SetAreaCounters(benchmark::State& state, const Repaint& repaint, const TForm1& form) {
  state.counters["paints"] = repaint.paints;
  state.counters["painted_px"] = repaint.pixels;
  state.counters["chart_px"] = Pixels(ChartInBuffer(form));
  state.counters["window_px"] = form.Width * form.Height;
}

void BM_ValiderHandlerAndPaint(benchmark::State& state) {
  HeadlessProgram program;
  CheckThreeCriteria(program);
  Repaint repaint;
  for (auto _ : state) repaint = Measure(program, [&] { Valider(program); });
  SetAreaCounters(state, repaint, program.form());
}
BENCHMARK(BM_ValiderHandlerAndPaint)->Unit(benchmark::kMicrosecond);

void BM_ValiderClick(benchmark::State& state) {
  HeadlessProgram program;
  CheckThreeCriteria(program);
  Repaint repaint;
  for (auto _ : state) repaint = ClickValider(program);
  SetAreaCounters(state, repaint, program.form());
}
BENCHMARK(BM_ValiderClick)->Unit(benchmark::kMicrosecond);

void PrintRect(const char* what, const vcl::TRect& r) {
  std::printf("  %-34s %4d,%-4d %4d x %-4d = %7d px\n", what, r.x, r.y, r.w, r.h, Pixels(r));
}

// Where the first "Valider" after three checks paints, against the chart and the whole window.
void ReportRepaint() {
  HeadlessProgram program;
  CheckThreeCriteria(program);
  Repaint handler = Measure(program, [&] { Valider(program); });
  Repaint click = ClickValider(program);
  const TForm1& form = program.form();
  vcl::TRect window{0, 0, form.Width, form.Height};
  std::printf("Repaint of one \"Valider\" (window back-buffer pixels):\n");
  PrintRect("window", window);
  PrintRect("chart", ChartInBuffer(form));
  PrintRect("handler: painted", handler.bounds);
  std::printf("  %-34s %d paint(s), %.1f %% of the window\n", "", handler.paints,
              100.0 * handler.pixels / Pixels(window));
  PrintRect("click on the button: painted (bounds)", click.bounds);
  std::printf("  %-34s %d paint(s), %.1f %% of the window\n\n", "", click.paints, 100.0 * click.pixels / Pixels(window));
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
