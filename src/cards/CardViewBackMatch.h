#pragma once
// The back of a match card: its bonuses to skill, pop, push and mic, the injury chance, the
// price to play, the wrestler style it suits and its text.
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

class CardViewBackMatch : public CardViewBack {
 public:
  CardViewBackMatch() = default;
  CardViewBackMatch(const CardViewBackMatch&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::UILabel> skillValue;
  platform::Ref<platform::UILabel> popValue;
  platform::Ref<platform::UILabel> pushValue;
  platform::Ref<platform::UILabel> micValue;
  platform::Ref<platform::UILabel> injury;
  platform::Ref<platform::UILabel> costToPlayValue;
  platform::Ref<platform::UILabel> wrestlerType;
  platform::Ref<platform::UILabel> flavorText;

  // A hidden template of this back under parent.
  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;

  std::string TypeName() const override { return "CardViewBackMatch"; }
};

}  // namespace tuvex
