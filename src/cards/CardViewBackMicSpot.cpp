/*
 * Builds the hidden back panel of a mic-spot card and fills it from a card. Template lays the
 * widgets out once and stores references to them on the component; UpdateBackInfo later writes a
 * card's data through those references, so it can run again for another card. A widget whose
 * reference gives null is skipped and the rest is still filled.
 */
#include "cards/CardViewBackMicSpot.h"

#include "cards/CardBackLayout.h"
#include "data/cards/MicSpotBaseCard.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

platform::GameObject* CardViewBackMicSpot::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "MicSpotBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackMicSpot>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 186);
  back->alignmentText =
      CardBackLayout::Line(in, "Alignment", CardBackLayout::BESIDE_X, 218, CardBackLayout::BESIDE_WIDTH, 32, true);
  back->minWrestlerText = CardBackLayout::Row(in, "Min. Wrestlers:", "MinWrestlers", 112);
  back->maxWrestlerText = CardBackLayout::Row(in, "Max. Wrestlers:", "MaxWrestlers", 76);
  back->flavorText = CardBackLayout::Line(in, "FlavorText", 0, -80, 400, 32, true);
  back->costText = CardBackLayout::Row(in, "Cost to play", "Cost", -250);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackMicSpot::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  // The cast also gives null for an empty pointer, so one test turns away both a missing card and
  // another kind of card before a label changes.
  const auto* mic = dynamic_cast<const MicSpotBaseCard*>(card.get());
  if (!mic) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) {
    // Set in both directions, because one back may show card 300 (hidden) and then card 303
    // (shown).
    picture->GetGameObject()->SetActive(HasPicture(mic->id));
    picture->SetSprite(CardArt::Picture(mic->FrontImage(), *mic));
    PictureEntrance(picture, 0.85f, 186);
  }
  std::string types = "Wrestler Bonus Type: " + mic->bonuses.TypeBonusA;
  // The second bonus type is optional; without this test a card with one type would end in a stray
  // " & ".
  if (!mic->bonuses.TypeBonusB.empty()) types += " & " + mic->bonuses.TypeBonusB;
  if (auto* label = alignmentText.Get()) label->SetText(types);
  if (auto* label = minWrestlerText.Get()) label->SetText(std::to_string(mic->wrestlerMin));
  if (auto* label = maxWrestlerText.Get()) label->SetText(std::to_string(mic->wrestlerMax));
  PlayPrice(costText.Get(), mic->costToPlay);
  if (auto* label = flavorText.Get()) label->SetText(mic->flavorText);
}

}  // namespace tuvex
