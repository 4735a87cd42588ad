/*
 * Builds live components from a parsed form definition. ReadFormDefinition parses the whole text
 * first, so a syntax error leaves the form untouched. Reader then walks the tree depth first: each
 * component is created, attached to its parent, bound to the form's field and given its properties
 * before its children follow. References to other components wait in fixups_ until the tree is
 * complete, and the loading flag stays on until they are set.
 */
#include "platform/vcl/form_reader.h"

#include <vector>

#include "platform/vcl/forms.h"

namespace vcl {
namespace {

// Builds the form's components from the parsed tree. A property naming another component is set
// once every component exists, since it may name one further down.
class Reader {
 public:
  Reader(TCustomForm& form, const std::string& resource) : form_(form), resource_(resource) {}

  void read(const DfmObject& root, const std::string& className) {
    if (root.className != className) fail(root.line, "classe " + className + " attendue, " + root.className + " trouvée");
    form_.Name = root.name;
    form_.SetLoading(true);
    created_.push_back(&form_);
    apply(form_, root);
    for (const DfmObject& child : root.children) create(child, form_);
    // Checked once the tree is built: a field registered by the form but matched by no component
    // stops the reading.
    for (const std::string& field : form_.UnboundFields())
      fail(root.line, "le champ " + field + " n'a pas de composant");
    resolveReferences();
    // Two separate passes, so that no component is still marked as loading when the first Loaded
    // runs. The form was added first and is therefore told first.
    for (TComponent* c : created_) c->SetLoading(false);
    for (TComponent* c : created_) c->Loaded();
  }

 private:
  struct Fixup {
    TComponent* component;
    // Points into the class's published table, so that table must stay in place until
    // resolveReferences has run.
    const ReferenceSetter* set;
    std::string target;
    int line;
  };

  void create(const DfmObject& object, TComponent& parent) {
    const ClassInfo* info = FindClass(object.className);
    if (!info || !info->create) fail(object.line, "classe " + object.className + " introuvable");
    // Must come before the new component gets its name, or it could find itself. References are
    // looked up by name, so a name has to be unique within the form.
    if (form_.FindComponent(object.name)) fail(object.line, "un composant nommé " + object.name + " existe déjà");
    TComponent* component = info->create(&form_);
    component->Name = object.name;
    component->SetLoading(true);
    created_.push_back(component);
    try {
      component->SetParentComponent(&parent);
    } catch (const EReadError& e) {
      // The error is raised again with the resource, the line and the component's name added; the
      // property and reference setters below are treated alike.
      fail(object.line, std::string(e.what()) + " (" + object.name + ")");
    }
    if (!form_.BindField(object.name, component))
      fail(object.line, "le champ " + object.name + " n'est pas de la classe " + object.className);
    apply(*component, object);
    for (const DfmObject& child : object.children) create(child, *component);
  }

  void resolveReferences() {
    for (const Fixup& fixup : fixups_) {
      TComponent* target = form_.FindComponent(fixup.target);
      if (!target) fail(fixup.line, "composant '" + fixup.target + "' introuvable");
      try {
        (*fixup.set)(*fixup.component, target);
      } catch (const EReadError& e) {
        fail(fixup.line, std::string(e.what()) + " pour '" + fixup.target + "'");
      }
    }
  }

  void apply(TComponent& component, const DfmObject& object) {
    const ClassInfo& info = component.Published();
    for (const DfmObject::Property& p : object.properties) {
      // The published tables are asked in a fixed order: events, references, then plain
      // properties. A name present in two of them is handled by the first.
      if (const EventSlot* event = info.FindEvent(p.name)) {
        if (p.value.kind != DfmValue::Kind::Identifier) fail(p.value.line, "nom de méthode attendu pour " + p.name);
        const TNotifyEvent* method = form_.FindMethod(p.value.text);
        if (!method) fail(p.value.line, "méthode '" + p.value.text + "' introuvable");
        (*event)(component) = *method;
      } else if (const ReferenceSetter* reference = info.FindReference(p.name)) {
        if (p.value.kind != DfmValue::Kind::Identifier) fail(p.value.line, "nom de composant attendu pour " + p.name);
        fixups_.push_back({&component, reference, p.value.text, p.value.line});
      } else if (const PropertySetter* set = info.FindProperty(p.name)) {
        try {
          (*set)(component, p.value);
        } catch (const EReadError& e) {
          fail(p.value.line, std::string(e.what()) + " pour " + p.name);
        }
      } else {
        fail(p.value.line, "propriété '" + p.name + "' inconnue (" + info.name + ")");
      }
    }
  }

  [[noreturn]] void fail(int line, const std::string& what) const { ThrowReadError(resource_, line, what); }

  TCustomForm& form_;
  const std::string& resource_;
  std::vector<TComponent*> created_;
  std::vector<Fixup> fixups_;
};

}  // namespace

void ReadFormDefinition(TCustomForm& form, const std::string& resource, const std::string& className,
                        std::string_view text) {
  DfmObject root = ParseFormDefinition(resource, text);
  Reader(form, resource).read(root, className);
}

}  // namespace vcl
