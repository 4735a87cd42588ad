/*
 * Backs the form reader with checked conversions of stored values, lookups of properties,
 * references and events by name, and a registry of classes. Publish<T>::Done registers each table
 * it builds, which VCL_PUBLISHED triggers at start-up, and FindClass then serves it by name. A
 * failed conversion throws EReadError, whereas a failed lookup returns null.
 */
#include "platform/vcl/published.h"

namespace vcl {
namespace {

// Built on first use, because classes register during the static initialisation of other source
// files, whose order is not fixed.
std::map<std::string, const ClassInfo*>& registry() {
  static std::map<std::string, const ClassInfo*> classes;
  return classes;
}

const char* kindName(DfmValue::Kind kind) {
  switch (kind) {
    case DfmValue::Kind::Integer: return "un entier";
    case DfmValue::Kind::Float: return "un nombre";
    case DfmValue::Kind::String: return "une chaîne";
    case DfmValue::Kind::Identifier: return "un identificateur";
    case DfmValue::Kind::Set: return "un ensemble";
    case DfmValue::Kind::List: return "une liste";
    case DfmValue::Kind::Binary: return "des données binaires";
  }
  return "?";
}

// Being noreturn, it lets AsBool end without a return value.
[[noreturn]] void wrongKind(const DfmValue& v, const char* wanted) {
  throw EReadError(std::string("valeur de propriété incorrecte: ") + wanted + " attendu, " +
                   kindName(v.kind) + " trouvé");
}

}  // namespace

int DfmValue::AsInt() const {
  if (kind != Kind::Integer) wrongKind(*this, "un entier");
  // Accepts the signed and unsigned 32-bit ranges together; values above INT32_MAX wrap, so
  // 4294967295 becomes -1.
  if (integer < INT32_MIN || integer > UINT32_MAX) throw EReadError("entier hors limites");
  return int(std::int32_t(std::uint32_t(integer)));
}

double DfmValue::AsFloat() const {
  // Whole numbers are accepted too: Integer 3 gives 3.0.
  if (kind == Kind::Integer) return double(integer);
  if (kind != Kind::Float) wrongKind(*this, "un nombre");
  return number;
}

bool DfmValue::AsBool() const {
  if (kind == Kind::Identifier && text == "True") return true;
  if (kind == Kind::Identifier && text == "False") return false;
  wrongKind(*this, "True ou False");
}

const std::string& DfmValue::AsString() const {
  if (kind != Kind::String) wrongKind(*this, "une chaîne");
  return text;
}

const std::string& DfmValue::AsIdent() const {
  if (kind != Kind::Identifier) wrongKind(*this, "un identificateur");
  return text;
}

int DfmValue::AsEnum(std::initializer_list<std::pair<const char*, int>> names) const {
  for (auto& [name, value] : names)
    if (AsIdent() == name) return value;
  // Reached by an identifier that matches no name; with a non-empty list, a value of another kind
  // has already thrown in AsIdent.
  throw EReadError("valeur de propriété incorrecte '" + text + "'");
}

ClassInfo::ClassInfo(std::string n, const ClassInfo* p, std::function<TComponent*(TComponent*)> c)
    : name(std::move(n)), parent(p), create(std::move(c)) {}

const PropertySetter* ClassInfo::FindProperty(const std::string& property) const {
  // The search climbs from the class itself to its ancestors, so a derived class's entry hides an
  // inherited one of the same name.
  for (const ClassInfo* c = this; c; c = c->parent)
    if (auto it = c->properties.find(property); it != c->properties.end()) return &it->second;
  return nullptr;
}

const ReferenceSetter* ClassInfo::FindReference(const std::string& property) const {
  for (const ClassInfo* c = this; c; c = c->parent)
    if (auto it = c->references.find(property); it != c->references.end()) return &it->second;
  return nullptr;
}

const EventSlot* ClassInfo::FindEvent(const std::string& event) const {
  for (const ClassInfo* c = this; c; c = c->parent)
    if (auto it = c->events.find(event); it != c->events.end()) return &it->second;
  return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
  // A class counts as inheriting from itself. Addresses are compared, which relies on one
  // ClassInfo per class.
  for (const ClassInfo* c = this; c; c = c->parent)
    if (c == &other) return true;
  return false;
}

// Only the address is stored, so `info` must outlive its use through the registry; a repeated name
// replaces the earlier entry.
void RegisterClass(const ClassInfo& info) { registry()[info.name] = &info; }

const ClassInfo* FindClass(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

}  // namespace vcl
