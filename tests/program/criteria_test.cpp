// The eleven criteria of the main window: what checks them, what their handlers store, how the
// keyboard moves among them, and how they look.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/vcl/graphics.h"
#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;
using vcl::TRadioButton;
using Record = TForm1::ScoreRecord;
using sys::Key;

namespace {

// Ties a button to the record field its handler writes and to the value it puts there. The pointer
// to member lets one test body read a different field for each criterion.
struct Criterion {
  const char* button;
  const char* caption;
  std::int32_t Record::*field;
  int points;
};

// RadioButton7 and RadioButton8 share one field, so eleven criteria fill ten fields. RadioButton11
// is the one that takes points away.
const Criterion kCriteria[] = {
    {"RadioButton1", "paralysie d' un membre inférieur", &Record::PointsParalysie, 1},
    {"RadioButton2", "immobilisation plâtrée d' un membre inférieur", &Record::PointsPlatre, 1},
    {"RadioButton3", "chirurgie majeure de moins de  4 semaines", &Record::PointsChirurgie, 1},
    {"RadioButton4", "alitement récent de plus de 3 jours", &Record::PointsAlitement, 1},
    {"RadioButton5", "cancer évolutif connu", &Record::PointsCancer, 1},
    {"RadioButton6", "douleur le long du trajet veineux profond", &Record::PointsDouleur, 1},
    {"RadioButton7", "oedème du mollet avec différence de plus de 3 cm", &Record::PointsOedeme, 1},
    {"RadioButton8", "oedème généralisé du membre inférieur", &Record::PointsOedeme, 1},
    {"RadioButton9", "oedème prenant le godet", &Record::PointsGodet, 1},
    {"RadioButton10", "dilatation des veines superficielles", &Record::PointsVeines, 1},
    {"RadioButton11", "diagnostic alternatif au moins aussi probable ", &Record::PointsDiagnostic, -2},
};

void PrintTo(const Criterion& c, std::ostream* os) { *os << c.button; }

// Each points field once, without Score. PointsSum() relies on this list to notice a handler that
// writes to the wrong field, so a new points field has to be added here.
constexpr std::int32_t Record::*kPointsFields[] = {
    &Record::PointsParalysie, &Record::PointsPlatre, &Record::PointsChirurgie, &Record::PointsAlitement,
    &Record::PointsCancer,    &Record::PointsDouleur, &Record::PointsOedeme,   &Record::PointsGodet,
    &Record::PointsVeines,    &Record::PointsDiagnostic};

// The keyboard order of the criteria: panel by panel, group boxes by their tab order.
const std::vector<std::string> kTabOrder = {"RadioButton1", "RadioButton3",  "RadioButton4", "RadioButton5",
                                            "RadioButton2", "RadioButton10", "RadioButton6", "RadioButton7",
                                            "RadioButton8", "RadioButton9",  "RadioButton11"};

// Adds the fields up here in the test, so the tests can check the points without having the
// program evaluate the score.
int PointsSum(const Record& r) {
  int sum = 0;
  for (auto field : kPointsFields) sum += r.*field;
  return sum;
}

// Starts the program afresh for each test and reaches the buttons by name. The helpers go through
// the program's mouse and keyboard input, so a test sees what a user's action would cause.
class Criteria : public ::testing::Test {
 protected:
  TRadioButton& button(const std::string& name) const {
    auto* found = dynamic_cast<TRadioButton*>(form.FindComponent(name));
    // The function returns a reference, so it cannot report a missing button with ASSERT, which
    // needs a void function. The exception makes the running test fail with the name in its
    // message.
    if (!found) throw std::runtime_error("no radio button " + name);
    return *found;
  }
  // Counts the runs of a button's handler, which still runs.
  std::shared_ptr<int> countHandlerRuns(TRadioButton& b) const {
    // The count is shared because the wrapper stays in the button after this helper has returned.
    auto runs = std::make_shared<int>(0);
    // The old handler is copied first and then called from the new one, so the points are still
    // stored. The button must already have a handler, and runs before this call are not counted.
    vcl::TNotifyEvent handler = b.OnClick;
    b.OnClick = [runs, handler](vcl::TObject* sender) {
      ++*runs;
      handler(sender);
    };
    return runs;
  }
  void click(const std::string& name) { program.click(button(name)); }
  // In the order of kCriteria, whatever the order of the clicks.
  std::vector<TRadioButton*> checkedButtons() const {
    std::vector<TRadioButton*> checked;
    for (const Criterion& c : kCriteria)
      if (button(c.button).Checked()) checked.push_back(&button(c.button));
    return checked;
  }
  std::string focusedName() const { return form.ActiveControl() ? form.ActiveControl()->Name : ""; }
  // The criteria the focus visits in one round of Tab (or Shift+Tab), starting after the focused one.
  std::vector<std::string> criteriaVisitedByTab(bool backwards) {
    std::vector<std::string> visited;
    // Forty presses are meant to pass more than one full round, other controls included, so that a
    // whole round can be cut out from any starting criterion. The callers assert that enough
    // entries follow.
    for (int i = 0; i < 40; ++i) {
      program.key(Key::Tab, {.shift = backwards});
      if (dynamic_cast<TRadioButton*>(form.ActiveControl())) visited.push_back(focusedName());
    }
    return visited;
  }
  // The form's pixels that differ between two moments, among those of `area`.
  std::vector<std::pair<int, int>> changedPixels(sys::Rect area, const std::function<void()>& between) {
    // Takes the area row by row, runs `between`, then reads the area again in the same order, so
    // one iterator over the old values keeps step with the coordinates.
    std::vector<std::uint32_t> before;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) before.push_back(program.pixel(form, x, y));
    between();
    std::vector<std::pair<int, int>> changed;
    auto was = before.begin();
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x)
        if (program.pixel(form, x, y) != *was++) changed.push_back({x, y});
    return changed;
  }
  // The circle is 13 pixels across, at the button's left edge and centred in its height. For
  // RadioButton1 at (22, 109) and 18 high, that is x = 28 and y = 109 + 2 + 6 = 117.
  std::pair<int, int> circleCentre(const TRadioButton& b) const {
    sys::Rect r = b.FormRect();
    return {r.x + 6, r.y + (r.h - 13) / 2 + 6};
  }

  // Has to be declared before `form`, which is initialised from it: members are set up in the
  // order of their declaration.
  HeadlessProgram program;
  TForm1& form = program.form();
};

// ---------------------------------------------------------------- one criterion

class EachCriterion : public Criteria, public ::testing::WithParamInterface<Criterion> {};

TEST_P(EachCriterion, HasItsCaptionAndStartsUncheckedWithoutPoints) {
  const Criterion& c = GetParam();
  TRadioButton& b = button(c.button);
  EXPECT_EQ(b.Caption, c.caption);
  EXPECT_FALSE(b.Checked());
  // An unchecked criterion is no tab stop; being checked is what makes it one.
  EXPECT_FALSE(b.TabStop);
  EXPECT_EQ(form.Record().*c.field, 0);
}

TEST_P(EachCriterion, AClickChecksItAndStoresItsPointsAlone) {
  const Criterion& c = GetParam();
  TRadioButton& b = button(c.button);
  // The wrapper goes in before the click, so a count of 1 also shows that the handler did not run
  // twice.
  auto runs = countHandlerRuns(b);
  click(c.button);
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(b.TabStop);
  EXPECT_EQ(*runs, 1);
  Record r = form.Record();
  EXPECT_EQ(r.*c.field, c.points);
  // The field holds the expected value and the sum over all the fields equals it too, so the rest
  // add up to nothing.
  EXPECT_EQ(PointsSum(r), c.points) << "another points field changed";
  EXPECT_EQ(r.Score, 0) << "checking a criterion does not evaluate the score";
  EXPECT_EQ(checkedButtons(), std::vector<TRadioButton*>{&b});
}

TEST_P(EachCriterion, ClickedAgainChangesNothingAndRunsNoHandler) {
  const Criterion& c = GetParam();
  TRadioButton& b = button(c.button);
  click(c.button);
  // Counting starts after the first click, so 0 means that neither the second click nor Space ran
  // the handler. Space reaches this button because the click gave it the focus.
  auto runs = countHandlerRuns(b);
  click(c.button);
  program.key(Key::Space);
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(b.TabStop);
  EXPECT_EQ(*runs, 0);
  EXPECT_EQ(form.Record().*c.field, c.points);
}

TEST_P(EachCriterion, ADoubleClickChecksItAndRunsItsHandlerOnce) {
  const Criterion& c = GetParam();
  TRadioButton& b = button(c.button);
  // The first click checks the button and runs the handler. The second finds it checked already,
  // so it adds a double-click event but no second run.
  auto runs = countHandlerRuns(b);
  int doubleClicks = 0;
  b.OnDblClick = [&](vcl::TObject*) { ++doubleClicks; };
  auto [x, y] = HeadlessProgram::centre(b);
  program.doubleClick(form, x, y);
  EXPECT_TRUE(b.Checked());
  EXPECT_EQ(*runs, 1);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(form.Record().*c.field, c.points);
}

// The caption's line is taller than most criteria: the frame must still close within what shows.
TEST_P(EachCriterion, ItsFocusFrameIsClosedInsideWhatShowsOfTheButton) {
  TRadioButton& b = button(GetParam().button);
  // The part of the button that its parent leaves visible; a button taller than its group box is
  // cut off.
  sys::Rect shown = b.FormRect().intersected(b.Parent()->FormRect());
  click(GetParam().button);
  ASSERT_TRUE(b.Focused());
  // Moving the focus away takes the frame off, while the button stays checked and keeps its mark.
  // The pixels that change are therefore those of the frame. The margin of 3 pixels would catch a
  // frame drawn outside the button.
  auto frame = changedPixels({shown.x - 3, shown.y - 3, shown.w + 6, shown.h + 6}, [&] {
    form.XiButton5->SetFocus();
    program.process();
  });
  ASSERT_FALSE(frame.empty()) << "no focus mark";
  // Grows a one-pixel box over all the changed pixels to get the frame's outline. If cutting it to
  // `shown` leaves it as it was, it lies wholly inside.
  sys::Rect box{frame[0].first, frame[0].second, 1, 1};
  for (auto [x, y] : frame) box = box.united({x, y, 1, 1});
  EXPECT_EQ(box.intersected(shown), box) << "the frame passes the button's visible bounds";
  // A dotted edge changes every other pixel; glyphs it crosses may hide a few more.
  auto onEdge = [&](auto lies) { return std::count_if(frame.begin(), frame.end(), lies); };
  // The last column and row belong to the box, hence the - 1.
  auto [left, top, right, bottom] = std::tuple{box.x, box.y, box.x + box.w - 1, box.y + box.h - 1};
  // At least a third of the edge must have changed. An edge 120 pixels long has about 60 dots and
  // needs 40, which leaves room for dots lost in glyphs. A side that is cut off would have next to
  // none.
  EXPECT_GE(onEdge([&](auto p) { return p.second == top; }) * 3, box.w) << "top edge";
  EXPECT_GE(onEdge([&](auto p) { return p.second == bottom; }) * 3, box.w) << "bottom edge";
  EXPECT_GE(onEdge([&](auto p) { return p.first == left; }) * 3, box.h) << "left edge";
  EXPECT_GE(onEdge([&](auto p) { return p.first == right; }) * 3, box.h) << "right edge";
}

INSTANTIATE_TEST_SUITE_P(Criteria, EachCriterion, ::testing::ValuesIn(kCriteria),
                         [](const auto& info) { return std::string(info.param.button); });

// ---------------------------------------------------------------- the swelling pair

TEST_F(Criteria, TheTwoSwellingCriteriaExcludeEachOtherAndCountOnePoint) {
  TRadioButton &seven = button("RadioButton7"), &eight = button("RadioButton8");
  // Both are counted from the start: the click on the second button unchecks the first, and that
  // must not run the first one's handler again.
  auto sevenRuns = countHandlerRuns(seven), eightRuns = countHandlerRuns(eight);
  click("RadioButton7");
  click("RadioButton8");
  EXPECT_FALSE(seven.Checked());
  EXPECT_FALSE(seven.TabStop);
  EXPECT_TRUE(eight.Checked());
  EXPECT_EQ(*sevenRuns, 1);
  EXPECT_EQ(*eightRuns, 1);
  // Both handlers write the same field, and after the two clicks it must hold 1, not 2.
  EXPECT_EQ(form.Record().PointsOedeme, 1);
  EXPECT_EQ(PointsSum(form.Record()), 1);
}

TEST_F(Criteria, TheHandlerFindsTheOtherSwellingCriterionAlreadyUnchecked) {
  TRadioButton &seven = button("RadioButton7"), &eight = button("RadioButton8");
  click("RadioButton7");
  // Starts as true, so the test also fails if the wrapped handler does not run at all.
  bool sevenCheckedDuringHandler = true;
  vcl::TNotifyEvent handler = eight.OnClick;
  eight.OnClick = [&](vcl::TObject* s) {
    // Read before the real handler is called, so the handler cannot be what unchecked the other
    // button.
    sevenCheckedDuringHandler = seven.Checked();
    handler(s);
  };
  click("RadioButton8");
  EXPECT_FALSE(sevenCheckedDuringHandler);
}

TEST_F(Criteria, ArrowsBetweenTheSwellingCriteriaCheckTheOtherAndRunItsHandler) {
  TRadioButton &seven = button("RadioButton7"), &eight = button("RadioButton8");
  click("RadioButton7");
  // Counting begins after the click, so only the arrow keys count. The five steps land on 8, 7, 8,
  // 7, 8, which gives three runs for RadioButton8 and two for RadioButton7.
  auto sevenRuns = countHandlerRuns(seven), eightRuns = countHandlerRuns(eight);
  const struct {
    Key key;
    const char* lands;
  } steps[] = {{Key::Down, "RadioButton8"}, {Key::Up, "RadioButton7"},
               {Key::Right, "RadioButton8"}, {Key::Right, "RadioButton7"},  // wraps around
               {Key::Left, "RadioButton8"}};
  for (const auto& step : steps) {
    program.key(step.key);
    EXPECT_EQ(focusedName(), step.lands);
    EXPECT_TRUE(button(step.lands).Checked());
    // Exactly one of the pair is checked after each key.
    EXPECT_NE(seven.Checked(), eight.Checked());
    EXPECT_EQ(form.Record().PointsOedeme, 1);
  }
  EXPECT_EQ(*sevenRuns, 2);
  EXPECT_EQ(*eightRuns, 3);
}

TEST_F(Criteria, ArrowsOnALoneCriterionKeepTheFocusAndChangeNothing) {
  click("RadioButton3");
  // The criterion has no other button to move to in its group, so no arrow may carry the focus or
  // the check into a neighbouring box.
  for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) program.key(key);
  EXPECT_EQ(focusedName(), "RadioButton3");
  EXPECT_EQ(checkedButtons(), std::vector<TRadioButton*>{&button("RadioButton3")});
  EXPECT_EQ(PointsSum(form.Record()), 1);
}

// ---------------------------------------------------------------- mouse paths

TEST_F(Criteria, PressInsideReleaseOutsideFocusesWithoutCheckingThenSpaceChecks) {
  TRadioButton& b = button("RadioButton4");
  auto runs = countHandlerRuns(b);
  auto [x, y] = HeadlessProgram::centre(b);
  auto [elsewhereX, elsewhereY] = HeadlessProgram::centre(button("RadioButton5"));
  // Press and release are sent apart, so the focus can be checked while the button is still down.
  program.press(form, x, y);
  EXPECT_EQ(focusedName(), "RadioButton4") << "the press moves the focus";
  // Released over another criterion: neither the pressed button nor the one under the pointer may
  // be checked.
  program.release(form, elsewhereX, elsewhereY);
  EXPECT_FALSE(b.Checked());
  EXPECT_TRUE(checkedButtons().empty());
  EXPECT_EQ(*runs, 0);
  EXPECT_EQ(form.Record().PointsAlitement, 0);

  // Works only because the press left the focus on this button.
  program.key(Key::Space);
  EXPECT_TRUE(b.Checked());
  EXPECT_EQ(*runs, 1);
  EXPECT_EQ(form.Record().PointsAlitement, 1);
}

TEST_F(Criteria, ARightClickChecksNothing) {
  program.click(button("RadioButton1"), sys::MouseButton::Right);
  EXPECT_TRUE(checkedButtons().empty());
}

TEST_F(Criteria, ClicksInGroupBoxesOutsideTheirButtonsDoNothing) {
  // The empty boxes, and the free right end of a box beyond its button.
  std::vector<std::pair<int, int>> points = {HeadlessProgram::centre(*form.FlatGroupBox9),
                                             HeadlessProgram::centre(*form.FlatGroupBox2)};
  sys::Rect box = form.FlatGroupBox1->FormRect();
  points.push_back({box.x + box.w - 4, box.y + box.h / 2});
  for (auto [x, y] : points) program.click(form, x, y);
  EXPECT_TRUE(checkedButtons().empty());
  EXPECT_EQ(PointsSum(form.Record()), 0);
  EXPECT_EQ(dynamic_cast<TRadioButton*>(form.ActiveControl()), nullptr);
}

// ---------------------------------------------------------------- setting Checked from code

TEST_F(Criteria, SettingCheckedRunsTheHandlerOnlyFromFalseToTrue) {
  TRadioButton& b = button("RadioButton11");
  // Of the three calls below only the first changes false to true. Setting true again and setting
  // false both leave the count at 1.
  auto runs = countHandlerRuns(b);
  b.SetChecked(true);
  EXPECT_EQ(*runs, 1);
  EXPECT_EQ(form.Record().PointsDiagnostic, -2);
  b.SetChecked(true);
  b.SetChecked(false);
  EXPECT_EQ(*runs, 1);
  EXPECT_FALSE(b.TabStop);
  // So the record can hold points for a criterion that is no longer checked.
  EXPECT_EQ(form.Record().PointsDiagnostic, -2) << "points are never taken back by the handler";
}

// ---------------------------------------------------------------- the keyboard

TEST_F(Criteria, TabVisitsOnlyCheckedCriteriaInTheirKeyboardOrder) {
  // Clicked in an order unlike that of the keyboard, so a Tab order that followed the clicks would
  // fail.
  for (const char* name : {"RadioButton2", "RadioButton9", "RadioButton7", "RadioButton11", "RadioButton1",
                           "RadioButton6", "RadioButton10", "RadioButton3", "RadioButton4", "RadioButton5"})
    click(name);
  std::vector<std::string> expected = kTabOrder;
  std::erase(expected, "RadioButton8");  // unchecked: no tab stop

  std::vector<std::string> visited = criteriaVisitedByTab(false);
  ASSERT_FALSE(std::count(visited.begin(), visited.end(), "RadioButton8"));
  // The round may start anywhere, depending on where the focus was. The comparison therefore
  // starts at the first RadioButton1 and needs ten criteria from there.
  auto from = std::find(visited.begin(), visited.end(), "RadioButton1");
  ASSERT_GE(visited.end() - from, std::ptrdiff_t(expected.size()));
  EXPECT_EQ(std::vector<std::string>(from, from + std::ptrdiff_t(expected.size())), expected);

  std::vector<std::string> back = criteriaVisitedByTab(true);
  // Shift+Tab has to give the same ten backwards, starting from RadioButton11, the last in
  // keyboard order.
  std::reverse(expected.begin(), expected.end());
  from = std::find(back.begin(), back.end(), "RadioButton11");
  ASSERT_GE(back.end() - from, std::ptrdiff_t(expected.size()));
  EXPECT_EQ(std::vector<std::string>(from, from + std::ptrdiff_t(expected.size())), expected);
  EXPECT_EQ(checkedButtons().size(), 10u) << "Tab changes no check";
}

TEST_F(Criteria, WithNothingCheckedTheKeyboardReachesNoCriterion) {
  // Both lists are empty because no unchecked criterion is a tab stop, so the first check has to
  // come from a click or from code.
  EXPECT_TRUE(criteriaVisitedByTab(false).empty());
  EXPECT_TRUE(criteriaVisitedByTab(true).empty());
  EXPECT_TRUE(checkedButtons().empty());
}

// ---------------------------------------------------------------- sums

TEST_F(Criteria, AllLoneCriteriaButTheAlternativeAndOneSwellingGiveNine) {
  // Ten clicks but nine points: eight lone criteria give one each, and the swelling pair gives one
  // between them although both are clicked.
  for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                           "RadioButton6", "RadioButton8", "RadioButton7", "RadioButton9", "RadioButton10"})
    click(name);
  EXPECT_EQ(PointsSum(form.Record()), 9);
}

TEST_F(Criteria, TheAlternativeDiagnosisAloneGivesMinusTwo) {
  click("RadioButton11");
  EXPECT_EQ(PointsSum(form.Record()), -2);
}

// ---------------------------------------------------------------- layout and look

TEST_F(Criteria, ButtonsLieInsideThePanelsSunkenEdge) {
  // Panel2 at (8, 104), its edge 2 pixels, FlatGroupBox1 at (4, 0), RadioButton1 at (8, 3).
  EXPECT_EQ(button("RadioButton1").FormRect(), (sys::Rect{22, 109, 273, 18}));
  // The edge has two rings. The panel's corner shows the outer one, a pixel further in the inner
  // one, and the lower right corner at (408, 239) the light side. The panel is thus 401 by 136
  // pixels.
  EXPECT_EQ(program.pixel(form, 8, 104), vcl::ToPixel(vcl::clBtnShadow));
  EXPECT_EQ(program.pixel(form, 9, 105), vcl::ToPixel(vcl::cl3DDkShadow));
  EXPECT_EQ(program.pixel(form, 8 + 400, 104 + 135), vcl::ToPixel(vcl::clBtnHighlight));
}

TEST_F(Criteria, GroupBoxesShowNothingOnThePanel) {
  sys::Rect box = form.FlatGroupBox9->FormRect();
  // The upper corners and the middle would show a border or a fill of its own; all three must have
  // the panel's colour.
  for (auto [x, y] : {std::pair{box.x, box.y}, {box.x + box.w / 2, box.y + box.h / 2}, {box.x + box.w - 1, box.y}})
    EXPECT_EQ(program.pixel(form, x, y), vcl::ToPixel(vcl::clBtnFace));
}

TEST_F(Criteria, ACheckedCriterionShowsItsMarkAndAnUncheckedOneDoesNot) {
  // The centre is white while the circle is empty, so any other colour there means the mark is
  // drawn.
  auto [x, y] = circleCentre(button("RadioButton5"));
  auto [ox, oy] = circleCentre(button("RadioButton6"));
  const std::uint32_t white = 0xFFFFFF;
  EXPECT_EQ(program.pixel(form, x, y), white);
  click("RadioButton5");
  EXPECT_NE(program.pixel(form, x, y), white);
  EXPECT_EQ(program.pixel(form, ox, oy), white);
}

TEST_F(Criteria, TheOtherSwellingCriterionLosesItsMark) {
  auto [x, y] = circleCentre(button("RadioButton7"));
  click("RadioButton7");
  // Kept from before the second click, to show that the mark was really there before it
  // disappeared.
  std::uint32_t marked = program.pixel(form, x, y);
  click("RadioButton8");
  EXPECT_NE(marked, 0xFFFFFFu);
  EXPECT_EQ(program.pixel(form, x, y), 0xFFFFFFu);
}

TEST_F(Criteria, TheTopRowOfRadioButton9IsClippedByItsGroupBox) {
  TRadioButton& nine = button("RadioButton9");
  nine.Color = vcl::clLime;  // make the button's own background tell
  // Keeps the button from taking its parent's colour in place of the lime.
  nine.ParentColor = false;
  nine.Invalidate();
  program.process();
  sys::Rect r = nine.FormRect();
  // Near the button's right end, where no letter can hide the background.
  int x = r.x + r.w - 3;  // right of the caption
  // The button starts one row above its group box, so row r.y is cut off and r.y + 1 is the first
  // that shows. Painting and clicking must agree on this limit.
  EXPECT_EQ(r.y, form.FlatGroupBox13->FormRect().y - 1);
  EXPECT_EQ(program.pixel(form, x, r.y), vcl::ToPixel(vcl::clBtnFace));
  EXPECT_EQ(program.pixel(form, x, r.y + 1), vcl::ToPixel(vcl::clLime));
  program.click(form, x, r.y);
  EXPECT_FALSE(nine.Checked()) << "the clipped row takes no click";
  program.click(form, x, r.y + 1);
  EXPECT_TRUE(nine.Checked());
}

}  // namespace

TEST(CriteriaClicks, AQuickClickOnANeighbourIsAClickNotADoubleClick) {
  testing_support::HeadlessProgram program;
  auto [x1, y1] = testing_support::HeadlessProgram::centre(*Form1->RadioButton1);
  auto [x3, y3] = testing_support::HeadlessProgram::centre(*Form1->RadioButton3);
  // Gives the window a first click, so the next press can be taken for the second half of a double
  // click.
  program.click(*Form1, x1, y1);
  // The window system reports the second press as the second of a double click.
  program.press(*Form1, x3, y3, sys::MouseButton::Left, 2);
  program.release(*Form1, x3, y3);
  // The press was counted as the second, but it is the first on RadioButton3, which has to be
  // checked by it like any other click and store its point.
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_EQ(Form1->Record().PointsChirurgie, 1);
}
