#include "platform/vcl/radio_button.h"

namespace vcl {

const ClassInfo& TRadioButton::StaticPublished() {
  static const ClassInfo& info = Publish<TRadioButton>("TRadioButton", &TWinControl::StaticPublished())
      .Property("Checked", [](TRadioButton& r, const DfmValue& v) { r.SetChecked(v.AsBool()); })
      .Done();
  return info;
}
VCL_PUBLISHED(TRadioButton);

void TRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  TabStop = checked;
  Invalidate();
  if (!checked) return;
  if (Parent())
    for (TControl* sibling : Parent()->Controls())
      if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this) other->SetChecked(false);
  Click();
}

}  // namespace vcl
