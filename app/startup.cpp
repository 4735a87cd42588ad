/*
 * Runs the program from the font check to the exit code. RunProgram builds the application,
 * creates the main window and then the About window, and stays in the message loop until that
 * ends. A standard exception thrown on the way is reported on stderr and in a message box, and
 * gives exit code 1.
 */
#include "app/startup.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <memory>

#include "about_window/propos.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/font_config.h"
#include "score_window/principal.h"

using namespace vcl;

namespace {

// The demangled name comes from malloc, hence the free, which also accepts the null of a failed
// demangling. "std::runtime_error" is cut to "runtime_error".
std::string ClassNameOf(const std::exception& error) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : typeid(error).name();
  std::free(name);
  if (auto colon = result.rfind("::"); colon != std::string::npos) result = result.substr(colon + 2);
  return result;
}

}  // namespace

bool FontsReady() {
  if (SetUpFonts()) return true;
  std::fprintf(stderr, "tromalix: aucune police de caractères utilisable\n");
  return false;
}

int RunProgram(sys::System& system) {
  if (!FontsReady()) return 1;
  auto application = std::make_unique<TApplication>(system);
  try {
    Application->Initialize();
    Application->HelpFile = " ";
    Application->SetTitle("TROMALIX 1.0");
    Application->CreateForm(Form1);
    Application->CreateForm(ProposForm);
    Application->Run();
  } catch (const std::exception& error) {
    // The last resort: start-up itself failed.
    std::string text = "Exception " + ClassNameOf(error) + " dans le module tromalix.\n" + WithClosingPeriod(error.what());
    std::fprintf(stderr, "Erreur d'application: %s\n", text.c_str());
    ShowErrorBoxWithoutOwner("Erreur d'application", text);
    // The forms go with the application, so the globals are cleared afterwards to leave no
    // dangling pointers.
    application.reset();
    Form1 = nullptr;
    ProposForm = nullptr;
    return 1;
  }
  application.reset();  // the About window goes, then the main window
  Form1 = nullptr;
  ProposForm = nullptr;
  return 0;
}
