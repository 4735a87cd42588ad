// The standard push button: access keys, clicks by mouse and keyboard, default and cancel
// buttons, and the modal result it hands to its form.
#include <gtest/gtest.h>

#include <set>

#include "platform/vcl/button.h"
#include "platform/vcl/forms.h"
#include "tests/support/application.h"

using testing_support::HeadlessApplication;
using sys::Key;

namespace {

// One caption and what must come of it: the text shown, the index in that text of the underlined
// letter, or -1 for none, and the access key in lower case, or 0 for none.
struct AccelCase {
  const char* caption;
  const char* shown;
  int marked;
  char accel;
};

class Accelerator : public testing::TestWithParam<AccelCase> {};

TEST_P(Accelerator, IsTheLetterAfterTheAmpersand) {
  // No case expects -2, so a StripAccel that leaves its output untouched fails even for the
  // captions that expect -1.
  int marked = -2;
  EXPECT_EQ(vcl::StripAccel(GetParam().caption, marked), GetParam().shown);
  EXPECT_EQ(marked, GetParam().marked);
  EXPECT_EQ(vcl::AccelChar(GetParam().caption), GetParam().accel);
}

// In "Pile && &Face" the doubled ampersand becomes one shown character and marks nothing. The
// single one vanishes and marks the F, which stands at index 7 of "Pile & Face". An ampersand at
// the very end has no letter to mark, so "Fin&" keeps it on show.
INSTANTIATE_TEST_SUITE_P(Captions, Accelerator,
                         testing::Values(AccelCase{"&Oui", "Oui", 0, 'o'}, AccelCase{"&Non", "Non", 0, 'n'},
                                         AccelCase{"OK", "OK", -1, 0}, AccelCase{"Pile && &Face", "Pile & Face", 7, 'f'},
                                         AccelCase{"Fin&", "Fin&", -1, 0}));

// A form of two buttons, shown and active: "&Premier" (default, result 6) and "&Second" (cancel, result 7).
struct TwoButtons {
  explicit TwoButtons(HeadlessApplication& app) : form(nullptr), first(&form), second(&form) {
    form.Caption = "Essai";
    form.SetClientSize(200, 60);
    // The tuples hold pointers, so the loop sets up the member buttons themselves and not copies.
    for (auto [button, caption, result] : {std::tuple{&first, "&Premier", 6}, std::tuple{&second, "&Second", 7}}) {
      button->SetCaption(caption);
      button->ModalResult = result;
      button->SetParent(&form);
      // The handler keeps the address of this struct and of one of its buttons, so a TwoButtons
      // must stay where it was built.
      button->OnClick = [this, button](vcl::TObject*) { clicked.push_back(button); };
    }
    first.SetBounds(10, 10, 80, 25);
    second.SetBounds(100, 10, 80, 25);
    first.Default = true;
    second.Cancel = true;
    form.Show();
    app.process();
  }
  // The form is declared before the buttons because their constructors take its address, and so it
  // is also destroyed after them.
  vcl::TForm form;
  vcl::TButton first, second;
  // The buttons in the order of their clicks, one entry for each click, so repeats count.
  std::vector<vcl::TButton*> clicked;
};

TEST(Button, ClickedGivesItsModalResultToTheFormAndRunsOnClick) {
  HeadlessApplication app;
  TwoButtons t(app);
  app.click(t.second);
  EXPECT_EQ(t.form.ModalResult, 7);
  EXPECT_EQ(t.clicked, std::vector<vcl::TButton*>{&t.second});
  EXPECT_EQ(t.form.ActiveControl(), &t.second);
}

TEST(Button, WithTheFocusAnswersEnterAndSpaceOnRelease) {
  HeadlessApplication app;
  TwoButtons t(app);
  // The focus moves off the default button first: Enter must click the focused button, not the
  // default one.
  t.second.SetFocus();
  app.key(Key::Enter);
  EXPECT_EQ(t.clicked, std::vector<vcl::TButton*>{&t.second});
  // Space works in two halves. Going down only presses the button, so the count stays at the 1
  // left by Enter, and coming up makes the second click.
  app.keyDown(Key::Space);
  EXPECT_TRUE(t.second.Pressed());
  EXPECT_EQ(t.clicked.size(), 1u);
  app.keyUp(Key::Space);
  EXPECT_EQ(t.clicked.size(), 2u);
  EXPECT_FALSE(t.second.Pressed());
}

TEST(Button, CancelAnswersEscapeWhereverTheFocusIs) {
  HeadlessApplication app;
  TwoButtons t(app);
  t.first.SetFocus();
  app.key(Key::Escape);
  EXPECT_EQ(t.clicked, std::vector<vcl::TButton*>{&t.second});
}

TEST(Button, AccessKeyClicksWithOrWithoutAltInEitherCase) {
  HeadlessApplication app;
  TwoButtons t(app);
  // The plain, Alt and Shift forms of the letter give one click each. No caption marks an x, so
  // the fourth letter adds nothing and the list ends at three.
  app.letter('s');
  app.letter('s', {.alt = true});
  app.letter('s', {.shift = true});
  app.letter('x');
  EXPECT_EQ(t.clicked, (std::vector<vcl::TButton*>{&t.second, &t.second, &t.second}));
  EXPECT_EQ(t.form.ActiveControl(), &t.second);
}

TEST(Button, DisabledTakesNoAccessKeyAndNoClick) {
  HeadlessApplication app;
  TwoButtons t(app);
  // The second button is also the cancel button, so Escape is tried as well. The list records both
  // buttons, so it also shows that no click went to the first one instead.
  t.second.Enabled = false;
  app.letter('s');
  app.click(t.second);
  app.key(Key::Escape);
  EXPECT_TRUE(t.clicked.empty());
}

TEST(Button, DrawsTheFocusedButtonWithADottedFrame) {
  HeadlessApplication app;
  TwoButtons t(app);
  auto pixel = [&](vcl::TButton& b, int x, int y) { return app.pixel(t.form, b.Left + x, b.Top + y); };
  // Nothing here sets the focus: showing the form has given it to the first button.
  EXPECT_EQ(pixel(t.first, 3, 3), 0x000000u);
  EXPECT_NE(pixel(t.second, 3, 3), 0x000000u);
  EXPECT_EQ(pixel(t.first, t.first.Width / 2, 0), 0x003C74u);  // the frame
}

TEST(Button, UnderlinesTheAccessLetterAndNothingElse) {
  HeadlessApplication app;
  TwoButtons t(app);
  // Focus, default and cancel state are cleared and both captions read "Premier", so the underline
  // is the only difference left between the two drawings.
  t.form.FocusControl(nullptr);
  t.first.Default = t.second.Cancel = false;
  t.second.SetCaption("Premier");
  app.process();
  std::set<int> rows;
  int columns = 0;
  for (int y = 0; y < t.first.Height; ++y)
    for (int x = 0; x < t.first.Width; ++x)
      if (app.pixel(t.form, t.first.Left + x, t.first.Top + y) !=
          app.pixel(t.form, t.second.Left + x, t.second.Top + y)) {
        // A set keeps each differing row once, so its size is the thickness of the line, while the
        // counter takes every differing pixel.
        rows.insert(y);
        ++columns;
      }
  EXPECT_EQ(rows.size(), 1u);     // one line
  EXPECT_GE(columns, 4);          // as wide as the "P"
  EXPECT_LE(columns, 12);
}

}  // namespace
