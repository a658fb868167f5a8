#pragma once
// Turns pointer samples into UI events: raycast to the topmost raycast-target graphic (through
// masks and canvas groups), down / up / click / drag / scroll to the handlers found from the hit
// upwards, enter / exit to each object as the pointer comes onto it or leaves (a lifted finger
// leaves), selection, and keyboard text to the selected object. Switched off, it sends nothing
// (the raw pointer stays readable) and any press in progress is dropped.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"

namespace platform {

class GameObject;
class Graphic;

class EventSystem {
 public:
  static constexpr float DRAG_THRESHOLD = 10;

  // The current engine's event system (made on first use).
  static EventSystem& Current();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  GameObject* SelectedObject() const { return selected_.Get(); }
  void SetSelectedObject(GameObject* object);

  // Every raycast-target graphic under the screen pixel, topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 screen) const;
  // The topmost object under the pixel, or null.
  GameObject* Raycast(Vector2 screen) const;

  // The nearest object from start upwards with an enabled component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);
  template <class H>
  static H* GetHandlerComponent(GameObject* object);

  // A child that takes a drag but does not want it (a button inside a scroll view) passes it to
  // the nearest ancestor above self that handles the same phase.
  enum class DragPhase { INITIALIZE, BEGIN, DRAG, END };
  static bool ForwardToParent(const GameObject* self, PointerEventData& data, DragPhase phase);

  // The event step: drains the pointer, text and key queues.
  void Process();
  bool IsPointerPressed() const { return pressed_; }
  const PointerEventData& CurrentPointer() const { return pointer_; }

 private:
  void OnDown(Vector2 position);
  void OnMove(Vector2 position);
  void OnUp(Vector2 position);
  void OnWheel(Vector2 position, Vector2 wheel);
  void CancelPress();
  void UpdateTextInput();
  void UpdateHover(GameObject* hit);

  bool enabled_ = true;
  bool pressed_ = false;
  bool textInputOn_ = false;
  PointerEventData pointer_;
  Ref<GameObject> selected_;
  std::vector<Ref<GameObject>> hovered_;  // the last hit and its parents, deepest first
};

// Shortcuts for screens.
void SetEventSystemEnabled(bool enabled);
bool EventSystemEnabled();
GameObject* SelectedObject();

}  // namespace platform

#include "platform/engine/GameObject.h"

namespace platform {

template <class H>
H* EventSystem::GetHandlerComponent(GameObject* object) {
  if (!object || !object->IsAlive()) return nullptr;
  for (Component* c : object->Components()) {
    if (!c->IsEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) return h;
  }
  return nullptr;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  for (GameObject* g = start; g; g = g->Parent()) {
    if (!g->IsAlive() || !g->ActiveInHierarchy()) continue;
    if (GetHandlerComponent<H>(g)) return g;
  }
  return nullptr;
}

}  // namespace platform
