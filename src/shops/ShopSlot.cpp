/*
 * Fills one shop slot and keeps its price and button in step with ownership. ShowCurrentCard
 * rebuilds the view and then goes to Purchase for an owned card or UpdatePrice for one on sale.
 */
#include "shops/ShopSlot.h"

#include "cards/CardView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shops/Shop.h"

namespace tuvex {

void ShopSlot::ShowCurrentCard(std::shared_ptr<BaseCard> shown, const CardView* front, float scale) {
  card = std::move(shown);
  // The old view goes at once, before the new copy is made, so the holder does not carry both.
  if (CardView* old = cardViewer.Get()) platform::DestroyImmediate(old->GetGameObject());
  cardViewer = nullptr;
  platform::GameObject* holder = container.Get() ? container.Get() : GetGameObject();
  if (!front || !card) {
    if (platform::UILabel* p = price.Get()) p->SetText("");
    if (platform::UILabel* l = label.Get()) l->SetText("");
    if (platform::UIButton* b = button.Get()) b->GetGameObject()->SetActive(false);
    return;
  }
  platform::GameObject* copy = platform::Instantiate(front->GetGameObject(), holder);
  copy->SetName("Card");
  copy->SetActive(true);
  copy->SetAsFirstSibling();
  if (auto* t = platform::Transform::Of(copy)) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({scale, scale, scale});
  }
  auto* view = copy->GetComponent<CardView>();
  cardViewer = view;
  if (view) {
    view->SelectCard(card);
    view->AdjustCard(nullptr);
  }
  if (platform::UILabel* l = label.Get()) l->SetText(card->Name());
  if (platform::UIButton* b = button.Get()) {
    b->GetGameObject()->SetActive(true);
    // The slot may have shown a sold card before, which left the button disabled.
    b->SetInteractable(true);
  }
  PlayerController* player = UIController::Player();
  if (player && player->IsOwned(card->id)) Purchase();
  else UpdatePrice();
}

void ShopSlot::Purchase() {
  if (platform::UILabel* p = price.Get()) p->SetText(SOLD);
  if (platform::UIButton* b = button.Get()) b->SetInteractable(false);
}

void ShopSlot::UpdatePrice() {
  if (!card || Shop::IsPlaceholder(card.get())) return;
  PlayerController* player = UIController::Player();
  // An owned card keeps its SOLD text.
  if (player && player->IsOwned(card->id)) return;
  // A card of 500 with a surcharge of 200 shows 700, or 500 when isSurcharge is off.
  cost = isSurcharge ? Shop::PriceWithUpgrade(*card) : card->cashCost;
  if (platform::UILabel* p = price.Get()) p->SetText(Shop::PriceText(cost));
}

}  // namespace tuvex
