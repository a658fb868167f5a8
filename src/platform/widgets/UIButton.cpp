#include "platform/widgets/UIButton.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {
// A press is felt at once; the release springs back over a few frames.
constexpr float SCALE_SPEED = 1 / 0.08f;
}  // namespace

void UIButton::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void UIButton::OnPointerClick(PointerEventData& data) {
  if (!IsInteractable()) return;
  if (onClick.Count() == 0 && !OtherClickHandler()) {
    // A tap that does nothing looks like a dead screen to the player; say where it landed.
    LogWarning("UIButton {}: tapped, but the button has no click handler; nothing happens", GetGameObject()->Path());
    return;
  }
  onClick.Invoke();
}

bool UIButton::OtherClickHandler() const {
  for (Component* c : GetGameObject()->Components()) {
    if (c == this || !c->IsAlive() || !c->IsEnabled()) continue;
    // A hold button takes its taps through the press and the release.
    if (dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IPointerDownHandler*>(c) ||
        dynamic_cast<IPointerUpHandler*>(c))
      return true;
  }
  return false;
}

void UIButton::ApplyScale(float factor) {
  Transform* t = Transform::Of(GetGameObject());
  if (!t) return;
  if (!restKnown_) {
    restScale_ = t->LocalScale();
    currentFactor_ = 1;
    restKnown_ = true;
  } else if (!(t->LocalScale() == lastWritten_)) {
    // Code (a tween, a screen) scaled the button since: its scale is the new rest scale.
    restScale_ = currentFactor_ > 0 ? t->LocalScale() * (1 / currentFactor_) : t->LocalScale();
  }
  currentFactor_ = factor;
  lastWritten_ = restScale_ * factor;
  t->SetLocalScale(lastWritten_);
}

void UIButton::OnEnable() { UISelectable::OnEnable(); }

void UIButton::OnDisable() {
  if (restKnown_ && currentFactor_ != 1) ApplyScale(1);
  UISelectable::OnDisable();
}

void UIButton::Update() {
  UISelectable::Update();
  const float target = (pressed_ && IsInteractable()) ? pressedScale_ : 1;
  if (target == currentFactor_) return;
  float next = target;
  if (target > currentFactor_) {
    next =
        std::min(target, currentFactor_ + static_cast<float>(UnscaledDeltaTime()) * SCALE_SPEED * (1 - pressedScale_));
  }
  ApplyScale(next);
}

}  // namespace platform
