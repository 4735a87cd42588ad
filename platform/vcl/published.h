// Published properties and events: what the form reader may set on a class, by name, and the
// registry that makes components by class name.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/classes.h"

namespace vcl {

// One stored value of a form definition.
struct DfmValue {
  enum class Kind { Integer, Float, String, Identifier, Set, List, Binary };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  double number = 0;
  std::string text;                 // String and Identifier
  std::vector<std::string> items;   // Set (identifiers) and List (strings)
  std::vector<std::uint8_t> bytes;  // Binary
  int line = 0;

  // Each throws EReadError when the value is of another kind.
  int AsInt() const;
  double AsFloat() const;
  bool AsBool() const;
  const std::string& AsString() const;
  const std::string& AsIdent() const;
  int AsEnum(std::initializer_list<std::pair<const char*, int>> names) const;
};

using PropertySetter = std::function<void(TComponent&, const DfmValue&)>;
using EventSlot = std::function<TNotifyEvent&(TComponent&)>;
// A property naming another component of the form; throws EReadError for a component of the wrong class.
using ReferenceSetter = std::function<void(TComponent&, TComponent* target)>;

struct ClassInfo {
  ClassInfo(std::string name, const ClassInfo* parent, std::function<TComponent*(TComponent*)> create);

  std::string name;
  const ClassInfo* parent;
  std::function<TComponent*(TComponent* owner)> create;  // null for abstract classes
  std::map<std::string, PropertySetter> properties;
  std::map<std::string, EventSlot> events;
  std::map<std::string, ReferenceSetter> references;

  const PropertySetter* FindProperty(const std::string& property) const;
  const ReferenceSetter* FindReference(const std::string& property) const;
  const EventSlot* FindEvent(const std::string& event) const;
  bool InheritsFrom(const ClassInfo& other) const;
};

// The classes that form definitions may name.
void RegisterClass(const ClassInfo& info);
const ClassInfo* FindClass(const std::string& name);

// Builds a class's table in a few readable lines:
//   const ClassInfo& TPanel::StaticPublished() {
//     static const ClassInfo& info =
//         Publish<TPanel>("TPanel", &TWinControl::StaticPublished()).Int("BevelWidth", &TPanel::BevelWidth).Done();
//     return info;
//   }
//   VCL_PUBLISHED(TPanel)
template <class T>
class Publish {
 public:
  Publish(const char* name, const ClassInfo* parent, bool creatable = true)
      : info_(new ClassInfo(name, parent, nullptr)) {
    if constexpr (std::is_constructible_v<T, TComponent*>)
      if (creatable) info_->create = [](TComponent* owner) -> TComponent* { return new T(owner); };
  }

  Publish& Property(const std::string& name, std::function<void(T&, const DfmValue&)> set) {
    info_->properties[name] = [set](TComponent& c, const DfmValue& v) { set(static_cast<T&>(c), v); };
    return *this;
  }
  Publish& Int(const std::string& name, int T::*field) {
    return Property(name, [field](T& c, const DfmValue& v) { c.*field = v.AsInt(); });
  }
  Publish& Bool(const std::string& name, bool T::*field) {
    return Property(name, [field](T& c, const DfmValue& v) { c.*field = v.AsBool(); });
  }
  Publish& String(const std::string& name, std::string T::*field) {
    return Property(name, [field](T& c, const DfmValue& v) { c.*field = v.AsString(); });
  }
  template <class E>
  Publish& Enum(const std::string& name, E T::*field, std::initializer_list<std::pair<const char*, int>> names) {
    std::vector<std::pair<const char*, int>> table(names);
    return Property(name, [field, table](T& c, const DfmValue& v) {
      for (auto& [text, value] : table)
        if (v.AsIdent() == text) {
          c.*field = E(value);
          return;
        }
      throw EReadError("valeur de propriété incorrecte '" + v.text + "'");
    });
  }
  // Stored, but without effect here.
  Publish& Ignored(const std::string& name) {
    return Property(name, [](T&, const DfmValue&) {});
  }
  Publish& Event(const std::string& name, TNotifyEvent T::*field) {
    info_->events[name] = [field](TComponent& c) -> TNotifyEvent& { return static_cast<T&>(c).*field; };
    return *this;
  }
  template <class U>
  Publish& Reference(const std::string& name, U* T::*field) {
    info_->references[name] = [field](TComponent& c, TComponent* target) {
      auto* typed = dynamic_cast<U*>(target);
      if (!typed) throw EReadError("type de composant incorrect");
      static_cast<T&>(c).*field = typed;
    };
    return *this;
  }
  // Any further properties through the class's own function (fonts, colours, nested settings).
  Publish& With(const std::function<void(Publish&)>& add) {
    add(*this);
    return *this;
  }

  const ClassInfo& Done() {
    RegisterClass(*info_);
    return *info_;
  }

 private:
  ClassInfo* info_;  // lives as long as the program, like the class it describes
};

}  // namespace vcl

// In a class: its own table of published properties, which the form reader consults.
#define VCL_DECLARE_PUBLISHED()                  \
  static const ::vcl::ClassInfo& StaticPublished(); \
  const ::vcl::ClassInfo& Published() const override

// In its source file, after StaticPublished: registers the class for the reader at start-up.
#define VCL_PUBLISHED(Class)                                                            \
  const ::vcl::ClassInfo& Class::Published() const { return StaticPublished(); }        \
  [[maybe_unused]] static const bool Class##_registered = (Class::StaticPublished(), true)
