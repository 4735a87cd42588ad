// Reading a form from its form definition, and scaling it to the screen.
#include <cctype>

#include "platform/vcl/application.h"
#include "platform/vcl/form_reader.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/resources.h"

namespace vcl {

// The order matters: the definition is read, then scaled to the screen, then the client size is
// applied, and OnCreate runs last, on a form with its final size.
void TCustomForm::CreateFromResource(const std::string& className) {
  std::string name = className;
  // Resources are looked up by upper-case name, TForm1 as TFORM1, while the class check in the
  // reader keeps the original spelling.
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  auto text = FindResource(name);
  if (!text) throw EResNotFound("Ressource " + className + " non trouvée");
  ReadFormDefinition(*this, name, className, *text);
  if (Application) ApplyScaling(Application->System().screen().pixelsPerInch);
  // A pending value of -1 means that the definition gave none, and the current client size is kept
  // for that side.
  if (pendingClientWidth_ >= 0 || pendingClientHeight_ >= 0)
    SetClientSize(pendingClientWidth_ >= 0 ? pendingClientWidth_ : ClientWidth(),
                  pendingClientHeight_ >= 0 ? pendingClientHeight_ : ClientHeight());
  pendingClientWidth_ = pendingClientHeight_ = -1;
  DoCreate();
}

void TCustomForm::DoCreate() {
  if (!OnCreate) return;
  // An exception from the handler is passed to the application and does not leave this method, so
  // the form stays constructed.
  try {
    OnCreate(this);
  } catch (...) {
    if (Application) Application->HandleCurrentException();
  }
}

bool TCustomForm::BindField(const std::string& name, TComponent* component) {
  auto it = fields_.find(name);
  if (it == fields_.end()) return true;  // a component without a field of its own
  // The answer of bind is both stored and returned; on false the reader refuses the component.
  return it->second.bound = it->second.bind(component);
}

std::vector<std::string> TCustomForm::UnboundFields() const {
  std::vector<std::string> unbound;
  for (const auto& [name, field] : fields_)
    if (!field.bound) unbound.push_back(name);
  return unbound;
}

const TNotifyEvent* TCustomForm::FindMethod(const std::string& name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

namespace {

// Positions, sizes and own fonts follow the text height of the form's font.
void scaleControl(TControl& c, int m, int d) {
  c.Left = MulDiv(c.Left, m, d);
  c.Top = MulDiv(c.Top, m, d);
  c.Width = MulDiv(c.Width, m, d);
  c.Height = MulDiv(c.Height, m, d);
  if (!c.ParentFont) c.Font.Height = MulDiv(c.Font.Height, m, d);
  else c.ParentFontChanged();
  if (auto* w = dynamic_cast<TWinControl*>(&c))
    for (TControl* child : w->Controls()) scaleControl(*child, m, d);
}

}  // namespace

void TCustomForm::ApplyScaling(int screenPpi) {
  // Besides the case with nothing to do, this keeps a zero PixelsPerInch from becoming the divisor
  // below.
  if (screenPpi == PixelsPerInch || PixelsPerInch <= 0) return;
  Font.Height = MulDiv(Font.Height, screenPpi, PixelsPerInch);
  // The stored text height grows with the font's height.
  int newTextHeight = MulDiv(TextHeight, screenPpi, PixelsPerInch);
  PixelsPerInch = screenPpi;
  if (newTextHeight == TextHeight) return;
  // Layout follows the rounded text height, not the raw ratio of resolutions. From 96 to 120 a
  // text height of 13 becomes 16, so a width of 100 becomes 100 * 16 / 13 = 123, not 125.
  int m = newTextHeight, d = TextHeight;
  TextHeight = newTextHeight;
  Left = MulDiv(Left, m, d);
  Top = MulDiv(Top, m, d);
  // The form's own Width and Height are not scaled here; CreateFromResource derives them
  // afterwards from these pending values.
  if (pendingClientWidth_ >= 0) pendingClientWidth_ = MulDiv(pendingClientWidth_, m, d);
  if (pendingClientHeight_ >= 0) pendingClientHeight_ = MulDiv(pendingClientHeight_, m, d);
  for (TControl* child : Controls()) scaleControl(*child, m, d);
}

}  // namespace vcl
