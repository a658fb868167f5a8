/*
 * Keeps a timed shop of X-Factor cards whose state survives restarts in the key-value store. Init
 * restores the slots, the purchase flags and the rotation record, then UpdateTimer refills through
 * SelectNewCards if the stored time has passed. Each refill rolls cards not yet in the record, so
 * the catalogue is worked through before cards return. TryToBuyCard opens the confirmation and
 * BuyCard makes the purchase, while RefreshShop spends a token for a refill outside the schedule.
 */
#include "shops/UIShopXFactor.h"

#include <algorithm>

#include "cards/CardView.h"
#include "data/cards/AchievementType.h"
#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
std::string IdKey(std::size_t slot) { return UIShopXFactor::IDS_KEY + std::to_string(slot); }

std::size_t CardCount() { return DataLoader::Instance().xfactors.size(); }

}  // namespace

// Seconds between refills: a day divided by the number of full sixes in the catalogue. 24 cards
// give 4 sixes and 21600 seconds; 29 cards give the same, as the remainder is dropped.
int64_t UIShopXFactor::Period(std::size_t count) {
  const int64_t sixes = static_cast<int64_t>(count / 6);
  if (sixes == 0) {
    platform::Log("UIShopXFactor: {} X-Factor cards, fewer than six; the shop refills once a day", count);
    return 86400;
  }
  return std::max<int64_t>(1, 86400 / sixes);
}

// Finds a rotation time strictly after now by rounding up to a full hour, moving to the hour
// period / 3600 of that day and adding periods until it is past now. With now = 37230 (10:20:30)
// and a period of 21600, t goes 37260, 39600 (11:00), 21600 (06:00) and finally 43200 (12:00).
int64_t UIShopXFactor::NextRotation(int64_t now, int64_t period) {
  // A period of zero or less would keep the loop below from ever ending.
  period = std::max<int64_t>(1, period);
  int64_t t = now + (60 - now % 60);
  // A time already on a full hour moves on by a whole hour, because 60 - 0 minutes are added.
  t += (60 - t / 60 % 60) * 60;
  t += (period / 3600 - t / 3600 % 24) * 3600;
  while (t <= now) t += period;
  return t;
}

// The record stores each card as one byte, its id minus ID_BASE, so only offsets 1 to 255 fit and
// 0 marks a free entry. An id outside that range counts as not recorded.
bool UIShopXFactor::Recorded(const std::vector<uint8_t>& rotation, int32_t id) {
  if (id <= ID_BASE || id > ID_BASE + 255) return false;
  return std::find(rotation.begin(), rotation.end(), static_cast<uint8_t>(id - ID_BASE)) != rotation.end();
}

// Writes into the first free entry, so the record fills from the front. Returns false, changing
// nothing, when the id does not fit a byte or no entry is free.
bool UIShopXFactor::Record(std::vector<uint8_t>& rotation, int32_t id) {
  if (id <= ID_BASE || id > ID_BASE + 255) return false;
  const auto free = std::find(rotation.begin(), rotation.end(), uint8_t{0});
  if (free == rotation.end()) return false;
  *free = static_cast<uint8_t>(id - ID_BASE);
  return true;
}

// One slot per card view, or SLOTS when no views are attached, so the stored state keeps a usable
// size either way.
std::size_t UIShopXFactor::Slots() const { return viewCards.empty() ? SLOTS : viewCards.size(); }

void UIShopXFactor::Start() {
  if (!started_) Init();
}

// Can run before or after Start; started_ makes whichever comes first do the loading, and only
// once.
void UIShopXFactor::OnEnable() {
  if (!started_) Init();
  SetInfoText();
  if (platform::UIButton* button = refreshShop.Get()) button->SetInteractable(true);
  ShowStoredCards();
}

// Restores everything before UpdateTimer, which may replace it all with a new selection.
void UIShopXFactor::Init() {
  started_ = true;
  storePurchases = ReadFlags(PURCHASES_KEY, Slots());
  // A catalogue that grew keeps the record's leading entries and adds free ones.
  storeRotation = Store().GetBytes(ROTATION_KEY);
  storeRotation.resize(CardCount(), 0);
  storeCards.clear();
  storeids.assign(Slots(), -1);
  for (std::size_t i = 0; i < Slots(); ++i) {
    storeids[i] = Store().GetInt(IdKey(i), -1);
    storeCards.push_back(StoredCard(storeids[i], IdKey(i)));
  }
  const int64_t next = NextRotation(ServerNow(), Period(CardCount()));
  // A stored time later than the next rotation, as a longer earlier period can leave behind, would
  // delay the refill. The replacement lies after now, so UpdateTimer then keeps the restored
  // cards.
  if (Store().GetInt(TIMER_KEY, 0) > next) {
    platform::Log("UIShopXFactor: \"XFactorTimer\" lies beyond the next rotation; replaced");
    Store().SetInt(TIMER_KEY, static_cast<int32_t>(next));
  }
  UpdateTimer();
}

void UIShopXFactor::SetInfoText() {
  if (platform::UILabel* l = header.Get()) {
    l->SetText(HEADER_TEXT);
    l->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  }
  if (platform::UILabel* l = info.Get()) l->SetText(INFO_TEXT);
  if (platform::UILabel* l = refresh.Get()) l->SetText(REFRESH_TEXT);
  if (platform::UILabel* l = refreshTimer.Get()) l->SetColor(timerColor);
}

// remainingTime holds the server time of the next rotation, not a duration. A store without a
// timer reads as 0, which counts as expired and brings the first selection.
void UIShopXFactor::UpdateTimer() {
  const int64_t now = ServerNow();
  remainingTime = Store().GetInt(TIMER_KEY, 0);
  if (remainingTime >= now) return;
  remainingTime = NextRotation(now, Period(CardCount()));
  Store().SetInt(TIMER_KEY, static_cast<int32_t>(remainingTime));
  SelectNewCards();
}

void UIShopXFactor::SelectNewCards() {
  const std::size_t slots = Slots();
  storePurchases.assign(slots, 0);
  storeRotation.resize(CardCount(), 0);
  // Entries fill from the front, so a last entry other than 0 means the record is full and a new
  // round begins.
  if (!storeRotation.empty() && storeRotation.back() != 0) std::fill(storeRotation.begin(), storeRotation.end(), 0);
  // Emptied before rolling, because RollForCard rejects cards already in storeCards and the old
  // offer must not count.
  storeCards.clear();
  storeids.assign(slots, -1);
  for (std::size_t i = 0; i < slots; ++i) {
    std::shared_ptr<BaseCard> card = RollForCard();
    const int32_t id = IsPlaceholder(card.get()) ? -1 : card->id;
    // Pushed before the next roll, which reads storeCards to keep the slots different; a
    // placeholder is pushed too, so positions match storeids.
    storeCards.push_back(card);
    storeids[i] = id;
    Store().SetInt(IdKey(i), id);
    ShowCard(static_cast<int32_t>(i), card);
    if (id == -1) continue;
    if (!Record(storeRotation, id)) {
      if (id <= ID_BASE || id > ID_BASE + 255) {
        platform::Log("UIShopXFactor: X-Factor card {} lies outside the record's ids; offered, not recorded", id);
        continue;
      }
    }
    // A record this refill filled starts over, keeping this refill's cards so that its slots
    // still differ.
    if (!storeRotation.empty() && storeRotation.back() != 0 && i + 1 < slots) {
      std::fill(storeRotation.begin(), storeRotation.end(), 0);
      for (std::size_t k = 0; k <= i; ++k) Record(storeRotation, storeids[k]);
    }
  }
  Store().SetBytes(PURCHASES_KEY, storePurchases);
  // Kept across starts, so that a restart does not offer the same cards again first.
  Store().SetBytes(ROTATION_KEY, storeRotation);
  Shop::UploadShop();
}

// Collects the cards neither recorded nor offered in this refill. The second test also covers
// cards whose ids the record cannot hold. With no candidate left, the slot gets a placeholder.
std::shared_ptr<BaseCard> UIShopXFactor::RollForCard() const {
  std::vector<std::shared_ptr<BaseCard>> candidates;
  for (const auto& [id, card] : DataLoader::Instance().xfactors)
    if (card && !Recorded(storeRotation, card->id) &&
        std::none_of(storeCards.begin(), storeCards.end(), [&card](const auto& c) { return c && c->id == card->id; }))
      candidates.push_back(card);
  if (candidates.empty()) return Placeholder();
  return candidates[PickIndex(candidates.size())];
}

void UIShopXFactor::ShowCard(int32_t index, const std::shared_ptr<BaseCard>& card) {
  if (index < 0 || static_cast<std::size_t>(index) >= viewCards.size()) return;
  // A placeholder is shown without a front view.
  if (CardViewShop* slot = viewCards[static_cast<std::size_t>(index)].Get())
    slot->ShowCurrentCard(card, IsPlaceholder(card.get()) ? nullptr : frontView.Get(), SCALE);
}

void UIShopXFactor::ShowStoredCards() {
  for (std::size_t i = 0; i < storeids.size() && i < storeCards.size(); ++i) {
    // Empty slots are skipped, so their view is left as it is.
    if (storeids[i] == -1) continue;
    storeCards[i] = StoredCard(storeids[i], IdKey(i));
    ShowCard(static_cast<int32_t>(i), storeCards[i]);
  }
}

// Only opens the confirmation; nothing is charged here. Empty slots and indexes out of range are
// ignored.
void UIShopXFactor::TryToBuyCard(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size() || IsPlaceholder(storeCards[index].get()))
    return;
  if (UICardBuy* dialog = cardBuy.Get()) dialog->DisplayConfirmCard(storeCards[static_cast<std::size_t>(index)], index, this);
}

void UIShopXFactor::BuyCard(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size()) return;
  // A copy of the pointer, so the card stays valid through the purchase even if storeCards is
  // refilled meanwhile.
  const std::shared_ptr<BaseCard> card = storeCards[static_cast<std::size_t>(index)];
  // A card bought and since used up is for sale again; one still held is not.
  if (IsPlaceholder(card.get()) || Shop::Owned(card->id)) {
    platform::Log("UIShopXFactor.BuyCard: slot {} is empty or its card is held; nothing bought", index);
    return;
  }
  // Checked before the reveal starts, so a purchase that cannot be paid for shows nothing and
  // changes nothing.
  if (!CanPay(card->cashCost)) return;
  StartReveal(index, nullptr);
  PlayerController* player = Player();
  if (player && static_cast<std::size_t>(index) < viewCards.size())
    if (CardViewShop* slot = viewCards[static_cast<std::size_t>(index)].Get())
      if (platform::GameObject* at = slot->container.Get() ? slot->container->GetGameObject() : slot->GetGameObject())
        if (platform::Transform* t = platform::Transform::Of(at)) player->SetCashTarget(t->Position());
  if (static_cast<std::size_t>(index) < storePurchases.size()) storePurchases[static_cast<std::size_t>(index)] = 1;
  TakePayment(index, card->cashCost, card);
  if (player) {
    player->CheckProgressAchievement(AchievementType::Xfactor15);
    player->CheckProgressAchievement(AchievementType::Xfactor30);
    player->CheckAchievements();
  }
  if (GameController* root = GameController::Controller) root->UpdatePromo("PromoXBuy");
  // Written after the flag is set, so the purchase is still marked when Init reads the flags at
  // the next start.
  Store().SetBytes(PURCHASES_KEY, storePurchases);
  Shop::UploadShop();
}

void UIShopXFactor::RefreshShop() {
  // The token goes first: if it cannot be spent, the offer stays. The stored timer is not touched,
  // so the scheduled refill still comes at its time.
  if (!SpendRefreshToken("RefreshShop")) return;
  SelectNewCards();
}

}  // namespace tuvex
