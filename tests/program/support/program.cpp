/*
 * Creates both forms on the headless application and shows the main one; at the end the
 * application goes first, then the global form pointers.
 */
#include "tests/program/support/program.h"

namespace testing_support {

HeadlessProgram::HeadlessProgram(sys::Screen screen, sys::ShowCommand showCommand)
    : HeadlessApplication(screen, showCommand, "TROMALIX 1.0") {
  application->HelpFile = " ";
  application->CreateForm(Form1);
  application->CreateForm(ProposForm);
  application->ShowMainForm();
  process();
}

HeadlessProgram::~HeadlessProgram() {
  application.reset();
  Form1 = nullptr;
  ProposForm = nullptr;
}

}  // namespace testing_support
