/*
 * Builds the hidden back of a match card and fills it from the card alone, with no look at the
 * player or the booking. Template fixes the places and row captions; UpdateBackInfo then writes
 * the values, each label being skipped if its reference is empty.
 */
#include "cards/CardViewBackMatch.h"

#include "cards/CardBackLayout.h"
#include "data/cards/MatchBaseCard.h"
#include "platform/format/Format.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

platform::GameObject* CardViewBackMatch::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "MatchBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackMatch>();
  platform::GameObject* in = panel.inside;
  // UpdateBackInfo passes the same 186 to PictureEntrance, so the two numbers have to change
  // together.
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  // The bonus type beside the emblem, on two lines when it is long.
  back->wrestlerType =
      CardBackLayout::Line(in, "WrestlerType", CardBackLayout::BESIDE_X, 222, CardBackLayout::BESIDE_WIDTH, 32, true);
  back->skillValue = CardBackLayout::Row(in, "Skill", "Skill", CardBackLayout::BELOW_EMBLEM);
  // These three rows are 38 apart; the injury line follows at -30, a little further down.
  back->popValue = CardBackLayout::Row(in, "Pop", "Pop", 90);
  back->pushValue = CardBackLayout::Row(in, "Push", "Push", 52);
  back->micValue = CardBackLayout::Row(in, "Mic", "Mic", 14);
  back->injury = CardBackLayout::Line(in, "Injury", 0, -30, 400);
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, -135, 400, 32, true);
  back->costToPlayValue = CardBackLayout::Row(in, "Cost to play", "Cost", -250);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackMatch::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* match = dynamic_cast<const MatchBaseCard*>(card.get());
  // The class alone decides here, with no test of cardType. A null card also fails the cast and is
  // logged.
  if (!match) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->SetSprite(CardArt::Picture(match->FrontImage(), *match));
    PictureEntrance(picture, 0.85f, 186);
  }
  // The chance is printed as stored, without scaling: 2.5 reads as 2.5%, so the card must hold
  // percent and not a fraction.
  if (auto* label = injury.Get()) label->SetText("Injury Chance: " + platform::Format::Shortest(match->injuryChance) + "%");
  if (auto* label = skillValue.Get()) label->SetText(BonusLine(match->bonuses.Skill));
  if (auto* label = popValue.Get()) label->SetText(BonusLine(match->bonuses.Pop));
  if (auto* label = pushValue.Get()) label->SetText(BonusLine(match->bonuses.Push));
  if (auto* label = micValue.Get()) label->SetText(BonusLine(match->bonuses.Mic));
  PlayPrice(costToPlayValue.Get(), match->costToPlay);
  if (auto* label = wrestlerType.Get()) label->SetText("Wrestler Bonus Type: " + match->wrestlerType);
  if (auto* label = flavorText.Get()) label->SetText(match->flavorText);
}

}  // namespace tuvex
