// The form reader on arbitrary bytes: every input ends as a form or as a clear error of the class
// library, never as a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/headless/headless_system.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form_parser.h"
#include "platform/vcl/form_reader.h"
#include "platform/vcl/forms.h"

namespace {

// The handlers that the program's two form definitions wire events to.
constexpr const char* kHandlerNames[] = {
    "FormCreate", "Image7Click", "XiButton2Click", "XiButton3Click", "XiButton4Click", "XiButton5Click",
    "RadioButton1Click", "RadioButton2Click", "RadioButton3Click", "RadioButton4Click", "RadioButton5Click",
    "RadioButton6Click", "RadioButton7Click", "RadioButton8Click", "RadioButton9Click", "RadioButton10Click",
    "RadioButton11Click", "PopupMenu1Popup", "Button1Click"};

// A form that knows those handler names, so that a definition gets past its event wiring as the
// real ones do.
class ScratchForm : public vcl::TForm {
 public:
  ScratchForm() : TForm(nullptr) {
    for (const char* name : kHandlerNames) Method(name, [](vcl::TObject*) {});
  }
};

// Reading never paints, so its windows keep no pixels: a definition asking for a window of
// absurd size tests the reader, not the memory of the test machine.
class WindowWithoutPixels : public sys::Window {
 public:
  explicit WindowWithoutPixels(sys::WindowId id) : id_(id) {}
  sys::WindowId id() const override { return id_; }
  void setTitle(const std::string&) override {}
  void setBounds(int, int, int, int) override {}
  void show() override {}
  void hide() override {}
  void activate() override {}
  void minimize() override {}
  sys::FrameExtents frameExtents() override { return {}; }
  void setCursor(sys::Cursor) override {}
  void setIcons(const std::vector<sys::Icon>&) override {}
  sys::PaintBuffer paintBuffer() override { return {}; }
  void present(sys::Rect) override {}

 private:
  sys::WindowId id_;
};

class ScreenWithoutPixels : public sys::HeadlessSystem {
 public:
  using HeadlessSystem::HeadlessSystem;
  std::unique_ptr<sys::Window> createWindow(const sys::WindowOptions&) override {
    return std::make_unique<WindowWithoutPixels>(++lastId_);
  }

 private:
  sys::WindowId lastId_ = 0;
};

vcl::TApplication& HeadlessApplication() {
  static ScreenWithoutPixels screen({1280, 1024, 96});
  static vcl::TApplication* application = new vcl::TApplication(screen);  // lives as long as the process
  return *application;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HeadlessApplication();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    vcl::DfmObject root = vcl::ParseFormDefinition("FUZZ", text);
    ScratchForm form;
    vcl::ReadFormDefinition(form, "FUZZ", root.className, text);
  } catch (const vcl::Exception& error) {
    if (!*error.what()) __builtin_trap();  // an error that says nothing is no clear error
  }
  return 0;
}
