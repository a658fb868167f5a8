#pragma once
// The push button: a tap on it (down and up on the button, no drag between) runs its click
// handlers, which screens add and remove at run time; code can click it too. While pressed it
// shrinks to 0.95 and takes the pressed tint; not interactable, it shows the disabled tint and
// ignores taps. A tap on an interactable button with no handler (and nothing else on its object
// that takes the tap) is logged as a warning, so that a dead button shows in a headless run.
#include "platform/engine/Event.h"
#include "platform/widgets/UISelectable.h"

namespace platform {

class UIButton : public UISelectable, public IPointerClickHandler {
 public:
  static constexpr float PRESSED_SCALE = 0.95f;

  UIButton() = default;
  UIButton(const UIButton&) = default;

  // Handlers added during a click wait for the next one.
  Event<> onClick;

  // Runs the click handlers when the button is interactable (as a tap would).
  void Click();
  void OnPointerClick(PointerEventData& data) override;

  void SetPressedScale(float scale) { pressedScale_ = scale; }
  float PressedScale() const { return pressedScale_; }

  std::string TypeName() const override { return "UIButton"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyScale(float factor);
  // Another component on the object takes the tap itself (its click, or its press and release).
  bool OtherClickHandler() const;

  float pressedScale_ = PRESSED_SCALE;
  // The scale the button had at rest; the press scales from it.
  bool restKnown_ = false;
  Vector3 restScale_ = Vector3::One();
  float currentFactor_ = 1;
  Vector3 lastWritten_ = Vector3::One();
};

}  // namespace platform
