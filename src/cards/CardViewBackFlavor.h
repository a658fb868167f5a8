#pragma once
// The back of a tag-team card: the two members, the pair's wins and losses over the finished
// shows, the bonuses the team brings to the segment being set up (raised by an angle that
// repeats it), the fans the members appeal to, and the way to the records screen.
#include <cstdint>
#include <memory>
#include <string>

#include "cards/CardViewBack.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackFlavor : public CardViewBack {
 public:
  CardViewBackFlavor() = default;
  CardViewBackFlavor(const CardViewBackFlavor&) = default;

  platform::Ref<platform::UIImage> wrestler1Sprite;
  platform::Ref<platform::UIImage> wrestler2Sprite;
  platform::Ref<platform::UILabel> wlData;
  platform::Ref<platform::UIImage> clap;
  platform::Color gold;
  platform::Ref<platform::UILabel> cardDescription;
  platform::Ref<platform::UILabel> AlignmentValue;
  platform::Ref<platform::UILabel> SkillValue;
  platform::Ref<platform::UILabel> MicValue;
  platform::Ref<platform::UILabel> PopValue;
  platform::Ref<platform::UILabel> PushValue;
  platform::Ref<platform::UIButton> wlButton;

  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The records control: the calendar, then the records screen. The win and loss panel of that
  // screen is asked for once the card hands over to it.
  void OpenStats();
  // The pair's record over the finished weekly and house shows: wins, a line break, losses.
  static std::string GetWinLossString(int32_t wrestlerA, int32_t wrestlerB);

  std::string TypeName() const override { return "CardViewBackFlavor"; }
};

}  // namespace tuvex
