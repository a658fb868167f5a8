#pragma once
// The training shop: one point of skill, mic or pop at a time for an owned wrestler, priced by
// his status. Training the last stat to its cap gives the wrestler's merch card.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shops/UIShopWrestlers.h"

namespace tuvex {

class UIShopTrain : public UIShopWrestlers {
 public:
  enum class Stat : int32_t { Skill = 0, Mic = 1, Pop = 2 };

  struct Price {
    int32_t cash = 0;
    std::string text;
  };

  UIShopTrain() = default;
  UIShopTrain(const UIShopTrain&) = default;

  platform::Ref<platform::GameObject> trainConfirm;
  platform::Ref<platform::UIButton> skillButton, micButton, popButton;
  platform::Ref<platform::UILabel> skillLabel, micLabel, popLabel;
  platform::Ref<platform::UIImage> trainWrestler;
  platform::Ref<platform::UILabel> skill, mic, pop, push, total;
  bool isCheat = false;

  // The Training tab: every owned wrestler with a stat below its cap.
  void PopulateTrain();
  void ShowCurrentCard(CardView* card) override;
  void OnSkillButton() { Preview(Stat::Skill); }
  void OnMicButton() { Preview(Stat::Mic); }
  void OnPopButton() { Preview(Stat::Pop); }
  // Pays for one point of the stat; refused, free of charge, when the stat is already capped.
  void TrainSkill() { Train(Stat::Skill); }
  void TrainMic() { Train(Stat::Mic); }
  void TrainPop() { Train(Stat::Pop); }
  // Prices the middle card afresh on the next frame (after a promotion or a collection change).
  void ResetCurrentCard();

  // The price of one training of card; nothing for a status outside the table.
  static std::optional<Price> TrainingPrice(const WrestlerBaseCard& card, bool owned, bool cheat);
  bool IsTrainable(Stat stat) const { return enabled_[static_cast<int32_t>(stat)]; }

  std::string TypeName() const override { return "UIShopTrain"; }

 private:
  static bool BelowCap(const WrestlerBaseCard& card, Stat stat);
  void Preview(Stat stat);
  void Train(Stat stat);
  void EnableButtons(const WrestlerBaseCard& card, bool owned);
  void UnlockMerch(const WrestlerBaseCard& card);

  bool enabled_[3] = {false, false, false};
};

}  // namespace tuvex
