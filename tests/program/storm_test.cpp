// Ten thousand seeded random mouse and keyboard events on the real program. After each one the
// score record agrees with the criteria, the chart shows one bar and one of the four titles, the
// score is within its bounds, and the program still runs. The quit question is always answered
// No, and the About window is closed whenever it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/dialogs.h"
#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;
using Record = TForm1::ScoreRecord;
using Kind = sys::Event::Kind;
using sys::Key;
using sys::MouseButton;

namespace {

constexpr std::uint32_t kSeed = 20240917;
constexpr int kEvents = 10000;

// The engine's output is the same everywhere; the standard distributions are not, so none is used.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int below(int n) { return int(engine_() % std::uint32_t(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::mt19937 engine_;
};

struct Criterion {
  vcl::TRadioButton* TForm1::*button;
  std::int32_t Record::*points;
};

// Every criterion with a points field of its own; the two swelling criteria share PointsOedeme.
const Criterion kOwnPoints[] = {
    {&TForm1::RadioButton1, &Record::PointsParalysie}, {&TForm1::RadioButton2, &Record::PointsPlatre},
    {&TForm1::RadioButton3, &Record::PointsChirurgie}, {&TForm1::RadioButton4, &Record::PointsAlitement},
    {&TForm1::RadioButton5, &Record::PointsCancer},    {&TForm1::RadioButton6, &Record::PointsDouleur},
    {&TForm1::RadioButton9, &Record::PointsGodet},     {&TForm1::RadioButton10, &Record::PointsVeines},
    {&TForm1::RadioButton11, &Record::PointsDiagnostic}};

// The first broken invariant, or nothing.
std::string BrokenInvariant(const HeadlessProgram& program) {
  if (program.application->Terminated() || !Form1 || !Form1->Visible) return "the program is no longer running";
  const TForm1& form = program.form();
  Record record = form.Record();
  for (const Criterion& c : kOwnPoints)
    if ((record.*c.points != 0) != (form.*c.button)->Checked())
      return (form.*c.button)->Name + " is " + ((form.*c.button)->Checked() ? "" : "un") + "checked but its points are " +
             std::to_string(record.*c.points);
  int swellings = int(form.RadioButton7->Checked()) + int(form.RadioButton8->Checked());
  if (record.PointsOedeme != (swellings == 1 ? 1 : 0))
    return std::to_string(swellings) + " swelling criteria checked but PointsOedeme is " + std::to_string(record.PointsOedeme);
  if (record.Score < -2 || record.Score > 9) return "Score is " + std::to_string(record.Score);
  if (form.Series1->Count() != 1) return "Series1 holds " + std::to_string(form.Series1->Count()) + " points";
  if (form.Series1->XValues[0] != 0) return "the bar's X is " + std::to_string(form.Series1->XValues[0]);
  const vcl::TStrings& title = form.Chart1->Title.Text;
  if (title.Count() < 1) return "the chart has no title";
  for (const char* known : {"Probabilité", "Faible", "Moyenne", "Forte"})
    if (title[0] == known) return "";
  return "the chart's title is \"" + title[0] + "\"";
}

// Random input on the main window: moves, presses, releases, double clicks, and the keys the
// program and its platform react to. Half the pointer's targets are controls, so that the
// commands and criteria are hit often.
class Storm {
 public:
  Storm(HeadlessProgram& program, std::uint32_t seed) : program_(program), dice_(seed) {
    const TForm1& form = program.form();
    targets_ = {form.XiButton5, form.XiButton2, form.XiButton4, form.XiButton3, form.Chart1};
    for (const Criterion& c : kOwnPoints) targets_.push_back(form.*c.button);
    targets_.push_back(form.RadioButton7);
    targets_.push_back(form.RadioButton8);
  }

  // Sends one random input and processes it to its end; says what it was.
  std::string next() {
    if (dice_.chance(10)) program_.system.advance(std::uint64_t(dice_.between(1, 200)));
    int roll = dice_.below(100);
    if (roll < 30) return move();
    if (roll < 45) return press();
    if (roll < 60) return release();
    if (roll < 65) return doubleClick();
    return key();
  }

 private:
  void pick() {
    if (dice_.chance(50)) {
      auto [x, y] = HeadlessProgram::centre(*targets_[std::size_t(dice_.below(int(targets_.size())))]);
      x_ = x + dice_.between(-10, 10);
      y_ = y + dice_.between(-6, 6);
    } else {
      x_ = dice_.between(-10, program_.form().ClientWidth() + 10);
      y_ = dice_.between(-10, program_.form().ClientHeight() + 10);
    }
  }

  std::string at() const { return " at " + std::to_string(x_) + "," + std::to_string(y_); }

  void send(Kind kind, MouseButton button = MouseButton::Left, int clicks = 1) {
    program_.queue(program_.mouseEvent(program_.form(), kind, x_, y_, button, clicks));
    program_.process();
  }

  std::string move() {
    pick();
    send(Kind::MouseMove);
    return "move" + at();
  }

  MouseButton anyButton() {
    int roll = dice_.below(10);
    return roll < 7 ? MouseButton::Left : roll < 9 ? MouseButton::Right : MouseButton::Middle;
  }

  bool& isDown(MouseButton button) { return down_[int(button)]; }

  std::string press() {
    MouseButton button = anyButton();
    if (isDown(button)) return release(button);
    if (dice_.chance(50)) pick();
    send(Kind::MouseMove);
    isDown(button) = true;
    send(Kind::MouseDown, button);
    return "press of button " + std::to_string(int(button)) + at();
  }

  std::string release() { return release(anyButton()); }

  std::string release(MouseButton button) {
    if (!isDown(button)) return press();
    if (dice_.chance(30)) pick();
    send(Kind::MouseMove);
    isDown(button) = false;
    send(Kind::MouseUp, button);
    return "release of button " + std::to_string(int(button)) + at();
  }

  std::string doubleClick() {
    if (isDown(MouseButton::Left)) return release(MouseButton::Left);
    pick();
    send(Kind::MouseMove);
    send(Kind::MouseDown);
    send(Kind::MouseUp);
    send(Kind::MouseDown, MouseButton::Left, 2);
    send(Kind::MouseUp);
    return "double click" + at();
  }

  std::string key() {
    struct Choice {
      Key key;
      sys::Modifiers mods;
      const char* name;
    };
    static const Choice kKeys[] = {
        {Key::Tab, {}, "Tab"},       {Key::Tab, {.shift = true}, "Shift+Tab"}, {Key::Left, {}, "Left"},
        {Key::Right, {}, "Right"},   {Key::Up, {}, "Up"},                      {Key::Down, {}, "Down"},
        {Key::Space, {}, "Space"},   {Key::Enter, {}, "Enter"},                {Key::Escape, {}, "Escape"},
        {Key::F10, {.shift = true}, "Shift+F10"}, {Key::F1, {}, "F1"}};
    const Choice& choice = kKeys[dice_.below(int(std::size(kKeys)))];
    program_.key(choice.key, choice.mods);
    return std::string("key ") + choice.name;
  }

  HeadlessProgram& program_;
  Dice dice_;
  std::vector<const vcl::TControl*> targets_;
  int x_ = 0, y_ = 0;
  bool down_[3] = {};
};

// Answers whatever a nested loop waits for once the storm's input has run dry there: No to the
// quit question, OK to an error box (its text kept: none may show), a context-menu request to the
// About window, which closes it.
class Answerer {
 public:
  explicit Answerer(HeadlessProgram& program) : program_(program) {
    program.system.whenIdle = [this] { answer(); };
  }
  ~Answerer() { program_.system.whenIdle = nullptr; }

  int questions = 0, aboutShowings = 0;
  std::vector<std::string> errors;

 private:
  void answer() {
    vcl::TCustomForm* active = program_.application->ActiveForm();
    if (auto* box = dynamic_cast<vcl::TMessageForm*>(active)) {
      vcl::TButton* button = box->Button(vcl::mbNo);
      if (button) {
        ++questions;
      } else {
        errors.push_back(box->Text());
        button = box->Button(vcl::mbOK);
      }
      if (button) click(*box, *button);
    } else if (active == &program_.about()) {
      ++aboutShowings;
      program_.queue(program_.keyEvent(Kind::KeyDown, Key::ContextMenu));
      program_.queue(program_.keyEvent(Kind::KeyUp, Key::ContextMenu));
    }
  }

  void click(vcl::TCustomForm& form, const vcl::TControl& control) {
    auto [x, y] = HeadlessProgram::centre(control);
    program_.queue(program_.mouseEvent(form, Kind::MouseMove, x, y));
    program_.queue(program_.mouseEvent(form, Kind::MouseDown, x, y));
    program_.queue(program_.mouseEvent(form, Kind::MouseUp, x, y));
  }

  HeadlessProgram& program_;
};

TEST(InputStorm, KeepsTheScoreRecordTheChartAndTheProgramSound) {
  HeadlessProgram program;
  Answerer answerer(program);
  Storm storm(program, kSeed);
  ASSERT_EQ(BrokenInvariant(program), "") << "at start-up";
  std::set<std::string> titles;
  for (int n = 0; n < kEvents; ++n) {
    std::string event = storm.next();
    std::string broken = BrokenInvariant(program);
    ASSERT_EQ(broken, "") << "after event " << n << " (" << event << ") of the storm seeded " << kSeed;
    titles.insert(program.form().Chart1->Title.Text[0]);
  }
  // An error box bears the application's title and goes once answered, whoever answered it.
  const std::vector<std::string>& gone = program.system.destroyedWindows;
  EXPECT_EQ(std::count(gone.begin(), gone.end(), program.application->Title), 0)
      << "error box(es), the first answered here: " << (answerer.errors.empty() ? "none" : answerer.errors[0]);
  // The storm got everywhere: every probability class, the quit question, the About window.
  EXPECT_EQ(titles.size(), 4u);
  EXPECT_GT(answerer.questions, 0);
  EXPECT_GT(answerer.aboutShowings, 0);
}

}  // namespace
