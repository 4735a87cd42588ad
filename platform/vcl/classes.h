// The roots of the class library: objects, components with owners and names, errors, events and
// string lists.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vcl/mul_div.h"

namespace vcl {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The silent error: the default handler shows nothing for it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

class EReadError : public Exception {
 public:
  using Exception::Exception;
};

struct ClassInfo;

// A component has a name and an owner, which destroys it, the last created first.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

  // The class's published properties and events, as the form reader sees them.
  virtual const ClassInfo& Published() const;
  static const ClassInfo& StaticPublished();

  // Where the form reader puts a component read inside another one; controls take it as parent.
  virtual void SetParentComponent(TComponent*) {}
  // Called once the whole form definition holding the component has been read.
  virtual void Loaded() {}
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }
  bool Destroying() const { return destroying_; }

 protected:
  void BeginDestroy() { destroying_ = true; }
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
  bool loading_ = false;
  bool destroying_ = false;
};

// An ordered list of strings that says when it changes.
class TStrings {
 public:
  std::function<void()> OnChange;
  int Count() const { return int(items_.size()); }
  const std::string& operator[](int index) const { return items_.at(std::size_t(index)); }
  void Put(int index, const std::string& text);  // throws when the line does not exist
  void Add(const std::string& text);
  void Clear();
  void Assign(const std::vector<std::string>& lines);
  const std::vector<std::string>& Lines() const { return items_; }

 private:
  void Changed() const {
    if (OnChange) OnChange();
  }
  std::vector<std::string> items_;
};

}  // namespace vcl
