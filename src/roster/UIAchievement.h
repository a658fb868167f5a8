#pragma once
// One row of the achievements list: the reward, the name, the progress or the description, and
// the claim button once the goal is reached.
#include <string>

#include "data/cards/Achievement.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UIAchievement : public platform::UIRecyclingCell {
 public:
  static constexpr const char* SPONSOR_UNLOCKED = "YOU'VE JUST UNLOCKED A SPONSOR CARD!";
  static constexpr int32_t SPONSOR_GIFT = 1393;

  UIAchievement() = default;
  UIAchievement(const UIAchievement&) = default;

  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::GameObject> claim;
  AchievementType achievement = AchievementType::GotAPrice;

  // Writes the row for the player state's achievement of that type.
  void Init(AchievementType type);
  // The row's whole text; fedColor is the scheme's federation colour (hex, no '#').
  static std::string RowText(const Achievement& achievement, const std::string& fedColor);
  // What the measuring label is given for an achievement's height.
  static std::string MeasureText(const Achievement& achievement);
  static bool Claimable(const Achievement& achievement) {
    return achievement.current >= achievement.goal && !achievement.claimed;
  }
  // Pays the reward once.
  void Claim();

  std::string TypeName() const override { return "UIAchievement"; }

 protected:
  // A copy's button has no handler of its own: the row wires its claim when it wakes.
  void Awake() override;

 private:
  static std::string FedColor();
};

}  // namespace tuvex
