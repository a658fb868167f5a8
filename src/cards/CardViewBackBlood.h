#pragma once
// The back of a blood feud card: the four wrestlers coming forward, the feud's text and the
// star rating it adds to a show, raised when an angle repeats the feud; an agent's card shows
// one large picture and its own bonus.
#include <memory>
#include <string>

#include "cards/CardViewBack.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackBlood : public CardViewBack {
 public:
  static constexpr float ANGLE_BONUS = 0.5f;

  CardViewBackBlood() = default;
  CardViewBackBlood(const CardViewBackBlood&) = default;

  platform::Ref<platform::UIImage> wrestler1Sprite;
  platform::Ref<platform::UIImage> wrestler2Sprite;
  platform::Ref<platform::UIImage> wrestler3Sprite;
  platform::Ref<platform::UIImage> wrestler4Sprite;
  platform::Ref<platform::UILabel> cardDescription;
  platform::Ref<platform::UILabel> AlignmentValue;

  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The records control: the calendar, then the records screen. The win and loss panel of that
  // screen is asked for once the card hands over to it.
  void OpenStats();
  // The bonus line: an agent's, or the feud's with the angle bonus added.
  static std::string BonusText(float match, bool agent, bool angle);

  std::string TypeName() const override { return "CardViewBackBlood"; }

 private:
  // Where a one-on-one feud's two pictures stand.
  static constexpr float PAIR_LOWERED_Y = 80;
  void LowerPair();
};

}  // namespace tuvex
