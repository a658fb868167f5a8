#pragma once
// The common part of the interactive widgets (button, toggle, slider, scroll bar, dropdown,
// input field): the interactable switch (also off under a non-interactable canvas group), the
// pressed state, and the colour tint of a target graphic for normal, pressed, selected and
// disabled, faded over a short time (through the graphic's tint multiplier).
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;
class RectTransform;

struct ColorBlock {
  Color normal = Color::White();
  Color highlighted = Color::FromBytes(245, 245, 245);
  Color pressed = Color::FromBytes(200, 200, 200);
  Color selected = Color::FromBytes(245, 245, 245);
  // Readable on the game's dark panels: dimmed, not washed out.
  Color disabled = Color::FromBytes(200, 200, 200, 128);
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class UISelectable : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  enum class State { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

  UISelectable() = default;
  UISelectable(const UISelectable&) = default;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, active and enabled, and no canvas group above turns interaction off.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  // The state tint goes to the graphic's tint multiplier, so its own colour stays whatever code
  // or tweens make it.
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  void SetDisabledColor(const Color& color);
  bool TintEnabled() const { return tint_; }
  void SetTintEnabled(bool on) {
    tint_ = on;
    SnapTint();
  }

  State CurrentState() const;
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

  std::string TypeName() const override { return "UISelectable"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Puts the tint at its target at once (no fade).
  void SnapTint();
  virtual void OnStateChanged() {}
  RectTransform* OwnRect() const;

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;

 private:
  Color TargetTint() const;
  void ApplyTint(const Color& tint);

  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool tint_ = true;
  Color currentTint_ = Color::White();
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeTime_ = 0;
  bool fading_ = false;
};

}  // namespace platform
