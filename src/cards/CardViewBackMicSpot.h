#pragma once
// The back of a mic-spot card: the wrestler styles it favours, how many may talk, its price
// and its text. The house mic spots carry no picture.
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

class CardViewBackMicSpot : public CardViewBack {
 public:
  CardViewBackMicSpot() = default;
  CardViewBackMicSpot(const CardViewBackMicSpot&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> alignmentText;
  platform::Ref<platform::UILabel> minWrestlerText;
  platform::Ref<platform::UILabel> maxWrestlerText;
  platform::Ref<platform::UILabel> flavorText;
  platform::Ref<platform::UILabel> costText;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The house mic spots and the crowd-work spots show no picture.
  static bool HasPicture(int32_t id) { return !((id >= 297 && id <= 302) || (id >= 592 && id <= 599)); }

  std::string TypeName() const override { return "CardViewBackMicSpot"; }
};

}  // namespace tuvex
