/*
 * Fills the generic back from the data that any card carries, asking for the card's real type just
 * to choose its numbers line.
 */
#include "cards/CardViewBackPlain.h"

#include "cards/CardTemplates.h"
#include "data/cards/WrestlerBaseCard.h"
#include "shell/kit/CardArt.h"

namespace tuvex {

// A wrestler gives a line such as "Skill 70   Mic 60   Pop 80". Another card costing 25 gives
// "Cost to play: $ 25", and a cost of 0 or less gives an empty line.
std::string CardViewBackPlain::NumbersOf(const BaseCard& card) {
  if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card))
    return "Skill " + std::to_string(wrestler->CurrentSkill()) + "   Mic " + std::to_string(wrestler->CurrentMic()) +
           "   Pop " + std::to_string(wrestler->CurrentPop());
  const int32_t cost = card.CostToPlay();
  return cost > 0 ? "Cost to play: $ " + std::to_string(cost) : "";
}

void CardViewBackPlain::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  if (!card) return;
  if (platform::UIImage* rim = frame.Get()) rim->SetColor(CardTemplates::RimColor(*card));
  if (platform::UIImage* art = picture.Get()) {
    art->SetSprite(CardArt::Picture(card->SelectedImage(), *card));
    // The picture is made invisible first so that the entrance starts from nothing; it is handed
    // 0.35, which keeps the picture faint behind the text.
    art->SetAlpha(0);
    PictureEntrance(art, PICTURE_ALPHA, 0);
  }
  if (platform::UILabel* label = title.Get()) label->SetText(card->Name());
  if (platform::UILabel* label = kind.Get()) label->SetText(CardTemplates::KindName(card->cardType));
  if (platform::UILabel* label = text.Get()) label->SetText(card->flavorText);
  if (platform::UILabel* label = numbers.Get()) label->SetText(NumbersOf(*card));
}

}  // namespace tuvex
