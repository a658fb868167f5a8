/*
 * Keeps one premium card on offer and replaces it when a stored deadline passes or a refresh token
 * is spent. Init restores the offer, the rotation record and the deadline; UpdateTimer then
 * decides whether the offer still stands. SelectNewCards makes a new one: it rebuilds the pool in
 * rarityCards, lets RollForCard choose, then stores and shows the result. Display, dialogs and
 * purchase work from the front of storeCards, while storeRotation holds the ids already offered in
 * the current pass.
 */
#include "shops/UIShopSeven.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/rules/ShowcasePrice.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shops/UICardBuy.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

const WrestlerBaseCard* AsWrestler(const BaseCard* card) {
  if (!card || card->cardType != CardType::WRESTLER) return nullptr;
  return dynamic_cast<const WrestlerBaseCard*>(card);
}

// The character's version ids, first version first; null for a card without versions.
const std::vector<int32_t>* Versions(const WrestlerBaseCard& w) {
  const auto* versions = DataLoader::Instance().gimmicks.Find(w.characterNumber);
  return versions && !versions->empty() ? versions : nullptr;
}

struct RotationRecord {
  static constexpr std::string_view RECORD_NAME = "ShowcaseRotation";
  std::vector<int32_t> ids;
  void Write(platform::BinaryWriter& writer) const { writer.Write(ids); }
  static std::optional<RotationRecord> Read(platform::BinaryReader& reader) {
    RotationRecord record;
    record.ids = reader.Read<std::vector<int32_t>>();
    if (!reader.Ok()) return std::nullopt;
    return record;
  }
};

}  // namespace

int64_t UIShopSeven::NextRotation(int64_t now) {
  // Each step rounds up from the one before, so a 59th minute carries an hour.
  int64_t t = now + (60 - now % 60);
  t += (60 - t / 60 % 60) * 60;
  // This moves to noon of the day reached, backwards if the hour is past 12, which is why the loop
  // below is needed. At 13:30 the steps give 13:31, 14:00 and 12:00; noon is not after now, so one
  // PERIOD makes it midnight.
  t += (12 - t / 3600 % 24) * 3600;
  while (t <= now) t += PERIOD;
  return t;
}

int32_t UIShopSeven::GetPrice(const BaseCard& card) { return ShowcasePrice::GetPrice(card); }

std::string UIShopSeven::WriteRotation(const std::set<int32_t>& ids) {
  return Helper::Serialize(RotationRecord{{ids.begin(), ids.end()}});
}

std::set<int32_t> UIShopSeven::ReadRotation(const std::string& text) {
  if (text.empty()) return {};
  const auto record = Helper::Deserialize<RotationRecord>(text);
  if (!record) {
    platform::Log("UIShopSeven: \"ShowcaseRotation\" is not a set of ids; the record starts empty");
    return {};
  }
  return {record->ids.begin(), record->ids.end()};
}

void UIShopSeven::Start() {
  if (!started_) Init();
}

// Start and OnEnable both lead to Init, and started_ lets whichever comes first run it once. It
// has to precede the rest here, because CountCards reads the offer and the pool that Init fills.
void UIShopSeven::OnEnable() {
  if (!started_) Init();
  SetInfoText();
  for (const auto& slot : viewCards)
    if (CardViewShop* s = slot.Get()) s->UpdatePrice();
  CountCards();
}

void UIShopSeven::Init() {
  started_ = true;
  storeCards.clear();
  storeCards.push_back(StoredCard(Store().GetInt(ID_KEY, 0), ID_KEY));
  ShowOffer();
  // The record must be read before UpdateTimer, which may roll a card: RollForCard adds to this
  // set and writes it back, so rolling with an unread set would overwrite what was stored.
  storeRotation = ReadRotation(Store().GetString(ROTATION_KEY));
  // SelectNewCards builds the pool itself, but when the stored offer still stands no roll happens,
  // and CountCards would see an empty pool.
  GenerateStoreLibrary();
  const int64_t next = NextRotation(ServerNow());
  if (Store().GetInt(TIMER_KEY, 0) > next) {
    // A rotation later than the one due now would freeze the offer until then.
    platform::Log("UIShopSeven: \"PremiumTimer\" lies beyond the next rotation; replaced");
    Store().SetInt(TIMER_KEY, static_cast<int32_t>(next));
  }
  UpdateTimer();
  CountCards();
}

void UIShopSeven::SetInfoText() {
  if (platform::UILabel* l = info.Get()) l->SetText(INFO_TEXT);
  if (platform::UILabel* l = header.Get()) {
    l->SetText("Showcase");
    l->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
    l->SetColor(CYAN);
  }
  if (platform::UILabel* l = refreshTimer.Get()) l->SetColor(CYAN);
  if (platform::UILabel* l = refresh.Get()) l->SetText(REFRESH_TEXT);
}

void UIShopSeven::UpdateTimer() {
  const int64_t now = ServerNow();
  remainingTime = Store().GetInt(TIMER_KEY, 0);
  // The offer stays while its deadline has not passed and a real card is shown. A placeholder
  // fails this test, so each call rolls again and a card that becomes available need not wait for
  // the next rotation.
  if (remainingTime >= now && !storeCards.empty() && !IsPlaceholder(storeCards.front().get())) return;
  remainingTime = NextRotation(now);
  Store().SetInt(TIMER_KEY, static_cast<int32_t>(remainingTime));
  SelectNewCards();
}

void UIShopSeven::GenerateStoreLibrary() {
  const DataLoader& data = DataLoader::Instance();
  rarityCards.clear();
  // A card qualifies if it is exclusive, has a cash cost other than zero and is not owned.
  // Ownership changes between rolls, so the pool is rebuilt rather than patched.
  const auto offerable = [](const auto& card) {
    return card && card->isExclusive && card->cashCost != 0 && !Shop::Owned(card->id);
  };
  for (const auto& [id, card] : data.wrestlers)
    if (offerable(card)) rarityCards.push_back({card->rarity, card});
  for (const auto& [id, card] : data.matches)
    if (offerable(card)) rarityCards.push_back({card->rarity, card});
  for (const auto& [id, card] : data.micSpots)
    if (offerable(card)) rarityCards.push_back({card->rarity, card});
  for (const auto& [id, card] : data.skits)
    if (offerable(card)) rarityCards.push_back({card->rarity, card});
  for (const auto& [id, card] : data.flavors) {
    if (!offerable(card)) continue;
    // Flavor cards get their pool rarity by type: an event keeps its own, a sponsor with icon 3 is
    // Rare and one with icon 0 Uncommon, and other types count as Common.
    std::string rarity = "Common";
    if (card->cardType == CardType::EVENT) rarity = card->rarity;
    else if (card->cardType == CardType::SPONSOR) rarity = card->icon > 0 ? "Rare" : "Uncommon";
    rarityCards.push_back({rarity, card});
  }
}

void UIShopSeven::SelectNewCards() {
  storeCards.clear();
  GenerateStoreLibrary();
  // The roll comes before ID_KEY is overwritten, because RollForCard reads the previous offer from
  // that key to avoid repeating it.
  storeCards.push_back(RollForCard());
  Store().SetInt(ID_KEY, IsPlaceholder(storeCards.front().get()) ? 0 : storeCards.front()->id);
  ShowOffer();
  Shop::UploadShop();
  CountCards();
}

void UIShopSeven::ShowOffer() {
  if (viewCards.empty() || storeCards.empty()) return;
  const std::shared_ptr<BaseCard>& card = storeCards.front();
  if (CardViewShop* slot = viewCards.front().Get())
    slot->ShowCurrentCard(card, IsPlaceholder(card.get()) ? nullptr : FrontOf(cardFronts, *card), SCALE);
}

std::shared_ptr<BaseCard> UIShopSeven::RollForCard() {
  std::vector<std::shared_ptr<BaseCard>> candidates;
  for (const StoreCard& entry : rarityCards) {
    if (!entry.card) continue;
    if (const WrestlerBaseCard* w = AsWrestler(entry.card.get())) {
      if (Shop::Owned(w->id)) continue;
      const auto* versions = Versions(*w);
      // A later version follows the one before it: B needs the A card, C and D the B card.
      if (w->IsB() && (!versions || !Shop::Owned((*versions)[0]))) continue;
      // Versions promises at least one id, so the size is checked before element 1 is read.
      if (w->IsCD() && (!versions || versions->size() < 2 || !Shop::Owned((*versions)[1]))) continue;
    }
    candidates.push_back(entry.card);
  }
  // A single candidate may repeat the previous offer, since excluding it would leave nothing to
  // show.
  if (candidates.size() >= 2) {
    const int32_t last = Store().GetInt(ID_KEY, 0);
    const auto* lastWrestler = DataLoader::Instance().wrestlers.Find(last);
    if (lastWrestler && *lastWrestler) {
      const int32_t character = (*lastWrestler)->characterNumber;
      const auto sameCharacter = [character](const auto& c) {
        const WrestlerBaseCard* w = AsWrestler(c.get());
        return w && w->characterNumber == character;
      };
      // After a wrestler, every version of that character is dropped: with candidates of
      // characters 7, 7 and 9 and 7 shown last, only 9 remains. If all candidates share the
      // character they stay, so the list cannot become empty.
      if (!std::all_of(candidates.begin(), candidates.end(), sameCharacter))
        std::erase_if(candidates, sameCharacter);
    } else {
      const auto it = std::find_if(candidates.begin(), candidates.end(), [last](const auto& c) { return c->id == last; });
      if (it != candidates.end()) candidates.erase(it);
    }
  }
  if (candidates.empty()) return Placeholder();
  std::size_t index = PickIndex(candidates.size());
  std::shared_ptr<BaseCard> taken;
  // Each turn takes a card or removes one already offered in this pass, so the loop ends at the
  // latest with one candidate left. With candidates 10, 11 and 12 and 10 in the set, picking 10
  // removes it and the next pick, 11 or 12, is taken.
  while (!taken) {
    if (candidates.size() == 1) {
      // The last one left of this pass: the next pass starts with it.
      storeRotation.clear();
      taken = candidates.front();
    } else if (!storeRotation.contains(candidates[index]->id)) {
      taken = candidates[index];
    } else {
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
      // The list is one shorter, so the old index could point past its end.
      index = PickIndex(candidates.size());
    }
  }
  storeRotation.insert(taken->id);
  Store().SetString(ROTATION_KEY, WriteRotation(storeRotation));
  return taken;
}

bool UIShopSeven::CountCards() {
  const int32_t offered = storeCards.empty() ? 0 : storeCards.front()->id;
  const bool any = std::any_of(rarityCards.begin(), rarityCards.end(),
                               [offered](const StoreCard& e) { return e.card && e.card->id != offered; });
  if (platform::UIButton* button = refreshShop.Get()) button->SetInteractable(any);
  return any;
}

// A shown price other than GetPrice selects cardBuyLong for any card type. At the plain price, A
// wrestlers and cards that are not wrestlers share cardBuy, and the remaining wrestlers use
// cardBuyCD.
UICardBuy* UIShopSeven::DialogFor(const BaseCard& card, int32_t shownPrice) const {
  if (GetPrice(card) != shownPrice) return cardBuyLong.Get();
  const WrestlerBaseCard* w = AsWrestler(&card);
  return !w || w->IsA() ? cardBuy.Get() : cardBuyCD.Get();
}

void UIShopSeven::TryToBuyCard(int32_t index) {
  if (index != 0 || storeCards.empty() || IsPlaceholder(storeCards.front().get())) return;
  const std::shared_ptr<BaseCard>& card = storeCards.front();
  const CardViewShop* slot = viewCards.empty() ? nullptr : viewCards.front().Get();
  const int32_t shown = slot ? slot->cost : GetPrice(*card);
  if (UICardBuy* dialog = DialogFor(*card, shown)) dialog->DisplayConfirmCard(card, index, this);
}

void UIShopSeven::BuyCard(int32_t index) {
  if (index != 0 || storeCards.empty()) return;
  // The pointer is copied, not referenced, so the card stays valid even if storeCards is refilled
  // before the purchase ends.
  const std::shared_ptr<BaseCard> card = storeCards.front();
  if (IsPlaceholder(card.get()) || Shop::Owned(card->id)) {
    platform::Log("UIShopSeven.BuyCard: the showcase holds nothing to sell; nothing bought");
    return;
  }
  const Upgrade upgrade = UpgradeOf(*card);
  const int32_t price = GetPrice(*card) + upgrade.surcharge;
  // No card has been changed up to here, so a refused payment leaves the offer and the stats as
  // they were.
  if (!CanPay(price)) return;
  std::shared_ptr<WrestlerBaseCard> before;
  if (price != GetPrice(*card) && upgrade.a) {
    // The reveal counts up from the stats the player had; the card takes its maxima now, saved
    // with the cards below, so that the surcharge never pays for an unsaved upgrade.
    before = std::make_shared<WrestlerBaseCard>(*upgrade.a);
    RaiseToMaxima(*upgrade.a);
  }
  StartReveal(index, before);
  PlayerController* player = Player();
  if (player && !viewCards.empty())
    if (CardViewShop* slot = viewCards.front().Get())
      if (platform::GameObject* at = slot->container.Get() ? slot->container->GetGameObject() : slot->GetGameObject())
        if (platform::Transform* t = platform::Transform::Of(at)) player->SetCashTarget(t->Position());
  TakePayment(index, price, card);
  Shop::UploadShop();
}

void UIShopSeven::RefreshShop() {
  // A failed spend rolls nothing. A successful one leaves TIMER_KEY alone, so the new card still
  // gives way at the deadline already set.
  if (!SpendRefreshToken("RefreshShop")) return;
  SelectNewCards();
}

}  // namespace tuvex
