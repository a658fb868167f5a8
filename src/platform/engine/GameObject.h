#pragma once
// A named node of the object tree: it holds components and child objects and an active flag.
// Showing a panel is activating its object; an inactive parent makes its whole subtree
// inactive in the hierarchy. Objects are owned by their parent (or their scene); game code
// holds raw pointers for the moment or Ref<GameObject> across frames.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class Engine;

class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const override;
  GameObject* OwningObject() const override { return const_cast<GameObject*>(this); }
  // The scene it belongs to, -1 while detached.
  int SceneIndex() const;

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  GameObject* Parent() const { return parent_; }
  // Null parent makes it a root of its scene. Refused when parent lies inside this subtree.
  void SetParent(GameObject* parent, bool keepWorld = true);
  // Live children only: a destroyed child is skipped at once.
  int ChildCount() const;
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;

  // "a/b" below this object; inactive objects are found; "name[n]" picks the n-th namesake.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... A>
  requires std::is_base_of_v<Component, T> T* AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    Component::Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) copier = &CopyAs<T>;
    Attach(std::move(component), copier);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    // Asked for every object drawn or laid out, every frame: the answer is kept until a component
    // is added or removed, or the one found dies (the first live match stays the first).
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : lookups_) {
      if (l.type == type && l.version == componentsVersion_ && (!l.owner || l.owner->IsAlive()))
        return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    Component* owner = nullptr;
    for (const auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        owner = c.get();
        break;
      }
    }
    lookups_[nextLookup_] = Lookup{type, owner, found, componentsVersion_};
    nextLookup_ = (nextLookup_ + 1) % LOOKUPS;
    return found;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    // Most objects hold none of most types: the kept first match says so without a scan.
    if (!GetComponent<T>()) return out;
    for (const auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  // Self included, depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  // The nearest one on this object or an ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_) {
      if (!g->IsAlive()) continue;
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  // Live components in the order they were added.
  std::vector<Component*> Components() const;

 private:
  friend class Engine;
  friend class Component;

  GameObject(std::string name, std::shared_ptr<LifeToken> reserved = nullptr);

  template <class T>
  static std::unique_ptr<Component> CopyAs(const Component& source) {
    return std::make_unique<T>(static_cast<const T&>(source));
  }

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component, Component::Copier copier);
  // Recomputes activity after a change above or here, running the hooks it calls for.
  void RefreshActivity();
  // The owning slot list: the parent's children, or the scene's roots.
  std::vector<std::unique_ptr<GameObject>>* Siblings() const;
  void SetSceneRecursive(int scene);
  void KillRecursive();

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool attached_ = false;
  bool finalized_ = false;
  int scene_ = -1;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Changed whenever components_ is, so that the kept lookups below start afresh.
  void ComponentsChanged() { ++componentsVersion_; }
  struct Lookup {
    const std::type_info* type = nullptr;
    Component* owner = nullptr;  // the component found, null for none
    void* found = nullptr;       // owner as the type asked for
    uint32_t version = 0;
  };
  // Room for every type the frame asks each object for (layout, drawing), so that none pushes
  // another out.
  static constexpr int LOOKUPS = 16;
  uint32_t componentsVersion_ = 0;
  mutable Lookup lookups_[LOOKUPS];
  mutable int nextLookup_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace platform
