/*
 * Allows one theme component per form by vetting the owner before construction goes ahead.
 */
#include "platform/components/xptheme.h"

#include "platform/vcl/application.h"

namespace components {

using namespace vcl;

// Runs while the base class argument is evaluated, so the new component is not yet among the
// owner's and cannot find itself. A null owner fails the cast and is never dereferenced.
TComponent* TXPThemeAPI::CheckedOwner(TComponent* owner) {
  bool alone = dynamic_cast<TCustomForm*>(owner) != nullptr;
  if (alone)
    for (TComponent* c : owner->Components())
      if (dynamic_cast<TXPThemeAPI*>(c)) alone = false;
  if (!alone) {
    if (Application) Application->System().beep();
    throw EAbort();
  }
  return owner;
}

TXPThemeAPI::TXPThemeAPI(TComponent* owner) : TComponent(CheckedOwner(owner)) {}

const ClassInfo& TXPThemeAPI::StaticPublished() {
  static const ClassInfo& info = Publish<TXPThemeAPI>("TXPThemeAPI", &TComponent::StaticPublished()).Done();
  return info;
}
VCL_PUBLISHED(TXPThemeAPI);

}  // namespace components
