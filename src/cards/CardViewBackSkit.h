#pragma once
// The back of a skit card: the style it favours, how many wrestlers it takes (attackers and
// victims for the attack skits, with how long the victims stay hurt), its price and its text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardViewBack.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackSkit : public CardViewBack {
 public:
  CardViewBackSkit() = default;
  CardViewBackSkit(const CardViewBackSkit&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> topText;
  platform::Ref<platform::UILabel> wrestlerTypeText;
  platform::Ref<platform::UILabel> minWrestlerText;
  platform::Ref<platform::UILabel> maxWrestlerText;
  platform::Ref<platform::UILabel> minTagText;
  platform::Ref<platform::UILabel> maxTagText;
  platform::Ref<platform::UILabel> victimsText;
  platform::Ref<platform::GameObject> star;
  platform::Ref<platform::UIImage> starRating;
  platform::Ref<platform::UILabel> flavorText;
  platform::Ref<platform::UILabel> costLabel;
  platform::Ref<platform::UILabel> costText;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;

  std::string TypeName() const override { return "CardViewBackSkit"; }
};

}  // namespace tuvex
