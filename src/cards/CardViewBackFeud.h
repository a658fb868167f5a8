#pragma once
// The back of a faction-feud card: the template's own picture and the card's text.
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

class CardViewBackFeud : public CardViewBack {
 public:
  CardViewBackFeud() = default;
  CardViewBackFeud(const CardViewBackFeud&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> cardDescription;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;

  std::string TypeName() const override { return "CardViewBackFeud"; }
};

}  // namespace tuvex
