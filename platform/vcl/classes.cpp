/*
 * Keeps the ownership tree of components and the change notices of string lists. A component joins
 * its owner's list on construction and leaves it on destruction, so either may be deleted first.
 * TStrings calls its handler after the edit, so the handler sees the new lines.
 */
#include "platform/vcl/classes.h"

#include <algorithm>

#include "platform/vcl/published.h"

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  DestroyComponents();
  if (owner_) std::erase(owner_->components_, this);
}

// Each deleted component erases itself from components_, which is what ends this loop.
void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name == name) return c;
  return nullptr;
}

const ClassInfo& TComponent::StaticPublished() {
  static ClassInfo info("TComponent", nullptr, nullptr);
  return info;
}

const ClassInfo& TComponent::Published() const { return StaticPublished(); }

void TStrings::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) throw Exception("Indice de liste hors limites (" + std::to_string(index) + ")");
  items_[std::size_t(index)] = text;
  Changed();
}

void TStrings::Add(const std::string& text) {
  items_.push_back(text);
  Changed();
}

void TStrings::Clear() {
  items_.clear();
  Changed();
}

void TStrings::Assign(const std::vector<std::string>& lines) {
  items_ = lines;
  Changed();
}

}  // namespace vcl
