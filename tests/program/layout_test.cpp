// Where every criterion, group box, panel, label and link of the main window lies, in which font and
// colour: read from the controls its form definition created.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/components/flatgroupbox.h"
#include "tests/program/support/program.h"

using testing_support::HeadlessProgram;

namespace {

// One row of expectations for one control, which is looked up by its component name. Left and top
// are measured from the parent named beside them, so moving a panel leaves the rows of its
// children as they are. A zero in width or fontHeight turns the checks that depend on it off.
struct Placed {
  const char* name;
  const char* parent;
  int left, top, width, height;  // width 0: sized by its text
  int fontHeight;                // 0: its font draws nothing
  vcl::TColor fontColour;
  vcl::TFontStyles style;
};

// These are TColor numbers with red in the lowest byte: 16384 is 0x004000, so green 64 with no red
// and no blue.
constexpr vcl::TColor kText = vcl::clWindowText, kBlack = vcl::clBlack, kDarkGreen = 16384;

const Placed kPlaced[] = {
    {"Panel2", "Form1", 8, 104, 401, 136, 0, 0, 0},
    {"Panel3", "Form1", 8, 241, 401, 196, 0, 0, 0},
    {"Panel4", "Form1", 8, 438, 401, 47, 0, 0, 0},
    {"FlatGroupBox1", "Panel2", 4, 0, 293, 25, 0, 0, 0},
    {"FlatGroupBox8", "Panel2", 4, 21, 373, 19, 0, 0, 0},
    {"FlatGroupBox4", "Panel2", 4, 40, 381, 19, 0, 0, 0},
    {"FlatGroupBox5", "Panel2", 4, 58, 333, 20, 0, 0, 0},
    {"FlatGroupBox6", "Panel2", 4, 76, 309, 20, 0, 0, 0},
    {"FlatGroupBox9", "Panel2", 4, 112, 289, 17, 0, 0, 0},
    {"FlatGroupBox10", "Panel3", 4, 3, 341, 21, 0, 0, 0},
    {"FlatGroupBox11", "Panel3", 4, 23, 389, 38, 0, 0, 0},
    {"FlatGroupBox13", "Panel3", 4, 62, 261, 17, 0, 0, 0},
    {"FlatGroupBox7", "Panel3", 4, 80, 353, 21, 0, 0, 0},
    {"FlatGroupBox2", "Panel3", 4, 150, 361, 41, 0, 0, 0},
    {"FlatGroupBox14", "Panel4", 4, 3, 389, 19, 0, 0, 0},
    {"RadioButton1", "FlatGroupBox1", 8, 3, 273, 18, 16, kBlack, 0},
    {"RadioButton2", "FlatGroupBox8", 8, 0, 350, 18, 16, kText, 0},
    {"RadioButton3", "FlatGroupBox4", 8, 0, 353, 18, 16, kText, 0},
    {"RadioButton4", "FlatGroupBox5", 8, 0, 273, 17, 16, kText, 0},
    {"RadioButton5", "FlatGroupBox6", 8, 0, 201, 18, 16, kText, 0},
    {"RadioButton6", "FlatGroupBox10", 8, 0, 310, 19, 16, kBlack, 0},
    {"RadioButton7", "FlatGroupBox11", 8, 0, 377, 17, 16, kText, 0},
    {"RadioButton8", "FlatGroupBox11", 8, 18, 313, 20, 16, kText, 0},
    {"RadioButton9", "FlatGroupBox13", 8, -1, 225, 18, 16, kBlack, 0},
    {"RadioButton10", "FlatGroupBox7", 8, 0, 289, 18, 16, kText, 0},
    {"RadioButton11", "FlatGroupBox14", 8, 0, 345, 18, 16, kText, 0},
    {"BlinkLabel1", "Form1", 430, 456, 195, 22, 19, kBlack, 0},
    {"Label3", "Form1", 636, 456, 139, 25, 19, kDarkGreen, 0},
    {"Label1", "Form1", 139, 508, 513, 25, 19, kBlack, 0},
    {"AsUrlLabel1", "Form1", 273, 528, 245, 25, 19, kDarkGreen, 0},
    {"AsUrlLabel2", "Form1", 204, 576, 191, 25, 19, 15269887, 0},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Placed; without it a
// failing case prints the raw bytes of the row.
void PrintTo(const Placed& p, std::ostream* os) { *os << p.name; }

class Layout : public ::testing::TestWithParam<Placed> {};

}  // namespace

TEST_P(Layout, LiesWhereTheWindowPutsItInItsFont) {
  HeadlessProgram program;
  const Placed& p = GetParam();
  // A missing component and one that is not a control both give null here, and the assertion below
  // stops the case before it is used.
  auto* control = dynamic_cast<vcl::TControl*>(program.form().FindComponent(p.name));
  ASSERT_TRUE(control) << p.name;
  ASSERT_TRUE(control->Parent());
  EXPECT_EQ(control->Parent()->Name, p.parent);
  EXPECT_EQ(control->Left, p.left);
  EXPECT_EQ(control->Top, p.top);
  // Height is checked together with width: for a control sized by its text neither is fixed.
  if (p.width) {
    EXPECT_EQ(control->Width, p.width);
    EXPECT_EQ(control->Height, p.height);
  }
  if (p.fontHeight) {
    EXPECT_EQ(control->Font.Name, "Arial");
    // A negative Height is the VCL's way to give the height of the characters without the leading
    // above them; the table keeps it positive, so 16 stands for -16.
    EXPECT_EQ(control->Font.Height, -p.fontHeight);
    EXPECT_EQ(control->Font.Color, p.fontColour);
    EXPECT_EQ(control->Font.Style, p.style);
  }
  // Group boxes are recognised by type, not by a column of the table. Border and face share one
  // colour, so the box shows no frame.
  if (auto* box = dynamic_cast<components::TFlatGroupBox*>(control)) {
    EXPECT_EQ(box->Color, vcl::clBtnFace);
    EXPECT_EQ(box->ColorBorder, vcl::clBtnFace);
  }
}

// The component name becomes the test's name, so each control may have only one row.
INSTANTIATE_TEST_SUITE_P(MainWindow, Layout, ::testing::ValuesIn(kPlaced),
                         [](const auto& info) { return std::string(info.param.name); });
