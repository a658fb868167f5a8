#pragma once
// Makes its toggles exclusive: at most one is on (exactly one unless switching off is allowed,
// as tab rows use it).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class UIToggle;

class UIToggleGroup : public Component {
 public:
  UIToggleGroup() = default;
  UIToggleGroup(const UIToggleGroup&) = default;

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

  bool AnyTogglesOn() const;
  // The live toggles that are on, in joining order.
  std::vector<UIToggle*> ActiveToggles() const;
  std::vector<UIToggle*> Toggles() const;
  // Turns every toggle off, firing their events.
  void SetAllTogglesOff();
  // Turns the others off, firing their events.
  void NotifyToggleOn(UIToggle* toggle);

  std::string TypeName() const override { return "UIToggleGroup"; }

 private:
  friend class UIToggle;
  void Add(UIToggle* toggle);
  void Remove(UIToggle* toggle);

  std::vector<Ref<UIToggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace platform
