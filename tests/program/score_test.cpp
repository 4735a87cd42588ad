// "Valider" and "Annuler": the score from the criteria, the score bar, the probability class in the
// chart title, and the reset to the start-up state.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/bar_series.h"
#include "tests/program/support/program.h"
#include "tests/support/reference.h"
#include "tests/program/support/scores.h"

using testing_support::CheckCriteriaFor;
using testing_support::HeadlessProgram;
using testing_support::OnScreen;
using testing_support::Reset;
using testing_support::Validate;

namespace {

// Drives the score window in a headless program and checks what evaluating and resetting do to the
// score record, the bar series, the chart title and the pixels shown. Each test builds a
// HeadlessProgram first and reaches the window through the global Form1, so the program must
// outlive the pointers taken from it. Criteria are checked, Validate or Reset runs a handler, and
// process() then lets the pending paint happen. StateOf gathers the outcome in a WindowState so
// that whole states can be compared, while RecordTitleWrites shows the steps in between, which a
// final state hides.
constexpr vcl::TColor kOrange = 0x0080FF;
const vcl::TFont kTitleFont = testing_support::Arial(19, vcl::clBlack);

struct Point {
  double x, y;
  std::string label;
  // The bytes run blue, green, red from the high end, so kOrange, 0x0080FF, is red 255, green 128
  // and blue 0.
  vcl::TColor colour;
  // Compares the doubles exactly, which works because the scores are small whole numbers.
  bool operator==(const Point&) const = default;
};

std::vector<Point> Points(const chart::TBarSeries& series) {
  std::vector<Point> points;
  for (int i = 0; i < series.Count(); ++i)
    points.push_back({series.XValues[i], series.YValues[i], series.Label(i), series.PointColor(i)});
  return points;
}

// The order is fixed, 1 to 11, because StateOf stores its flags by position and two states are
// compared place by place.
std::vector<vcl::TRadioButton*> Criteria(TForm1& form) {
  return {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4,
          form.RadioButton5, form.RadioButton6, form.RadioButton7, form.RadioButton8,
          form.RadioButton9, form.RadioButton10, form.RadioButton11};
}

// Everything "Annuler" promises to put back, as the user and the score record see it.
struct WindowState {
  // With tabStops beside checked, a reset that clears the marks but leaves the tab stops changed
  // does not equal the start-up state.
  std::vector<bool> checked, tabStops;
  std::vector<std::int32_t> record;
  std::vector<Point> points;
  std::vector<std::string> title;
  std::vector<std::uint32_t> chartPixels;
  bool operator==(const WindowState&) const = default;
};

// Reads the chart row by row in window coordinates. It runs no paint itself, so StateOf calls
// process() before it.
std::vector<std::uint32_t> ChartPixels(const HeadlessProgram& program) {
  sys::Rect r = Form1->Chart1->FormRect();
  std::vector<std::uint32_t> pixels;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) pixels.push_back(program.pixel(*Form1, x, y));
  return pixels;
}

// Returns copies only, so a state can still be compared after its program has been destroyed.
WindowState StateOf(HeadlessProgram& program) {
  program.process();
  WindowState state;
  for (vcl::TRadioButton* criterion : Criteria(*Form1)) {
    state.checked.push_back(criterion->Checked());
    state.tabStops.push_back(criterion->TabStop);
  }
  TForm1::ScoreRecord r = Form1->Record();
  // Score must stay last: a test reads it with record.back().
  state.record = {r.PointsParalysie, r.PointsPlatre, r.PointsChirurgie, r.PointsAlitement, r.PointsCancer,
                  r.PointsDouleur,   r.PointsOedeme, r.PointsGodet,     r.PointsVeines,    r.PointsDiagnostic,
                  r.Score};
  state.points = Points(*Form1->Series1);
  state.title = Form1->Chart1->Title.Text.Lines();
  state.chartPixels = ChartPixels(program);
  return state;
}

// Records every write to the chart title's lines, in order, and still lets the chart see it.
std::shared_ptr<std::vector<std::string>> RecordTitleWrites() {
  // Shared between the caller and the closure stored in the title, because a test's local pointer
  // is destroyed before its program is.
  auto writes = std::make_shared<std::vector<std::string>>();
  vcl::TStrings& text = Form1->Chart1->Title.Text;
  // The old handler is copied into the closure before the assignment replaces it; without the call
  // to chartSees the chart would no longer hear of title changes. Only the first line is recorded,
  // so the title must hold at least one line whenever it changes.
  text.OnChange = [writes, &text, chartSees = text.OnChange] {
    writes->push_back(text[0]);
    chartSees();
  };
  return writes;
}

// Adding 50 before dividing by 100 rounds to the nearest pixel: a height of 312 gives 1298 / 100 =
// 12, a height of 313 gives 1302 / 100 = 13.
int TitleTop() { return (Form1->Chart1->Height * 4 + 50) / 100; }  // the chart's top margin, 4 % of its height

// The title band: the chart's width, from its top down to the foot of the title's text.
vcl::TRect TitleBand(const std::string& text) {
  sys::Rect chart = Form1->Chart1->FormRect();
  return {chart.x, chart.y, chart.w, TitleTop() + testing_support::TextSize(text, kTitleFont).cy};
}

// The title as the user must see it: the text centred across the chart at its top margin, in Arial
// 19 black on the button face, nothing else in the band.
testing_support::Pixels TitleAsItShouldLook(const std::string& text) {
  vcl::TRect band = TitleBand(text);
  // Relative to the band, not the window. The division drops a half, so an odd spare pixel falls
  // to the right of the text.
  int left = (band.w - testing_support::TextSize(text, kTitleFont).cx) / 2;
  return testing_support::TextDrawnApart(band.w, band.h, vcl::clBtnFace, left, TitleTop(), text, kTitleFont);
}

}  // namespace

// ---------------------------------------------------------------- start-up

TEST(ScoreBar, StandsAtZeroUnderTheTitleProbabiliteAfterStartUp) {
  HeadlessProgram program;
  EXPECT_EQ(Form1->Record().Score, 0);
  EXPECT_EQ(Points(*Form1->Series1), (std::vector<Point>{{0.0, 0.0, "Wells", kOrange}}));
  EXPECT_EQ(Form1->Chart1->Title.Text.Lines(), std::vector<std::string>{"Probabilité"});
  EXPECT_EQ(OnScreen(program, *Form1, TitleBand("Probabilité")), TitleAsItShouldLook("Probabilité"));
}

// ---------------------------------------------------------------- Valider, for every score

struct Evaluation {
  int score;
  // The expected writes in order. The last one is what stays on screen, so the list must not be
  // empty.
  std::vector<std::string> titleWrites;
};

class Valider : public ::testing::TestWithParam<Evaluation> {};

TEST_P(Valider, SumsThePointsDrawsTheBarAndShowsOnlyTheLastTitleWrite) {
  const Evaluation& e = GetParam();
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, e.score);
  // Paints whatever checking the criteria left pending, so that the count taken below grows only
  // through Validate.
  program.process();
  auto writes = RecordTitleWrites();
  int paints = program.window(*Form1).presents;

  Validate(*Form1);
  // Since nothing is painted while the handler runs, a "Moyenne" written on the way to "Forte"
  // never reaches the screen.
  EXPECT_EQ(program.window(*Form1).presents, paints) << "the handler itself draws nothing";
  program.process();

  EXPECT_EQ(Form1->Record().Score, e.score);
  EXPECT_EQ(Points(*Form1->Series1), (std::vector<Point>{{0.0, double(e.score), "Wells", kOrange}}));
  EXPECT_EQ(*writes, e.titleWrites);
  EXPECT_EQ(Form1->Chart1->Title.Text.Lines(), std::vector<std::string>{e.titleWrites.back()});
  EXPECT_EQ(program.window(*Form1).presents, paints + 1) << "one paint after the handler";
  const std::string& shown = e.titleWrites.back();
  EXPECT_EQ(OnScreen(program, *Form1, TitleBand(shown)), TitleAsItShouldLook(shown));
}

// Scores up to 0 give "Faible", 1 and 2 give "Moyenne". From 3 on the handler writes "Moyenne"
// first and "Forte" over it, hence two entries.
const std::vector<std::string> kFaible = {"Faible"}, kMoyenne = {"Moyenne"}, kForte = {"Moyenne", "Forte"};

INSTANTIATE_TEST_SUITE_P(EveryScore, Valider,
                         ::testing::Values(Evaluation{-2, kFaible}, Evaluation{-1, kFaible}, Evaluation{0, kFaible},
                                           Evaluation{1, kMoyenne}, Evaluation{2, kMoyenne}, Evaluation{3, kForte},
                                           Evaluation{4, kForte}, Evaluation{5, kForte}, Evaluation{6, kForte},
                                           Evaluation{7, kForte}, Evaluation{8, kForte}, Evaluation{9, kForte}),
                         [](const auto& info) {
                           int s = info.param.score;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so -2 becomes "minus2".
                           return s < 0 ? "minus" + std::to_string(-s) : std::to_string(s);
                         });

TEST(Valider, CountsTheTwoSwellingCriteriaOnce) {
  HeadlessProgram program;
  Form1->RadioButton7->SetChecked(true);
  Form1->RadioButton8->SetChecked(true);
  Validate(*Form1);
  // One point although both buttons were set; counted apart they would give 2 and still the title
  // "Moyenne", so only the score tells the cases apart.
  EXPECT_EQ(Form1->Record().Score, 1);
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Moyenne");
}

TEST(Valider, WithTheAlternativeDiagnosisAndAllElseScoresSeven) {
  HeadlessProgram program;
  for (vcl::TRadioButton* criterion : Criteria(*Form1)) criterion->SetChecked(true);
  Validate(*Form1);
  // Criteria 1 to 6, 9 and 10 give 8 points, the swelling pair adds 1 and RadioButton11 takes off
  // 2: 8 + 1 - 2 = 7.
  EXPECT_EQ(Form1->Record().Score, 7);
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Forte");
}

// A handler that added to the old score would reach 8 on the second press, and one that added a
// bar would leave two points in the series.
TEST(Valider, PressedTwiceGivesTheSameScoreBarAndTitle) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, 4);
  Validate(*Form1);
  WindowState once = StateOf(program);
  Validate(*Form1);
  EXPECT_EQ(StateOf(program), once);
}

TEST(Valider, ACriterionCheckedAfterItChangesNothingUntilTheNextValider) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, 2);
  Validate(*Form1);
  WindowState evaluated = StateOf(program);

  Form1->RadioButton10->SetChecked(true);
  WindowState afterCheck = StateOf(program);
  // The fields are compared one by one because checked has changed with the new mark, so the whole
  // states cannot be equal.
  EXPECT_EQ(afterCheck.record.back(), 2) << "Score";
  EXPECT_EQ(afterCheck.points, evaluated.points);
  EXPECT_EQ(afterCheck.title, evaluated.title);
  EXPECT_EQ(afterCheck.chartPixels, evaluated.chartPixels);

  Validate(*Form1);
  EXPECT_EQ(Form1->Record().Score, 3);
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Forte");
}

// ---------------------------------------------------------------- Annuler

using SwellingCriterion = vcl::TRadioButton* TForm1::*;
// GoogleTest finds PrintTo by argument-dependent lookup, so it stands outside the unnamed
// namespace. A value other than RadioButton7 prints as "RadioButton8", so a further criterion
// would need its own branch.
void PrintTo(SwellingCriterion criterion, std::ostream* os) {
  *os << (criterion == &TForm1::RadioButton7 ? "RadioButton7" : "RadioButton8");
}

class AnnulerAfterEveryCriterion : public ::testing::TestWithParam<SwellingCriterion> {};

TEST_P(AnnulerAfterEveryCriterion, BringsBackExactlyTheStartUpState) {
  // The temporary program lives until the end of this statement, so it is gone before the next one
  // is built and Form1 is set anew.
  WindowState startUp = StateOf(*std::make_unique<HeadlessProgram>());

  HeadlessProgram program;
  testing_support::CheckEveryCriterion(*Form1, Form1->*GetParam());
  Validate(*Form1);
  // Guards the last check: if Validate had changed nothing, a Reset that did nothing would pass
  // too.
  ASSERT_NE(StateOf(program), startUp);
  Reset(*Form1);
  EXPECT_EQ(StateOf(program), startUp);
}

// Either swelling criterion may be the one left checked.
INSTANTIATE_TEST_SUITE_P(SwellingLeftChecked, AnnulerAfterEveryCriterion,
                         ::testing::Values(&TForm1::RadioButton7, &TForm1::RadioButton8),
                         [](const auto& info) { return info.index == 0 ? "RadioButton7" : "RadioButton8"; });

TEST(Annuler, RunsNoCriterionHandlerAndWritesTheTitleOnce) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, -1);
  Form1->RadioButton8->SetChecked(true);
  Validate(*Form1);
  program.process();
  auto handlerRuns = std::make_shared<int>(0);
  // Wrapped only after Validate and the paint, so the count covers Reset alone. The wrapper still
  // calls the original handler, so a criterion behaves as before if its handler does run.
  for (vcl::TRadioButton* criterion : Criteria(*Form1))
    criterion->OnClick = [handlerRuns, handler = criterion->OnClick](vcl::TObject* sender) {
      ++*handlerRuns;
      handler(sender);
    };
  auto writes = RecordTitleWrites();
  int paints = program.window(*Form1).presents;

  Reset(*Form1);
  program.process();
  EXPECT_EQ(*handlerRuns, 0);
  EXPECT_EQ(*writes, std::vector<std::string>{"Probabilité"});
  EXPECT_EQ(program.window(*Form1).presents, paints + 1);
}

TEST(Annuler, TwiceInARowLeavesTheStateOfTheFirst) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, 5);
  Validate(*Form1);
  Reset(*Form1);
  WindowState once = StateOf(program);
  Reset(*Form1);
  EXPECT_EQ(StateOf(program), once);
}

// The score is 0 both after a reset and after evaluating no criteria; only the title,
// "Probabilité" or "Faible", tells the two apart.
TEST(Annuler, ThenValiderGivesZeroAndFaible) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, 3);
  Validate(*Form1);
  Reset(*Form1);
  Validate(*Form1);
  EXPECT_EQ(Form1->Record().Score, 0);
  EXPECT_EQ(Points(*Form1->Series1), (std::vector<Point>{{0.0, 0.0, "Wells", kOrange}}));
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Faible");
}

TEST(Annuler, ClearsCriteriaCheckedSinceTheLastValider) {
  HeadlessProgram program;
  CheckCriteriaFor(*Form1, 1);
  Validate(*Form1);
  // These two are checked after the evaluation, so the record knows nothing of them. Left checked,
  // they would make the next score 1 - 2 = -1 instead of 0.
  Form1->RadioButton5->SetChecked(true);
  Form1->RadioButton11->SetChecked(true);
  Reset(*Form1);
  Validate(*Form1);
  EXPECT_EQ(Form1->Record().Score, 0);
}

TEST(Annuler, LetsEveryCriterionScoreAgain) {
  HeadlessProgram program;
  // Keyed by the buttons' addresses, so it can be built only once the program exists.
  // RadioButton11 is the one criterion that takes points off.
  const std::map<vcl::TRadioButton*, int> points = {
      {Form1->RadioButton1, 1}, {Form1->RadioButton2, 1}, {Form1->RadioButton3, 1}, {Form1->RadioButton4, 1},
      {Form1->RadioButton5, 1}, {Form1->RadioButton6, 1}, {Form1->RadioButton7, 1}, {Form1->RadioButton8, 1},
      {Form1->RadioButton9, 1}, {Form1->RadioButton10, 1}, {Form1->RadioButton11, -2}};
  for (vcl::TRadioButton* criterion : Criteria(*Form1)) {
    // Only one swelling criterion can be left checked, so RadioButton8 is chosen in its own round.
    // That way the criterion under test has been checked and reset before it is checked again
    // alone.
    testing_support::CheckEveryCriterion(*Form1, criterion == Form1->RadioButton8 ? Form1->RadioButton8
                                                                                  : Form1->RadioButton7);
    Validate(*Form1);
    Reset(*Form1);
    criterion->SetChecked(true);
    Validate(*Form1);
    EXPECT_EQ(Form1->Record().Score, points.at(criterion)) << criterion->Name;
    // Clears the single criterion so that the next round starts from an empty form.
    Reset(*Form1);
  }
}

// ---------------------------------------------------------------- the series, whatever the order

TEST(ScoreBar, IsOnePointAtXZeroAfterAnySequenceOfValiderAndAnnuler) {
  HeadlessProgram program;
  // V evaluates and A resets. The expected scores run 2, 4, 0, 2, 0, 0, 2, 4, 0, 2, which covers
  // repeated evaluations, repeated resets and changes between them.
  const char* steps = "VVAVAAVVAV";
  int score = 0;
  for (const char* step = steps; *step; ++step) {
    if (*step == 'V') {
      // The sequence gets no higher than 4; the limit matters only if more V steps in a row are
      // added.
      score = std::min(score + 2, testing_support::kHighestScore);
      CheckCriteriaFor(*Form1, score);
      Validate(*Form1);
    } else {
      Reset(*Form1);
      score = 0;
    }
    // Stops the test unless there is exactly one point, since the lines below read index 0. The
    // step number in the message counts from 0.
    ASSERT_EQ(Form1->Series1->Count(), 1) << "after step " << (step - steps);
    EXPECT_EQ(Form1->Series1->XValues[0], 0.0) << "after step " << (step - steps);
    EXPECT_EQ(Form1->Series1->YValues[0], double(score)) << "after step " << (step - steps);
  }
}

// ---------------------------------------------------------------- through the buttons

TEST(Buttons, ValiderAndAnnulerClickedRunTheirHandlersAndAnnulerKeepsTheFocus) {
  HeadlessProgram program;
  program.click(*Form1->RadioButton1);
  program.click(*Form1->RadioButton3);
  program.click(*Form1->RadioButton4);
  // XiButton5 evaluates and XiButton2 resets. The clicks go through the window's input, unlike
  // Validate and Reset in the other tests.
  program.click(*Form1->XiButton5);
  EXPECT_EQ(Form1->Record().Score, 3);
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Forte");

  program.click(*Form1->XiButton2);
  EXPECT_EQ(Form1->Record().Score, 0);
  EXPECT_EQ(Form1->Chart1->Title.Text[0], "Probabilité");
  EXPECT_FALSE(Form1->RadioButton1->Checked());
  // Clearing the criteria must not move the focus off the button just clicked.
  EXPECT_EQ(Form1->ActiveControl(), Form1->XiButton2);
}
