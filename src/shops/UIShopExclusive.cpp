/*
 * Keeps a three-slot offer alive across sessions and sells from it. Init reads the stored ids and
 * sold flags, builds the pool of unowned cards and lets UpdateTimer decide whether the stored
 * offer stands or SelectNewCards must roll another. TryToBuyCard hands card, slot and shop to the
 * confirmation dialog; BuyCard charges, marks the slot sold and stores the flags. The roll and
 * CountCards both compare the pool in rarityCards with the offer in storeCards, so the pool is
 * built before either reads it.
 */
#include "shops/UIShopExclusive.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
// Keys run from StoreExclusiveIDs0 to StoreExclusiveIDs2, one stored id per slot.
std::string IdKey(int32_t slot) { return UIShopExclusive::IDS_KEY + std::to_string(slot); }

}  // namespace

// At 10:15:20 the steps give 10:16:00, then 11:00:00, then 24:00:00. A time already on a full
// minute still moves on, since a remainder of 0 adds a whole 60 seconds, so the result lies
// strictly after now.
int64_t UIShopExclusive::NextRotation(int64_t now) {
  // Each step rounds up from the result of the one before, so a 59th minute carries an hour.
  int64_t t = now + (60 - now % 60);
  t += (60 - t / 60 % 60) * 60;
  t += (24 - t / 3600 % 24) * 3600;
  return t;
}

void UIShopExclusive::Start() {
  if (!started_) Init();
}

void UIShopExclusive::OnEnable() {
  if (!started_) Init();
  SetInfoText();
  CountCards();
}

void UIShopExclusive::Init() {
  started_ = true;
  storePurchases = ReadFlags(PURCHASES_KEY, SLOTS);
  storeCards.clear();
  storeids.assign(SLOTS, -1);
  for (int32_t i = 0; i < SLOTS; ++i) {
    int32_t id = Store().GetInt(IdKey(i), -1);
    storeids[static_cast<std::size_t>(i)] = id;
    // An early-access wrestler that has since moved to the daily shop leaves its slot empty.
    if (const auto* w = DataLoader::Instance().wrestlers.Find(id); w && *w && !(*w)->isExclusive) id = 0;
    storeCards.push_back(StoredCard(id, IdKey(i)));
    ShowSlot(i, storeCards.back(), FrontOf(cardFronts, *storeCards.back()));
  }
  // The pool is needed even when the stored offer stands, because CountCards searches it.
  GenerateStoreLibrary();
  const int64_t next = NextRotation(ServerNow());
  if (Store().GetInt(TIMER_KEY, 0) > next) {
    // A rotation later than the one due now would freeze the offer until then.
    platform::Log("UIShopExclusive: \"ShopExclusiveTimer\" lies beyond the next rotation; replaced");
    Store().SetInt(TIMER_KEY, static_cast<int32_t>(next));
  }
  UpdateTimer();
  CountCards();
}

void UIShopExclusive::SetInfoText() {
  if (platform::UILabel* l = header.Get()) {
    l->SetText("Exclusive");
    l->SetColor(INFO_BLUE);
  }
  if (platform::UILabel* l = info.Get()) l->SetText(INFO_TEXT);
  if (platform::UILabel* l = refresh.Get()) l->SetText(REFRESH_TEXT);
  if (platform::UILabel* l = refreshTimer.Get()) l->SetColor(INFO_BLUE);
}

void UIShopExclusive::UpdateTimer() {
  const int64_t now = ServerNow();
  // remainingTime holds the moment of the rotation, not the seconds left. A stored 0, the default,
  // is long past and leads straight to a roll.
  remainingTime = Store().GetInt(TIMER_KEY, 0);
  if (remainingTime >= now && !storeCards.empty()) return;
  remainingTime = NextRotation(now);
  Store().SetInt(TIMER_KEY, static_cast<int32_t>(remainingTime));
  SelectNewCards();
}

// Venues skip the isExclusive test: a cash cost other than 0 is what brings them in. Rarity comes
// from the card for wrestlers and from the kind for the rest.
void UIShopExclusive::GenerateStoreLibrary() {
  const DataLoader& data = DataLoader::Instance();
  rarityCards.clear();
  const auto exclusive = [](const auto& card) { return card && card->isExclusive && !Owned(card->id); };
  for (const auto& [id, card] : data.wrestlers)
    if (exclusive(card)) rarityCards.push_back({card->rarity, card});
  for (const auto& [id, card] : data.micSpots)
    if (exclusive(card)) rarityCards.push_back({"Common", card});
  for (const auto& [id, card] : data.skits)
    if (exclusive(card)) rarityCards.push_back({"Common", card});
  for (const auto& [id, card] : data.flavors)
    if (exclusive(card)) rarityCards.push_back({card->cardType == CardType::EVENT ? "Uncommon" : "Rare", card});
  for (const auto& [id, card] : data.venues)
    if (card && card->cashCost != 0 && !Owned(card->id)) rarityCards.push_back({"Common", card});
}

void UIShopExclusive::SelectNewCards() {
  // Emptied first, because each roll skips what storeCards already holds: the old offer must not
  // block the pool, and one card must not take two slots.
  storeCards.clear();
  GenerateStoreLibrary();
  storePurchases.assign(SLOTS, 0);
  for (int32_t i = 0; i < SLOTS; ++i) storeCards.push_back(RollForCardWrestler(i));
  for (int32_t i = 0; i < SLOTS; ++i) {
    const auto& card = storeCards[static_cast<std::size_t>(i)];
    Store().SetInt(IdKey(i), IsPlaceholder(card.get()) ? 0 : card->id);
    ShowSlot(i, card, FrontOf(cardFronts, *card));
  }
  Store().SetBytes(PURCHASES_KEY, storePurchases);
  UploadShop();
  CountCards();
}

std::shared_ptr<BaseCard> UIShopExclusive::RollForCardWrestler(int32_t number) {
  std::vector<std::shared_ptr<BaseCard>> candidates;
  for (const StoreCard& entry : rarityCards)
    if (entry.card && !Owned(entry.card->id) && !Offered(storeCards, entry.card->id)) candidates.push_back(entry.card);
  // A wish of the slot, not a demand: with five candidates and no icon card among them, slot 1
  // keeps all five.
  const auto narrow = [&candidates](auto keep) {
    std::vector<std::shared_ptr<BaseCard>> kept;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(kept), keep);
    if (!kept.empty()) candidates = std::move(kept);
  };
  if (number == 0) narrow([](const auto& c) { return c->icon == 0; });
  if (number == 1) narrow([](const auto& c) { return c->icon > 0; });
  if (number == 2) narrow([](const auto& c) { return c->cardType == CardType::VENUE; });
  // The card last stored for this slot is dropped so that a refresh shows something new, unless it
  // is the sole candidate left.
  if (candidates.size() > 1) {
    const int32_t previous = Store().GetInt(IdKey(number), 0);
    const auto it =
        std::find_if(candidates.begin(), candidates.end(), [previous](const auto& c) { return c->id == previous; });
    if (it != candidates.end()) candidates.erase(it);
  }
  if (candidates.empty()) return Placeholder();
  return candidates[Shop::PickIndex(candidates.size())];
}

bool UIShopExclusive::CountCards() {
  // A purchase does not rebuild the pool, so ownership is tested again here for each entry.
  const bool any = std::any_of(rarityCards.begin(), rarityCards.end(), [this](const StoreCard& e) {
    return e.card && !Owned(e.card->id) && !Offered(storeCards, e.card->id);
  });
  if (platform::UIButton* button = refreshShop.Get()) button->SetInteractable(any);
  return any;
}

void UIShopExclusive::TryToBuyCard(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size() || IsPlaceholder(storeCards[index].get()))
    return;
  if (UICardBuy* dialog = cardBuy.Get()) dialog->DisplayConfirmCard(storeCards[static_cast<std::size_t>(index)], index, this);
}

void UIShopExclusive::BuyCard(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size()) return;
  const std::shared_ptr<BaseCard> card = storeCards[static_cast<std::size_t>(index)];
  // The sold flag is set at the end of a purchase, so a second confirmation for the same slot is
  // logged and charges nothing.
  if (IsPlaceholder(card.get()) || Owned(card->id) || storePurchases[static_cast<std::size_t>(index)] != 0) {
    platform::Log("UIShopExclusive.BuyCard: slot {} is empty or sold; nothing bought", index);
    return;
  }
  const int32_t price = GetPrice(*card);
  if (!CanPay(price)) return;
  PlayerController* player = Player();
  // A venue that turns venue heat on brings up the notice in place of the card's reveal.
  if (card->cardType == CardType::VENUE && player && !player->IsVenueHeat() && !DataLoader::CheckVenue(card->id)) {
    player->SetIsVenueHeat(true);
    ShowHeat();
  } else {
    StartReveal(index, nullptr);
  }
  if (player && static_cast<std::size_t>(index) < viewCards.size())
    if (CardViewShop* slot = viewCards[static_cast<std::size_t>(index)].Get())
      if (platform::GameObject* at = slot->container.Get() ? slot->container->GetGameObject() : slot->GetGameObject())
        player->SetCashTarget(platform::Transform::Of(at)->Position());
  TakePayment(index, price, card);
  storePurchases[static_cast<std::size_t>(index)] = 1;
  Store().SetBytes(PURCHASES_KEY, storePurchases);
  UploadShop();
  CountCards();
}

void UIShopExclusive::RefreshShop() {
  // The token is spent before the roll, and the stored rotation moment is left alone, so the
  // countdown runs on as before.
  if (!SpendRefreshToken("RefreshExclusiveShop")) return;
  SelectNewCards();
}

}  // namespace tuvex
