/*
 * Builds the blood feud back as a hidden panel and fills it from a card in one of two layouts.
 * Template creates the pictures, the two text lines and the versus bar, and keeps references to
 * all but the bar. UpdateBackInfo goes by the card's icon: zero shows wrestlers from the card's
 * two id lists through ShowWrestler, with LowerPair for a single pair; another value leaves one
 * enlarged picture. Both paths end in the same two labels, the rating line worded by BonusText.
 */
#include "cards/CardViewBackBlood.h"

#include "cards/CardBackLayout.h"
#include "data/cards/FlavorBaseCard.h"
#include "data/session/CardHandOver.h"
#include "data/catalogue/DataLoader.h"
#include "platform/engine/Transform.h"
#include "platform/format/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// The index is a place within one side's id list, not a wrestler id. A side with one id has
// nothing at index 1, so the partner's picture is switched off and gets no entrance.
void ShowWrestler(CardViewBackBlood& back, platform::UIImage* image, const std::vector<int32_t>& side, size_t index) {
  if (!image) return;
  const bool shown = index < side.size();
  image->GetGameObject()->SetActive(shown);
  if (!shown) return;
  const auto* found = DataLoader::Instance().wrestlers.Find(side[index]);
  if (found && *found) image->SetSprite(CardArt::Picture((*found)->BlackshotImage(), **found));
  back.DepthEntrance(image, 1);
}

}  // namespace

std::string CardViewBackBlood::BonusText(float match, bool agent, bool angle) {
  if (agent) return "Agent\n<size=30>+" + platform::Format::Shortest(match) + " Star Rating</size>";
  const std::string x = platform::Format::Shortest(match + (angle ? ANGLE_BONUS : 0));
  // The yellow goes by the card's own value, before the angle bonus: a match value of 1 with an
  // angle reads +1.5 and stays uncoloured, while 1.5 without an angle is yellow.
  if (match > 1) return "Blood Feud: <color=#FFFF00><size=30>+" + x + " Star Rating</size></color>";
  return "Blood Feud: <size=30>+" + x + " Star Rating</size>";
}

platform::GameObject* CardViewBackBlood::Template(platform::GameObject* parent) {
  CardBackLayout::Panel panel = CardBackLayout::Make(parent, "BloodFeudBack", Look::CARD_FACE);
  auto* back = panel.root->AddComponent<CardViewBackBlood>();
  platform::GameObject* in = panel.inside;
  // The first child: the versus bar between the two sides, hidden for an agent's card.
  platform::UIImage* bar = platform::UIFactory::Panel(in, "Versus", Look::RARITY_SILVER, {12, 330}, 0);
  platform::RectTransform::Of(bar->GetGameObject())->Place({0.5f, 0.5f}, {0, 110}, {12, 330});
  // No reference to the bar is kept: UpdateBackInfo and LowerPair reach it as child 0. With
  // another child in front, that one would be hidden or resized instead.
  bar->GetGameObject()->SetAsFirstSibling();
  // Each side's first wrestler takes the upper half; a partner stands at his inner foot.
  back->wrestler1Sprite = CardBackLayout::Picture(in, "Wrestler1", -104, 150, 190, 250);
  back->wrestler2Sprite = CardBackLayout::Picture(in, "Wrestler2", 104, 150, 190, 250);
  back->wrestler3Sprite = CardBackLayout::Picture(in, "Wrestler3", -64, 0, 110, 110);
  back->wrestler4Sprite = CardBackLayout::Picture(in, "Wrestler4", 64, 0, 110, 110);
  back->cardDescription = CardBackLayout::Line(in, "Description", 0, -110, 400, 32, true);
  back->AlignmentValue = CardBackLayout::Line(in, "Bonus", 0, -235, 400, 32, true);
  back->AlignmentValue->SetColor(Look::NOTICE_GOLD);
  panel.root->SetActive(false);
  return panel.root;
}

void CardViewBackBlood::UpdateBackInfo(std::shared_ptr<BaseCard> card) {
  const auto* feud = dynamic_cast<const FlavorBaseCard*>(card.get());
  // The cast of a null card gives null too, so a missing card, another class and another card type
  // all leave here with the back unchanged.
  if (!feud || feud->cardType != CardType::BLOOD_FEUD) return LogWrongKind(TypeName(), card.get());
  const bool agent = feud->icon != 0;
  if (agent) {
    if (platform::UIImage* first = wrestler1Sprite.Get()) {
      platform::GameObject* body = first->GetGameObject()->Parent();
      if (body && body->ChildCount() > 0) body->GetChild(0)->SetActive(false);
      for (platform::UIImage* other : {wrestler2Sprite.Get(), wrestler3Sprite.Get(), wrestler4Sprite.Get()})
        if (other) other->GetGameObject()->SetActive(false);
      first->GetGameObject()->SetActive(true);
      first->SetSprite(CardArt::Picture(feud->FrontImage(), *feud));
      auto* rect = platform::RectTransform::Of(first->GetGameObject());
      // The template sized this picture 190 by 250 for one of two sides; standing alone, it takes
      // the larger size and its own place.
      rect->SetSizeDelta({300, 392});
      rect->SetLocalPosition({84, -71, 0});
      PictureEntrance(first, 0.85f, 84);
    }
  } else {
    const std::vector<int32_t>& a = feud->CardsA();
    const std::vector<int32_t>& b = feud->CardsB();
    // One on one, the pair comes down into the partners' place, so that no gap parts it from
    // the feud's text.
    if (a.size() < 2 && b.size() < 2) LowerPair();
    // Pictures 1 and 3 belong to the first side, 2 and 4 to the second, hence the order 1, 3, 2,
    // 4.
    ShowWrestler(*this, wrestler1Sprite.Get(), a, 0);
    ShowWrestler(*this, wrestler3Sprite.Get(), a, 1);
    ShowWrestler(*this, wrestler2Sprite.Get(), b, 0);
    ShowWrestler(*this, wrestler4Sprite.Get(), b, 1);
  }
  if (auto* label = cardDescription.Get()) label->SetText(feud->flavorText);
  // An agent's line has no angle part, so the lookup is skipped for it.
  const bool angle = !agent && AnglePointsAt(feud->id);
  if (auto* label = AlignmentValue.Get()) label->SetText(BonusText(feud->bonuses.Match, feud->icon >= 1, angle));
}

// Moves the two main pictures from the template's height of 150 down to 80, keeping each one's x
// so that they stay on their own sides. The bar follows to the same height and is shortened from
// 330 to 210. The values are assigned, not subtracted, so a second call changes nothing more.
void CardViewBackBlood::LowerPair() {
  for (platform::UIImage* image : {wrestler1Sprite.Get(), wrestler2Sprite.Get()}) {
    if (!image) continue;
    auto* rect = platform::RectTransform::Of(image->GetGameObject());
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, PAIR_LOWERED_Y});
  }
  platform::UIImage* first = wrestler1Sprite.Get();
  platform::GameObject* body = first ? first->GetGameObject()->Parent() : nullptr;
  if (!body || body->ChildCount() == 0) return;
  auto* bar = platform::RectTransform::Of(body->GetChild(0));
  if (bar) bar->Place({0.5f, 0.5f}, {0, PAIR_LOWERED_Y}, {12, 210});
}

void CardViewBackBlood::OpenStats() {
  UIController* screens = UIController::Instance();
  if (!screens) return;
  // Set ahead of both Open calls, so the request is already in place when the screens come up.
  CardHandOver::Instance().statsTagTeams = true;
  screens->Open("MainCalendar");
  screens->Open("StatSelect");
}

}  // namespace tuvex
