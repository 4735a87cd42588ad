#include "platform/components/blinklbl.h"

namespace components {

using namespace vcl;

TBlinkLabel::TBlinkLabel(TComponent* owner) : TLabel(owner) { Transparent = true; }

const ClassInfo& TBlinkLabel::StaticPublished() {
  static const ClassInfo& info = Publish<TBlinkLabel>("TBlinkLabel", &TLabel::StaticPublished())
      .Property("Blink", [](TBlinkLabel&, const DfmValue& v) {
        // Nothing here blinks; a definition asking for it would not get what it asks.
        if (v.AsBool()) throw EReadError("le clignotement n'est pas pris en charge");
      })
      .Int("BlinkInterval", &TBlinkLabel::BlinkInterval)
      .Done();
  return info;
}
VCL_PUBLISHED(TBlinkLabel);

}  // namespace components
