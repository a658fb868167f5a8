#pragma once
// One reward button of the daily streak: its stars light up with the counted days, it can be
// claimed once per streak when the streak has reached its days, and the 30-day reward also pays
// the earlier ones not claimed and starts a new streak.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class UIReward : public platform::Component {
 public:
  static constexpr std::array<int32_t, 3> DAYS{5, 15, 30};
  // A star of a day the streak has not reached.
  static constexpr platform::Color UNLIT{0.5f, 0.5f, 0.5f, 1};

  UIReward() = default;
  UIReward(const UIReward&) = default;

  int32_t days = 5;
  platform::Ref<platform::UIButton> claim;
  platform::Ref<platform::GameObject> claimed;
  std::vector<platform::Ref<platform::UIImage>> stars;

  // Builds the button for days under parent (shown).
  static UIReward* Build(platform::GameObject* parent, int32_t days);

  // The look and the flag as the counted days have them.
  void Refresh();
  // The button's handler.
  void Claim();

  std::string TypeName() const override { return "UIReward"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
