/*
 * Keeps the object tree: each object owns its components and children through unique pointers,
 * while a scene owns its roots. Activity flows down from parent to child, and a change is passed
 * to the engine for each component before the children follow. Operations that run hooks hold an
 * error boundary scope, so that whatever a hook destroys stays in memory until AfterDispatch. Dead
 * objects can therefore linger in the lists, and the counting and index methods skip them.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

// Hooks may add, remove or destroy components and children while a traversal runs, so
// traversals walk a snapshot of tokens and skip whatever has been freed or finalized.
std::vector<std::shared_ptr<LifeToken>> Snapshot(const std::vector<std::unique_ptr<Component>>& list) {
  std::vector<std::shared_ptr<LifeToken>> out;
  out.reserve(list.size());
  for (const auto& item : list) out.push_back(item->Token());
  return out;
}

std::vector<std::shared_ptr<LifeToken>> Snapshot(const std::vector<std::unique_ptr<GameObject>>& list) {
  std::vector<std::shared_ptr<LifeToken>> out;
  out.reserve(list.size());
  for (const auto& item : list) out.push_back(item->Token());
  return out;
}

}  // namespace

GameObject::GameObject(std::string name, std::shared_ptr<LifeToken> reserved)
    : Object(std::move(reserved)), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go before children, so that nothing outlives the object that holds it.
  ComponentsChanged();
  components_.clear();
  children_.clear();
}

// Only scenes above 0 get a prefix: Camera under Ring is "1:Ring/Camera" in scene 1 and
// "Ring/Camera" in scene 0.
std::string GameObject::Path() const {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = this; g; g = g->parent_) chain.push_back(g);
  std::string path;
  const GameObject* root = chain.back();
  if (root->scene_ > 0) path = std::to_string(root->scene_) + ":";
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

int GameObject::SceneIndex() const { return scene_; }

void GameObject::SetActive(bool active) {
  if (!IsAlive() || activeSelf_ == active) return;
  activeSelf_ = active;
  {
    ErrorBoundary::Scope scope(this);
    RefreshActivity();
    // Needs the refreshed activity, so it comes after RefreshActivity.
    if (!active) Engine::Current().Routines().StopInactiveOwners();
  }
  // May free this object if a hook destroyed it, so no member may be touched after this call.
  ErrorBoundary::AfterDispatch();
}

void GameObject::RefreshActivity() {
  // A root has no parent to ask, so being attached stands in for an active one; a detached tree
  // stays inactive.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : attached_;
  const bool should = IsAlive() && !finalized_ && activeSelf_ && parentActive;
  // Children depend only on their own state and this flag, so an unchanged flag ends the walk.
  // Switching on a child of an inactive parent stops here and syncs nothing.
  if (should == activeInHierarchy_) return;
  // Set before any hook runs, so that a hook which toggles this object again compares against the
  // new state, and the children below read whatever value is then current.
  activeInHierarchy_ = should;
  Engine& engine = Engine::Current();
  for (const auto& token : Snapshot(components_)) {
    if (token->memory) engine.SyncComponent(static_cast<Component*>(token->memory));
  }
  for (const auto& token : Snapshot(children_)) {
    if (token->memory) static_cast<GameObject*>(token->memory)->RefreshActivity();
  }
}

// The list that owns this object, or null for a root that is detached or whose scene cannot be
// found.
std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const {
  if (parent_) return &parent_->children_;
  if (!attached_ || scene_ < 0) return nullptr;
  Scene* scene = Engine::Current().Scenes().GetScene(scene_);
  return scene ? &scene->roots_ : nullptr;
}

void GameObject::SetSceneRecursive(int scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Only marks the subtree dead; nothing is unlinked or freed and no list changes, so plain loops
// are enough.
void GameObject::KillRecursive() {
  MarkDead();
  for (auto& component : components_) component->MarkDead();
  for (auto& child : children_) child->KillRecursive();
}

// The object itself does not count as its own ancestor, which is why SetParent tests for that case
// separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_) {
    if (g == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  if (!IsAlive() || !attached_) return;
  if (parent == parent_ && parent) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    LogWarning("SetParent refused: {} cannot go under its own subtree ({})", Path(), parent->Path());
    return;
  }
  if (parent && (!parent->IsAlive() || !parent->attached_)) {
    LogWarning("SetParent refused: the new parent of {} is destroyed", Path());
    return;
  }
  Engine& engine = Engine::Current();
  // With no new parent, the object becomes a root of the scene it is already in.
  const int targetScene = parent ? parent->scene_ : scene_;
  Scene* scene = engine.Scenes().GetScene(targetScene);
  if (!parent && !scene) return;
  if (!parent && !parent_) return;  // already a root of its scene
  {
    ErrorBoundary::Scope scope(this);
    for (const auto& token : Snapshot(components_)) {
      if (auto* c = static_cast<Component*>(token->memory); c && c->IsAlive())
        ErrorBoundary::Run("OnBeforeParentChange", c, [&] { c->OnBeforeParentChange(keepWorld); });
    }
    // Looked up only after the hooks, since one of them may have moved this object to another
    // list.
    auto* siblings = Siblings();
    if (!siblings) return;
    auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings->end()) return;
    // Ownership is held here across the erase; erasing the entry while it still owned the object
    // would delete it.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings->erase(it);
    parent_ = parent;
    if (parent) {
      parent->children_.push_back(std::move(self));
    } else {
      scene->roots_.push_back(std::move(self));
    }
    // Every object stores its own scene index, so a move between scenes has to rewrite the whole
    // subtree.
    SetSceneRecursive(targetScene);
    for (const auto& token : Snapshot(components_)) {
      if (auto* c = static_cast<Component*>(token->memory); c && c->IsAlive())
        ErrorBoundary::Run("OnParentChanged", c, [&] { c->OnParentChanged(keepWorld); });
    }
    // Comes after OnParentChanged, so those hooks still see the activity from before the move, and
    // any enabling or disabling follows them.
    RefreshActivity();
    if (!activeInHierarchy_) engine.Routines().StopInactiveOwners();
  }
  ErrorBoundary::AfterDispatch();
}

int GameObject::ChildCount() const {
  return static_cast<int>(
      std::count_if(children_.begin(), children_.end(), [](const auto& c) { return c->IsAlive(); }));
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0) return nullptr;
  for (const auto& child : children_) {
    if (!child->IsAlive()) continue;
    // The index counts down on live children only: with A, a dead B and C, index 1 gives C.
    if (index-- == 0) return child.get();
  }
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  auto* siblings = Siblings();
  if (!siblings) return 0;
  int index = 0;
  for (const auto& s : *siblings) {
    if (s.get() == this) return index;
    if (s->IsAlive()) ++index;
  }
  return 0;
}

// The index refers to the list without this object. Moving A to 1 in A, B, C first leaves B, C,
// then inserts before C, giving B, A, C. Negative values act as 0, and values past the end append.
void GameObject::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || !IsAlive()) return;
  auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& p) { return p.get() == this; });
  if (it == siblings->end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings->erase(it);
  // Insert before the index-th live sibling, or at the end.
  auto at = siblings->begin();
  int live = 0;
  for (; at != siblings->end(); ++at) {
    if (!(*at)->IsAlive()) continue;
    if (live++ == std::max(index, 0)) break;
  }
  siblings->insert(at, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Each segment is matched among the direct children of the previous match, and the first one
// without a match ends the search with null.
GameObject* GameObject::FindChild(std::string_view path) const {
  auto parsed = ObjectPath::Parse(path, false);
  if (!parsed) return nullptr;
  const GameObject* at = this;
  for (const auto& segment : parsed->segments) {
    std::vector<GameObject*> candidates;
    for (const auto& child : at->children_) candidates.push_back(child.get());
    at = ObjectPath::Pick(candidates, segment);
    if (!at) return nullptr;
  }
  return const_cast<GameObject*>(at);
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    if (c->IsAlive()) out.push_back(c.get());
  }
  return out;
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  raw->copier_ = copier;
  components_.push_back(std::move(component));
  ComponentsChanged();
  Engine& engine = Engine::Current();
  engine.Register(raw);
  // A component added to a dead object is still owned and registered, but it dies at once and is
  // not synced here.
  if (!IsAlive()) {
    raw->MarkDead();
    return;
  }
  {
    // Hooks run by the sync create their parentless objects in this object's scene, and the
    // component stays in memory until the scope has closed, even if it destroys itself.
    ErrorBoundary::Scope scope(raw);
    engine.SyncComponent(raw);
  }
  ErrorBoundary::AfterDispatch();
}

}  // namespace platform
