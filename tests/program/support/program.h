// The real program on a virtual screen: its two windows made from their real form definitions.
#pragma once

#include "about_window/propos.h"
#include "score_window/principal.h"
#include "tests/support/application.h"

namespace testing_support {

class HeadlessProgram : public HeadlessApplication {
 public:
  // Start-up as the program does it, up to and including the first showing of the main window;
  // the loop is then driven by the test.
  explicit HeadlessProgram(sys::Screen screen = {1280, 1024, 96},
                           sys::ShowCommand showCommand = sys::ShowCommand::Normal);
  ~HeadlessProgram() override;

  TForm1& form() const { return *Form1; }
  TProposForm& about() const { return *ProposForm; }
};

}  // namespace testing_support
