/*
 * Fills one shop slot with a card and switches it between empty, on offer and sold.
 * ShowCurrentCard drops the old card view, copies the prefab into the container and finishes in
 * Purchase for an owned card or in Sell for any other. UpdatePrice later rewrites the price of the
 * card already there. CurrentPrice reads `card` and `isExclusive`, so both have to be set before
 * Sell runs.
 */
#include "cards/CardViewShop.h"

#include "data/cards/WrestlerBaseCard.h"
#include "data/rules/ShowcasePrice.h"
#include "data/seams/IPlayerController.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "shell/kit/Look.h"
#include "shell/kit/PriceCaption.h"

namespace tuvex {
namespace {

// A wider screen shows the X-factor shelf's cards larger; on a 9:16 portrait screen it is
// very nearly the shelf's own scale.
float XFactorScale(float scale) {
  const float width = static_cast<float>(platform::Screen::Width());
  const float height = static_cast<float>(platform::Screen::Height());
  // A screen with no height would divide by zero below; the shelf's scale is kept instead.
  if (height <= 0) return scale;
  // Half of the ratio's excess over 0.565 is added to the scale. On a 1536 by 2048 screen the
  // ratio is 0.75, 1.327 times 0.565, so the factor is about 1.164 and a scale of 0.414 becomes
  // 0.482.
  return scale * (1 + (1 - (width / height) / 0.565f) * -0.5f);
}

}  // namespace

std::string CardViewShop::PriceText(int32_t amount) { return PriceCaption::Of(amount); }

float CardViewShop::LocalX() const {
  const platform::Transform* transform = platform::Transform::Of(GetGameObject());
  return transform ? -transform->LocalPosition().x : 0;
}

platform::UIImage* CardViewShop::OwnImage() const { return GetGameObject()->GetComponent<platform::UIImage>(); }

void CardViewShop::SetDimmed(bool on) {
  if (platform::GameObject* layer = dimming.Get()) layer->SetActive(on);
}

void CardViewShop::ShowCurrentCard(std::shared_ptr<BaseCard> shown, CardView* prefab, float scale) {
  card = std::move(shown);
  // Sell alone puts a price here again during the fill, so an empty slot or an owned card keeps a
  // cost of 0.
  cost = 0;
  if (platform::RectTransform* box = container.Get()) {
    float factor = scale;
    if (card && card->cardType == CardType::XFACTOR) {
      factor = XFactorScale(scale);
    } else if (scale <= SHOWCASE_FROM) {
      const platform::RectTransform* own = platform::RectTransform::Of(GetGameObject());
      // The card grows with its slot: at a height of 420 and a scale of 0.339 the factor is 420 /
      // 246.74 * 0.339, about 0.577. Without a rect the reference height cancels out and the scale
      // is used as given. A showcase scale skips this branch and is applied unchanged.
      factor = (own ? own->GetRect().height : REFERENCE_HEIGHT) / REFERENCE_HEIGHT * scale;
    }
    box->SetLocalScale({factor, factor, factor});
  }
  // Done ahead of the empty-slot return, so a slot that is emptied does not keep its last card.
  if (CardView* old = cardViewer.Get()) platform::DestroyImmediate(old->GetGameObject());
  cardViewer = nullptr;
  platform::UIButton* buy = button.Get();
  platform::UIImage* badge = rarity.Get();
  if (!prefab || !card) {
    if (platform::UILabel* p = price.Get()) p->SetText("");
    if (platform::UILabel* l = label.Get()) l->SetText("");
    if (badge) badge->GetGameObject()->SetActive(false);
    if (platform::UIImage* own = OwnImage()) own->SetSprite(TutorialState::IsRunning() ? oldversion : placeholder);
    if (buy) buy->GetGameObject()->SetActive(false);
    return;
  }
  if (badge) {
    badge->GetGameObject()->SetActive(true);
    // A rarity other than these two, unknown names included, falls to grade 0, which keeps the
    // index inside the three entries of `grades`.
    const int grade = card->rarity == "Uncommon" ? 1 : (card->rarity == "Rare" ? 2 : 0);
    badge->SetSprite(grades[static_cast<std::size_t>(grade)]);
    if (platform::UIImage* own = OwnImage()) own->SetSprite(dflt);
  }
  // Clears what an earlier sold or placeholder card left; Purchase or Sell below dims again where
  // needed.
  SetDimmed(false);
  if (platform::RectTransform* box = container.Get()) {
    platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), box->GetGameObject());
    copy->SetActive(true);
    cardViewer = copy->GetComponent<CardView>();
  }
  CardView* view = cardViewer.Get();
  if (view) {
    // The card is selected first because adjusting works from the view's own card: an X-factor
    // view without one returns from AdjustCard at once.
    view->SelectCard(card);
    view->AdjustCard(nullptr);
  }
  if (platform::UILabel* l = label.Get()) l->SetText(card->Name());
  // Tested on the shelf's scale, not on the factor worked out above, which can pass 0.5 on a
  // regular shelf with tall slots.
  isExclusive = scale > SHOWCASE_FROM;
  if (isExclusive && view)
    if (platform::Transform* t = platform::Transform::Of(view->GetGameObject()))
      platform::Tweens::MoveLocal(t, {FLOAT_BY, FLOAT_BY, 0}, FLOAT_TIME)
          .SetEase(platform::Ease::LINEAR)
          .SetLoops(-1, platform::LoopType::YOYO);
  // The grey material goes on here and not in Purchase, so calling Purchase alone leaves the card
  // in colour.
  if (IPlayerController::Instance().IsOwned(card->id)) {
    const Look* look = Look::Instance();
    const auto grey = look ? look->grayscale : platform::MaterialKind::GRAYSCALE;
    if (view)
      for (platform::Graphic* graphic : view->GetGameObject()->GetComponentsInChildren<platform::Graphic>(true))
        if (graphic->IsEnabled()) graphic->SetMaterial(grey);
    Purchase();
  } else {
    Sell();
  }
}

void CardViewShop::DressLabel() {
  platform::UILabel* name = label.Get();
  const Look* look = Look::Instance();
  if (!name || !look || !card || card->cardType == CardType::XFACTOR) return;
  // The faction font needs both the card type and the class to say wrestler; a card that fails
  // either test gets the common card font. X-factor names have already returned above with their
  // font untouched.
  if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
      wrestler && card->cardType == CardType::WRESTLER) {
    look->GetFactionFont(wrestler->faction, wrestler->WrestlerType(), name);
    return;
  }
  look->GetFactionFont(CARD_FONT, name);
}

void CardViewShop::Purchase() {
  DressLabel();
  if (platform::UILabel* p = price.Get()) p->SetText(SOLD);
  if (platform::UIButton* buy = button.Get()) {
    // Only the button's picture and its taps go. Its object stays active, because the price label
    // carrying the sold mark is a child of it.
    if (platform::Graphic* face = buy->TargetGraphic()) face->SetEnabled(false);
    buy->SetInteractable(false);
  }
  SetDimmed(true);
}

int32_t CardViewShop::CurrentPrice() const {
  if (!card) return 0;
  const int32_t base = isExclusive ? ShowcasePrice::GetPrice(*card) : card->cashCost;
  return surcharged ? base + ShowcasePrice::UpgradeSurcharge(*card) : base;
}

void CardViewShop::Sell() {
  if (!card) return;
  // Worked out once, so the label and `cost` cannot differ.
  const int32_t amount = CurrentPrice();
  DressLabel();
  if (platform::UILabel* p = price.Get()) p->SetText(PriceText(amount));
  cost = amount;
  const bool none = card->cardType == CardType::PLACEHOLDER;
  SetDimmed(none);
  if (platform::UIButton* buy = button.Get()) {
    buy->GetGameObject()->SetActive(!none);
    // Undoes what Purchase switched off, so a slot that showed a sold card can sell the next one.
    if (platform::Graphic* face = buy->TargetGraphic()) face->SetEnabled(true);
    buy->SetInteractable(true);
  }
  if (none) ShowPlaceholderFace();
}

void CardViewShop::ShowPlaceholderFace() {
  CardView* view = cardViewer.Get();
  if (!view) return;
  if (platform::UILabel* line = view->label.Get()) {
    if (platform::RectTransform* rect = platform::RectTransform::Of(line->GetGameObject())) {
      // Stretches the line over its whole parent, then insets it by 30 at the sides and the foot
      // and by 120 at the top.
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({30, 30});
      rect->SetOffsetMax({-30, -120});
    }
    line->SetText(ALL_COLLECTED);
  }
  if (platform::UIImage* picture = view->cardImage.Get()) picture->SetColor(platform::Color(0, 0, 0, 0.8f));
}

void CardViewShop::UpdatePrice() {
  // Comes before the checks below, so it also reaches slots whose price stays as it is.
  if (platform::RectTransform* box = container.Get())
    if (auto* canvas = box->GetGameObject()->GetComponent<platform::Canvas>()) canvas->SetOverrideSorting(false);
  if (!cardViewer.Get() || !card || card->cardType != CardType::WRESTLER) return;
  // An owned card must keep its sold mark, which a new price would overwrite.
  if (IPlayerController::Instance().IsOwned(card->id)) return;
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
  if (!wrestler || !wrestler->IsB()) return;
  cost = CurrentPrice();
  if (platform::UILabel* p = price.Get()) p->SetText(PriceText(cost));
}

}  // namespace tuvex
