#pragma once
// Lets an opened dropdown list show the selected option: after the dropdown's own tap (which
// opens the list) the list's vertical scrollbar moves to the selected option. It sits on the
// dropdown's object, after the dropdown, so its tap runs second.
#include "platform/engine/Component.h"
#include "platform/engine/EventHandlers.h"

namespace platform {
class UIDropdown;
}

namespace tuvex {

class AutoscrollDropdown : public platform::Component, public platform::IPointerClickHandler {
 public:
  // The scrollbar value never goes to the very end.
  static constexpr float MIN_VALUE = 0.001f;

  AutoscrollDropdown() = default;
  AutoscrollDropdown(const AutoscrollDropdown&) = default;

  void OnPointerClick(platform::PointerEventData& data) override;
  // The scrollbar value that shows option `index` of `count`, for a bar running top to bottom or not.
  static float ScrollValue(int index, int count, bool topToBottom);

  std::string TypeName() const override { return "AutoscrollDropdown"; }
};

}  // namespace tuvex
