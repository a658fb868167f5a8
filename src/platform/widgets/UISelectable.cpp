/*
 * Derives one state from the interactable switch, the pointer flags and the selected object, and
 * tints a target graphic to match. Pointer events set flags, and Update compares the tint that the
 * state calls for with the last one aimed at, starting a fade when they differ. Changes made
 * elsewhere, such as a new selection, are therefore noticed without a call. Changing the colours
 * or the graphic, enabling and disabling skip the fade through SnapTint.
 */
#include "platform/widgets/UISelectable.h"

#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UISelectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Otherwise a press held at this moment would show again once the widget is switched back on.
  if (!on) pressed_ = false;
  OnStateChanged();
}

bool UISelectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  return CanvasGroup::InteractableFor(GetGameObject());
}

void UISelectable::SetTargetGraphic(Graphic* graphic) {
  // The graphic left behind goes back to its own colour.
  if (Graphic* old = targetGraphic_.Get(); old && old != graphic) old->SetTint(Color::White());
  targetGraphic_ = graphic;
  SnapTint();
}

void UISelectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  SnapTint();
}

void UISelectable::SetDisabledColor(const Color& color) {
  colors_.disabled = color;
  SnapTint();
}

// The order sets the priority: a pressed widget shows as pressed even when selected, and selection
// hides hovering.
UISelectable::State UISelectable::CurrentState() const {
  if (!IsInteractable()) return State::DISABLED;
  if (pressed_) return State::PRESSED;
  if (EventSystem::Current().SelectedObject() == GetGameObject()) return State::SELECTED;
  if (hovered_) return State::HIGHLIGHTED;
  return State::NORMAL;
}

Color UISelectable::TargetTint() const {
  Color c = colors_.normal;
  switch (CurrentState()) {
    case State::DISABLED: c = colors_.disabled; break;
    case State::PRESSED: c = colors_.pressed; break;
    case State::SELECTED: c = colors_.selected; break;
    case State::HIGHLIGHTED: c = colors_.highlighted; break;
    case State::NORMAL: break;
  }
  return c * colors_.colorMultiplier;
}

void UISelectable::ApplyTint(const Color& tint) {
  // Recorded before the early returns and without clamping, so a later fade has its starting point
  // even when no graphic was tinted.
  currentTint_ = tint;
  Graphic* graphic = targetGraphic_.Get();
  if (!graphic) return;
  if (!tint_) {
    graphic->SetTint(Color::White());
    return;
  }
  graphic->SetTint(Color(Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b), Clamp01(tint.a)));
}

void UISelectable::SnapTint() {
  fading_ = false;
  // Moving the fade's target as well keeps the next Update from seeing a difference and starting a
  // fade.
  fadeTo_ = TargetTint();
  ApplyTint(fadeTo_);
}

void UISelectable::OnEnable() {
  pressed_ = false;
  hovered_ = false;
  SnapTint();
}

void UISelectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  SnapTint();
}

void UISelectable::Update() {
  const Color target = TargetTint();
  if (!(target == fadeTo_)) {
    // Starting from the tint reached so far lets a fade that is interrupted halfway turn without a
    // jump.
    fadeFrom_ = currentTint_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fading_ = colors_.fadeDuration > 0;
    if (!fading_) ApplyTint(target);
  }
  if (fading_) {
    fadeTime_ += static_cast<float>(UnscaledDeltaTime());
    const float t = colors_.fadeDuration > 0 ? fadeTime_ / colors_.fadeDuration : 1;
    ApplyTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1) fading_ = false;
  }
}

void UISelectable::OnPointerDown(PointerEventData& data) {
  if (!IsInteractable()) return;
  pressed_ = true;
  OnStateChanged();
}

void UISelectable::OnPointerUp(PointerEventData& data) {
  // A release counts only after an accepted press, so OnStateChanged isn't called for a press that
  // was refused.
  if (!pressed_) return;
  pressed_ = false;
  OnStateChanged();
}

void UISelectable::OnPointerEnter(PointerEventData& data) { hovered_ = true; }
void UISelectable::OnPointerExit(PointerEventData& data) { hovered_ = false; }

RectTransform* UISelectable::OwnRect() const { return RectTransform::Of(GetGameObject()); }

}  // namespace platform
