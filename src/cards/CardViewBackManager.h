#pragma once
// The back of an event card (a manager or a trainer): the alignment and style it suits, its
// bonuses, the cash it brings and its description.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/CardViewBack.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackManager : public CardViewBack {
 public:
  CardViewBackManager() = default;
  CardViewBackManager(const CardViewBackManager&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> AlignmentValue;
  platform::Ref<platform::UILabel> StyleValue;
  platform::Ref<platform::UILabel> SkillValue;
  platform::Ref<platform::UILabel> MicValue;
  platform::Ref<platform::UILabel> PopValue;
  platform::Ref<platform::UILabel> PushValue;
  platform::Ref<platform::UILabel> cardDescription;
  platform::Ref<platform::UILabel> cardCash;
  platform::Ref<platform::UILabel> cardEvent;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The alignment as the back colours it ("<color=#5555FF>Heroic</color>", "Any").
  static std::string AlignmentText(WrestlerBaseCard::Align align);

  std::string TypeName() const override { return "CardViewBackManager"; }
};

}  // namespace tuvex
