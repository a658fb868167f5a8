#pragma once
// The back of a merch card: the wrestler it belongs to, the cash it brings at the step that
// wrestler has reached, and for a one-version wrestler the item the status unlocked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardViewBack.h"
#include "data/cards/FlavorBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackMerch : public CardViewBack {
 public:
  CardViewBackMerch() = default;
  CardViewBackMerch(const CardViewBackMerch&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> flavorText;
  platform::Ref<platform::UILabel> costText;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The merch cash of a step, or none (logged) when the step is outside the card's list.
  static std::optional<int32_t> CashAt(const FlavorBaseCard& card, int32_t step);

  std::string TypeName() const override { return "CardViewBackMerch"; }
};

}  // namespace tuvex
