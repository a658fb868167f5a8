#pragma once
// The back every card kind shows until its own back is made: the picture coming in, the name,
// the kind, the card's text, and its numbers (a wrestler's skill, mic and pop; another card's
// price to play).
#include <memory>
#include <string>

#include "cards/CardViewBack.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackPlain : public CardViewBack {
 public:
  static constexpr float PICTURE_ALPHA = 0.35f;

  CardViewBackPlain() = default;
  CardViewBackPlain(const CardViewBackPlain&) = default;

  platform::Ref<platform::UIImage> frame;
  platform::Ref<platform::UIImage> picture;
  platform::Ref<platform::UILabel> title;
  platform::Ref<platform::UILabel> kind;
  platform::Ref<platform::UILabel> text;
  platform::Ref<platform::UILabel> numbers;

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The numbers line of a card.
  static std::string NumbersOf(const BaseCard& card);

  std::string TypeName() const override { return "CardViewBackPlain"; }
};

}  // namespace tuvex
