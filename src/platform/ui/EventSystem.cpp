/*
 * Drains the input queues once per event step and turns the samples into calls on UI handlers. A
 * press fixes its press and drag targets on the way down; moves and the release then work from
 * those stored references, while hover follows a fresh raycast. One pointer state serves the whole
 * system, so only one press exists at a time. Handlers run in the middle of these methods and may
 * destroy objects or change state, which is why references are read again after calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/UIRuntime.h"

namespace platform {
namespace {

// Sends to every enabled component of target implementing H; false when none does.
template <class H, class F>
bool Execute(GameObject* target, F call) {
  // Returns true when a handler was found, whether or not its call succeeded.
  if (!target || !target->IsAlive()) return false;
  bool any = false;
  for (Component* c : target->Components()) {
    if (!c->IsAlive() || !c->IsEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      // The reference is tested again inside the boundary, right before the call, so a component
      // that is gone by then is not called.
      Ref<Component> alive(c);
      ErrorBoundary::Run("UI event", c, [&] {
        if (alive) call(*h);
      });
    }
  }
  return any;
}

// The handler from start upwards, sent the event; the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F call) {
  // Only the nearest object with a handler gets the event; it does not travel further up.
  GameObject* target = EventSystem::GetEventHandler<H>(start);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace

EventSystem& EventSystem::Current() { return UIRuntime::Get().Events(); }

void SetEventSystemEnabled(bool enabled) { EventSystem::Current().SetEnabled(enabled); }
bool EventSystemEnabled() { return EventSystem::Current().Enabled(); }
GameObject* SelectedObject() { return EventSystem::Current().SelectedObject(); }

void EventSystem::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Switching off in mid-press has to end the press here, because Process discards later samples,
  // including the release.
  if (!on) CancelPress();
}

void EventSystem::SetSelectedObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // The new selection is stored before either callback, so OnDeselect and OnSelect both see it as
  // current.
  selected_ = object;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  UpdateTextInput();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return {};
  return RenderQueue::Collect(*engine).Raycast(screen);
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front()->GetGameObject();
}

bool EventSystem::ForwardToParent(const GameObject* self, PointerEventData& data, DragPhase phase) {
  // The search starts above self; starting at self would find the same handler again and recurse
  // without end.
  GameObject* parent = self ? self->Parent() : nullptr;
  switch (phase) {
    case DragPhase::INITIALIZE:
      return ExecuteHierarchy<IInitializePotentialDragHandler>(parent,
                                                               [&](auto& h) { h.OnInitializePotentialDrag(data); });
    case DragPhase::BEGIN: return ExecuteHierarchy<IBeginDragHandler>(parent, [&](auto& h) { h.OnBeginDrag(data); });
    case DragPhase::DRAG: return ExecuteHierarchy<IDragHandler>(parent, [&](auto& h) { h.OnDrag(data); });
    case DragPhase::END: return ExecuteHierarchy<IEndDragHandler>(parent, [&](auto& h) { h.OnEndDrag(data); });
  }
  return false;
}

void EventSystem::Process() {
  Input::BeginFrame();
  PointerSample sample;
  while (Input::NextPointer(sample)) {
    // Samples are still taken from the queue while switched off, so old taps do not replay when it
    // is switched on again. The flag is tested per sample because a handler may change it during
    // the loop.
    if (!enabled_) continue;
    switch (sample.kind) {
      case PointerSample::Kind::DOWN: OnDown(sample.position); break;
      case PointerSample::Kind::MOVE: OnMove(sample.position); break;
      case PointerSample::Kind::UP: OnUp(sample.position); break;
      case PointerSample::Kind::WHEEL: OnWheel(sample.position, sample.wheel); break;
    }
  }
  std::string text;
  while (Input::NextText(text)) {
    if (enabled_) Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(text); });
  }
  EditKey key;
  while (Input::NextEditKey(key)) {
    if (enabled_) Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnEditKey(key); });
  }
  // Run each step as well as on selection changes, to notice a selected object that was destroyed
  // or lost its enabled text handler.
  UpdateTextInput();
}

void EventSystem::UpdateHover(GameObject* hit) {
  // The hit and everything above it are under the pointer; each object hears once when the
  // pointer comes onto it and once when it leaves, however deep the hit inside it changes.
  std::vector<GameObject*> now;
  // Moving from button A to its sibling B under panel P gives the lists [A, P] and [B, P]: A gets
  // an exit, B an enter and P nothing.
  for (GameObject* g = hit; g; g = g->Parent()) now.push_back(g);
  std::vector<Ref<GameObject>> before = std::move(hovered_);
  hovered_.clear();
  for (GameObject* g : now) hovered_.emplace_back(g);
  // Handlers get a copy with the new hit, leaving the stored pointer untouched.
  PointerEventData data = pointer_;
  data.hit = hit;
  for (const Ref<GameObject>& old : before) {
    GameObject* g = old.Get();
    if (g && std::find(now.begin(), now.end(), g) == now.end())
      Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Exits run from the deepest object up; enters run in reverse, so a parent hears before its
  // child.
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    bool was = false;
    for (const Ref<GameObject>& old : before) was = was || old.Get() == *it;
    if (!was) Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::OnDown(Vector2 position) {
  // A second down without an up first finishes the old press at its last position, so its handlers
  // get their up and end-drag before the state is reset.
  if (pressed_) OnUp(pointer_.position);
  pointer_ = PointerEventData{};
  pointer_.position = pointer_.pressPosition = position;
  GameObject* hit = Raycast(position);
  pointer_.hit = hit;
  pointer_.rawPointerPress = hit;
  pointer_.eligibleForClick = true;
  pointer_.clickCount = 1;
  if (hit) {
    if (const Canvas* canvas = Canvas::Of(hit)) pointer_.pressEventCamera = canvas->EventCamera();
  }
  pressed_ = true;
  UpdateHover(hit);
  // Pressing where nothing selectable lies passes null and clears the selection. This comes before
  // the down event, so a down handler sees the new selection.
  SetSelectedObject(GetEventHandler<ISelectHandler>(hit));
  GameObject* press =
      ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // An object that handles only clicks still becomes the press target, since OnUp compares against
  // it.
  if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
  pointer_.pointerPress = press;
  GameObject* drag = GetEventHandler<IDragHandler>(hit);
  pointer_.pointerDrag = drag;
  if (drag) {
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
  }
}

void EventSystem::OnMove(Vector2 position) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  // Hover is updated with or without a press, so a mouse passing over also sends enter and exit.
  UpdateHover(Raycast(position));
  if (!pressed_) return;
  GameObject* drag = pointer_.pointerDrag.Get();
  if (!drag) return;
  // Distance is measured from the press point, not from the last sample, so slow movement adds up.
  // A press at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag.
  if (!pointer_.dragging && Vector2::Distance(position, pointer_.pressPosition) >= DRAG_THRESHOLD) {
    pointer_.dragging = true;
    // Once a drag has begun, the release gives no click, even over the object that was pressed.
    pointer_.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    // A drag that another object took ends the press of the one under the finger.
    GameObject* press = pointer_.pointerPress.Get();
    if (press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.pointerPress = nullptr;
    }
  }
  // The target is read again because OnBeginDrag may have removed it. The move that starts a drag
  // also delivers the first OnDrag.
  if (pointer_.dragging && (drag = pointer_.pointerDrag.Get())) {
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
  }
}

void EventSystem::OnUp(Vector2 position) {
  if (!pressed_) return;
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  GameObject* hit = Raycast(position);
  pointer_.hit = hit;
  // Cleared before any handler runs, so a handler that switches the system off finds no press to
  // cancel and the drag is ended just once.
  pressed_ = false;
  GameObject* press = pointer_.pointerPress.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
  // A click needs the release to resolve to the same object as the press. The stored reference is
  // compared again because OnPointerUp has run in between.
  if (press && press == clickHandler && pointer_.eligibleForClick && pointer_.pointerPress.Get() == press) {
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  // The end of the drag comes last, after the up event, with the drag target still stored.
  if (pointer_.dragging) {
    if (GameObject* drag = pointer_.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  pointer_.dragging = false;
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  // A lifted finger is over nothing any more.
  UpdateHover(nullptr);
}

void EventSystem::OnWheel(Vector2 position, Vector2 wheel) {
  // Separate event data keeps a wheel turn from disturbing a press or drag in progress.
  PointerEventData data;
  data.position = position;
  data.scrollDelta = wheel;
  GameObject* hit = Raycast(position);
  data.hit = hit;
  ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::CancelPress() {
  if (!pressed_) return;
  // Cleared first so that a nested call returns at once, and a later release is ignored by OnUp.
  pressed_ = false;
  // A scroll view mid-drag must still let go.
  if (pointer_.dragging) {
    if (GameObject* drag = pointer_.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  UpdateHover(nullptr);
}

void EventSystem::UpdateTextInput() {
  const bool want = GetHandlerComponent<ITextInputHandler>(selected_.Get()) != nullptr;
  // SDL is called only when the wanted state changes, not on each step.
  if (want == textInputOn_) return;
  textInputOn_ = want;
  // Only a window has a keyboard to switch; headless text arrives through the queue.
  UIRuntime* ui = UIRuntime::TryGet();
  if (!ui || !ui->AttachedWindow()) return;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace platform
