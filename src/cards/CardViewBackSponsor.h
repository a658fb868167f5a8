#pragma once
// The back of a sponsor card: what it pays (a range while browsing, the exact cash while a slot
// is being filled), the No Contest! and Stipulation! cards' notes, and its description.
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

class CardViewBackSponsor : public CardViewBack {
 public:
  CardViewBackSponsor() = default;
  CardViewBackSponsor(const CardViewBackSponsor&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> topText;
  platform::Ref<platform::UILabel> flavorText;
  platform::Ref<platform::UILabel> costText;
  platform::Ref<platform::UILabel> incomeText;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;

  std::string TypeName() const override { return "CardViewBackSponsor"; }
};

}  // namespace tuvex
