// A form made from its definition resource: a missing definition stops its creation; an error of
// its creation handler goes to the default handler and the creation goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/label.h"
#include "platform/vcl/resources.h"
#include "tests/support/application.h"
#include "tests/support/modal.h"

namespace {

using namespace vcl;

// Both tests drive a form's creation through the application's CreateForm on a headless system. In
// the first, the registered definition wires OnCreate to a method that throws; the error opens a
// message box inside CreateForm, a scripted key closes it, and the form comes out bound,
// constructed and set as main form. In the second, no definition is registered for the name, so
// the exception leaves the constructor and reaches the caller.
constexpr char kFailingDefinition[] =
    "object FailingForm: TFailingForm\n"
    "  Caption = 'Essai'\n"
    "  OldCreateOrder = True\n"
    "  OnCreate = FormCreate\n"
    "  object Label1: TLabel\n"
    "    Caption = 'lu'\n"
    "  end\n"
    "end\n";
// The size leaves out the literal's terminating zero. The name is registered in capitals while the
// form asks for "TFailingForm", so the lookup has to bridge the difference in case.
const ResourceRegistration kFailingResource("TFAILINGFORM", reinterpret_cast<const unsigned char*>(kFailingDefinition),
                                            sizeof kFailingDefinition - 1);

// Read from its definition as the program's forms are; its creation handler throws.
class TFailingForm : public TForm {
 public:
  explicit TFailingForm(TComponent* owner) : TForm(owner) {
    CreateFromResource("TFailingForm");
    // Reached only if CreateFromResource returns normally; an exception leaving it would skip this
    // line.
    constructed = true;
  }
  VCL_FIELD(TLabel, Label1);
  VCL_METHOD(FormCreate);
  bool constructed = false;
};

void TFailingForm::FormCreate(TObject*) { throw Exception("Création impossible"); }

TEST(FormCreation, AnErrorOfTheCreationHandlerIsShownUnderTheApplicationTitleAndStartUpGoesOn) {
  testing_support::HeadlessApplication app({1280, 1024, 96}, sys::ShowCommand::Normal, "Application d'essai");
  // Set up before CreateForm, because the box opens during that call and the key queued by this
  // step has to close it.
  testing_support::ModalScript script(app, {[&] {
    TMessageForm* box = testing_support::shownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption, "Application d'essai");
    // The exception's message has no full stop; the box adds one.
    EXPECT_EQ(box->Text(), "Création impossible.");
    EXPECT_EQ(box->Kind(), mtError);
    testing_support::queueKey(app, sys::Key::Enter);
  }});
  TFailingForm* form = nullptr;
  app.application->CreateForm(form);
  EXPECT_EQ(script.stepsRun(), 1);
  EXPECT_FALSE(script.ranDry());
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->constructed);
  EXPECT_EQ(app.application->MainForm(), form);
  ASSERT_NE(form->Label1, nullptr);
  EXPECT_EQ(form->Label1->Caption, "lu");

  app.application->ShowMainForm();
  app.process();
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(app.system.destroyedWindows, std::vector<std::string>{"Application d'essai"}) << "the box, gone";
  EXPECT_FALSE(app.application->Terminated());
}

TEST(FormCreation, AMissingFormDefinitionNamesTheClass) {
  sys::HeadlessSystem system;
  TApplication application(system);
  struct TMissingForm : TForm {
    explicit TMissingForm(TComponent* owner) : TForm(owner) { CreateFromResource("TMissingForm"); }
  };
  TMissingForm* reference = nullptr;
  try {
    application.CreateForm(reference);
    FAIL() << "created a form without its definition";
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Ressource TMissingForm non trouvée");
  }
  // The constructor never finished, so the reference must not point to a half-made form.
  EXPECT_EQ(reference, nullptr);
  EXPECT_EQ(application.MainForm(), nullptr);
}

}  // namespace
