#pragma once
// The base of every behaviour attached to an object: screens, widgets, controllers. The engine
// calls its hooks in a fixed order (Awake once, OnEnable/OnDisable on each effective change,
// Start before the first Update, Update and LateUpdate each frame, OnDestroy if it woke), each
// behind the error boundary. A component derived from this one must be copyable to be cloned
// by Instantiate; references to objects inside the copied subtree should be Ref<T> so that
// they follow the copy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace platform {

class GameObject;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  // Copies the component's own settings; the engine's bookkeeping starts afresh in the copy.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject* GetGameObject() const { return gameObject_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  std::string Path() const override;
  GameObject* OwningObject() const override { return gameObject_; }
  // The class name as dumps show it ("UIButton").
  virtual std::string TypeName() const;
  // A detached copy for Instantiate; null when the type is not copyable.
  virtual std::unique_ptr<Component> Clone() const;

  // Shortcuts to the holding object and the engine services that belong to a component.
  template <class T>
  T* GetComponent() const;
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Calls the named operation (see OperationTable) after delay seconds of game time.
  void CallLater(std::string_view name, double delay);
  void CallRepeating(std::string_view name, double first, double period);
  void CancelCall(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool focused) {}
  // Around SetParent, so that a transform can keep its world placement.
  virtual void OnBeforeParentChange(bool keepWorld) {}
  virtual void OnParentChanged(bool keepWorld) {}
  // On the copy made by Instantiate, before it wakes, with the component it was copied from.
  virtual void OnCloned(const Component& source, bool keepWorld) {}

 private:
  friend class GameObject;
  friend class Engine;

  using Copier = std::unique_ptr<Component> (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  Copier copier_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  bool destroyCalled_ = false;
  bool finalized_ = false;
};

}  // namespace platform

#include "platform/engine/GameObject.h"
