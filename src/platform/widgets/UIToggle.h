#pragma once
// An on/off switch: a tap flips it, its checkmark graphic shows while it is on, and a change of
// isOn (by tap or code) fires onValueChanged once; SetIsOnWithoutNotify changes it silently. In
// a group, switching one on switches the others off.
#include "platform/engine/Event.h"
#include "platform/widgets/UISelectable.h"
#include "platform/widgets/UIToggleGroup.h"

namespace platform {

class UIToggleGroup;

class UIToggle : public UISelectable, public IPointerClickHandler {
 public:
  UIToggle() = default;
  UIToggle(const UIToggle&) = default;

  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  // Shown (its object active) while on.
  void SetCheckmark(GameObject* checkmark);
  GameObject* Checkmark() const { return checkmark_.Get(); }

  UIToggleGroup* Group() const { return group_.Get(); }
  // Joins the group (leaving any other); an "on" toggle joining turns the group's others off.
  void SetGroup(UIToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  std::string TypeName() const override { return "UIToggle"; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class UIToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Ref<GameObject> checkmark_;
  Ref<UIToggleGroup> group_;
};

}  // namespace platform
