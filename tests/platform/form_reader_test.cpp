// The form reader: components by class name, properties by name, events wired to methods by name,
// and an error naming the resource, the line and the name for anything it does not know; and the
// theme component a definition may hold.
#include <gtest/gtest.h>

#include "platform/components/xptheme.h"
#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form_reader.h"
#include "platform/vcl/label.h"
#include "tests/support/application.h"

namespace {

using namespace vcl;

// Form definitions are fed to the reader as text, and the tests check what the form holds
// afterwards or the exact message of the read error. The target is a scratch form with one label
// field, one method to wire and a click counter. A fixture makes a new one for each test and turns
// a read error into a string, which lets the bad definitions be a table of texts and messages. The
// last two tests leave the reader and check that the theme component's constructor beeps and
// aborts when its owner does not suit it.
class TScratchForm : public TForm {
 public:
  using TForm::TForm;
  void Read(const std::string& text) { ReadFormDefinition(*this, "TSCRATCH", "TScratchForm", text); }
  VCL_FIELD(TLabel, Label1);
  VCL_METHOD(KnownClick);
  int clicks = 0;
};

void TScratchForm::KnownClick(TObject*) { ++clicks; }

class FormReader : public ::testing::Test {
 protected:
  // Declaration order matters: the application is built on the system and the form on the
  // application. Destruction runs the other way, so the system outlives the application.
  sys::HeadlessSystem system;
  TApplication application{system};
  TScratchForm* form = new TScratchForm(&application);

  // Catches EReadError alone; another kind of exception fails the test. A definition accepted by
  // mistake gives "no error", which then differs from the expected message.
  std::string ErrorOf(const std::string& text) {
    try {
      form->Read(text);
    } catch (const EReadError& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(FormReader, MakesComponentsSetsPropertiesAndWiresEvents) {
  // #39 is the apostrophe by its character code and joins the quoted pieces beside it; the +
  // carries the string on to the next line. So 'd', #39, 'abord ' and 'ensuite' make "d'abord
  // ensuite".
  form->Read(
      "object Scratch: TScratchForm\n"
      "  Caption = 'd'#39'abord ' +\n"
      "    'ensuite'\n"
      "  object Label1: TLabel\n"
      "    Left = -3\n"
      "    Caption = 'Probabilité'\n"
      "    OnClick = KnownClick\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(form->Caption, "d'abord ensuite");
  ASSERT_NE(form->Label1, nullptr);
  EXPECT_EQ(form->Label1->Parent(), form);
  EXPECT_EQ(form->Label1->Left, -3);
  EXPECT_EQ(form->Label1->Caption, "Probabilité");
  // Goes through OnClick, so the counter moves only if the name in the text was bound to the
  // method.
  form->Label1->Click();
  EXPECT_EQ(form->clicks, 1);
}

struct BadDefinition {
  const char* what;
  const char* text;
  const char* message;
};

void PrintTo(const BadDefinition& d, std::ostream* os) { *os << d.what; }

// FormReader already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FormReaderErrors : public FormReader, public ::testing::WithParamInterface<BadDefinition> {};

TEST_P(FormReaderErrors, NameTheResourceTheLineAndTheName) {
  EXPECT_EQ(ErrorOf(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderErrors,
    ::testing::Values(
        BadDefinition{"class", "object Scratch: TScratchForm\n  object X: TNoSuchClass\n  end\nend\n",
                      "TSCRATCH, ligne 2 : classe TNoSuchClass introuvable"},
        BadDefinition{"property", "object Scratch: TScratchForm\n  object Label1: TLabel\n    Colour = 3\n  end\nend\n",
                      "TSCRATCH, ligne 3 : propriété 'Colour' inconnue (TLabel)"},
        BadDefinition{"method", "object Scratch: TScratchForm\n  object Label1: TLabel\n\n    OnClick = Missing\n  end\nend\n",
                      "TSCRATCH, ligne 4 : méthode 'Missing' introuvable"},
        BadDefinition{"unbound field", "object Scratch: TScratchForm\n  object Lable1: TLabel\n  end\nend\n",
                      "TSCRATCH, ligne 1 : le champ Label1 n'a pas de composant"},
        BadDefinition{"root class", "object Scratch: TOtherForm\nend\n",
                      "TSCRATCH, ligne 1 : classe TScratchForm attendue, TOtherForm trouvée"},
        BadDefinition{"value", "object Scratch: TScratchForm\n  Left = 'left'\nend\n",
                      "TSCRATCH, ligne 2 : valeur de propriété incorrecte: un entier attendu, une chaîne trouvé pour Left"},
        BadDefinition{"unterminated", "object Scratch: TScratchForm\n  Caption = 'open\nend\n",
                      "TSCRATCH, ligne 2 : chaîne non terminée"},
        BadDefinition{"missing end", "object Scratch: TScratchForm\n  Left = 1\n",
                      "TSCRATCH, ligne 3 : 'end' attendu"},
        BadDefinition{"binary digit", "object Scratch: TScratchForm\n  Tag = {\n    0A0G\n  }\nend\n",
                      "TSCRATCH, ligne 3 : données binaires incorrectes"},
        BadDefinition{"odd binary digits", "object Scratch: TScratchForm\n  Tag = {\n    0A0\n  }\nend\n",
                      "TSCRATCH, ligne 4 : données binaires incorrectes"},
        BadDefinition{"unterminated binary", "object Scratch: TScratchForm\n  Tag = {\n    0A0B\n",
                      "TSCRATCH, ligne 4 : '}' attendu"}),
    [](const auto& info) {
      // Googletest does not accept spaces in a parameter's name: "odd binary digits" becomes
      // "odd_binary_digits".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(ThemeComponent, ASecondOneOnTheSameWindowBeepsAndIsAbandoned) {
  testing_support::HeadlessApplication app;
  TForm form(app.application.get());
  new components::TXPThemeAPI(&form);
  EXPECT_EQ(app.system.beeps, 0);
  EXPECT_THROW(components::TXPThemeAPI{&form}, EAbort);
  EXPECT_EQ(app.system.beeps, 1);
  // The one left is the first; the abandoned component must not stay in its owner's list.
  EXPECT_EQ(form.Components().size(), 1u);
}

TEST(ThemeComponent, OneWhoseOwnerIsNotAWindowIsAbandoned) {
  testing_support::HeadlessApplication app;
  EXPECT_THROW(components::TXPThemeAPI{app.application.get()}, EAbort);
  EXPECT_EQ(app.system.beeps, 1);
}

}  // namespace
