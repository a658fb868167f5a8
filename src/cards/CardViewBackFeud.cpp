/*
 * Builds the hidden back of a faction feud card and fills it from a card. The picture is chosen
 * while the template is built, so filling only writes the text and starts the picture's entrance.
 */
#include "cards/CardViewBackFeud.h"

#include "cards/CardBackLayout.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

platform::GameObject* CardViewBackFeud::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "FeudBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackFeud>();
  platform::GameObject* in = panel.inside;
  // The feud's own emblem: crossed fists, whatever the feud.
  back->headshotSprite = CardBackLayout::Picture(in, "Picture", 0, 130, 300, 300);
  // The sprite's name ends in the enum's number, so renumbering CardType would ask for a different
  // sprite.
  back->headshotSprite->SetSprite("CardEmblems/" + std::to_string(static_cast<int>(CardType::FACTION_FEUD)));
  back->cardDescription = CardBackLayout::Line(in, "Description", 0, -160, 400, 32, true);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackFeud::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  // The type tag is enough here without a cast, since the text is read from BaseCard itself.
  if (!card || card->cardType != CardType::FACTION_FEUD) return LogWrongKind(TypeName(), card.get());
  if (auto* label = cardDescription.Get()) label->SetText(card->flavorText);
  DepthEntrance(headshotSprite.Get(), 0.85f);
}

}  // namespace tuvex
