/*
 * Builds and fills the back of an event card. Template writes some texts that UpdateBackInfo
 * changes only in certain cases, so what is shown is a mix of template defaults and card values.
 * The bonuses pass through BonusLine and the alignment through AlignmentText, while a card without
 * cash loses its whole cash row.
 */
#include "cards/CardViewBackManager.h"

#include "cards/CardBackLayout.h"
#include "data/cards/FlavorBaseCard.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {

std::string CardViewBackManager::AlignmentText(WrestlerBaseCard::Align align) {
  using Align = WrestlerBaseCard::Align;
  // The blue pales from Pure Good (0000FF) to Honorable (9B9BFF) and the red deepens from Dirty
  // (FF9B9B) to Pure Evil (FF0000), so a stronger colour means a more extreme alignment. An
  // alignment with no case of its own falls back to AlignName, with no colour added here.
  switch (align) {
    case Align::Pure_Good: return "<color=#0000FF>Pure Good</color>";
    case Align::Heroic: return "<color=#5555FF>Heroic</color>";
    case Align::Honorable: return "<color=#9B9BFF>Honorable</color>";
    case Align::Dirty: return "<color=#FF9B9B>Dirty</color>";
    case Align::Despicable: return "<color=#FF5555>Despicable</color>";
    case Align::Pure_Evil: return "<color=#FF0000>Pure Evil</color>";
    case Align::All: return "Any";
    default: return std::string(WrestlerBaseCard::AlignName(align));
  }
}

platform::GameObject* CardViewBackManager::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "ManagerBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackManager>();
  platform::GameObject* in = panel.inside;
  back->headshotSprite = CardBackLayout::Emblem(in, "Picture", 84);
  back->cardEvent = CardBackLayout::Line(in, "Event", CardBackLayout::BESIDE_X, 262, CardBackLayout::BESIDE_WIDTH);
  back->cardEvent->SetText("Manager");
  back->cardEvent->SetColor(Look::NOTICE_GOLD);
  back->AlignmentValue = CardBackLayout::Row(in, "Alignment", "Alignment", CardBackLayout::BELOW_EMBLEM);
  // From here the rows step down by 38, ending at -62 above the description.
  back->StyleValue = CardBackLayout::Row(in, "Style", "Style", 90);
  back->SkillValue = CardBackLayout::Row(in, "Skill", "Skill", 52);
  back->MicValue = CardBackLayout::Row(in, "Mic", "Mic", 14);
  back->PopValue = CardBackLayout::Row(in, "Pop", "Pop", -24);
  back->PushValue = CardBackLayout::Row(in, "Push", "Push", -62);
  back->cardDescription = CardBackLayout::Line(in, "Description", 0, -160, 400, 32, true);
  // The amount is a child of this row, because UpdateBackInfo hides the amount's parent. Placed
  // straight in the panel, it would take the panel's whole content with it.
  platform::UILabel* cash = CardBackLayout::Line(in, "CashRow", 0, -262, 400);
  back->cardCash = CardBackLayout::Line(cash->GetGameObject(), "Cash", 0, 0, 400);
  back->cardCash->SetColor(Look::GAIN_GREEN);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackManager::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* event = dynamic_cast<const FlavorBaseCard*>(card.get());
  if (!event || event->cardType != CardType::EVENT) return LogWrongKind(TypeName(), card.get());
  if (platform::UIImage* picture = headshotSprite.Get()) {
    picture->GetGameObject()->SetActive(true);
    picture->SetSprite(CardArt::Picture(event->FrontImage(), *event));
    PictureEntrance(picture, 0.85f, 84);
  }
  if (auto* label = SkillValue.Get()) label->SetText(BonusLine(event->bonuses.Skill));
  if (auto* label = MicValue.Get()) label->SetText(BonusLine(event->bonuses.Mic));
  if (auto* label = PopValue.Get()) label->SetText(BonusLine(event->bonuses.Pop));
  if (auto* label = PushValue.Get()) label->SetText(BonusLine(event->bonuses.Push));
  // Below 1 nothing is written, and the "Manager" from the template stands.
  if (event->icon >= 1)
    if (auto* label = cardEvent.Get()) label->SetText("Trainer");
  if (auto* label = cardCash.Get()) {
    // Zero or a negative amount hides the row; 1 is the smallest that is shown, as "$ 1".
    if (event->bonuses.Cash < 1) {
      if (platform::GameObject* row = label->GetGameObject()->Parent()) row->SetActive(false);
    } else {
      label->SetText("$ " + std::to_string(event->bonuses.Cash));
    }
  }
  if (auto* label = cardDescription.Get()) label->SetText(Lines(event->flavorText));
  if (auto* label = StyleValue.Get()) label->SetText(event->characterType);
  if (auto* label = AlignmentValue.Get()) label->SetText(AlignmentText(event->characterAlignment));
}

}  // namespace tuvex
