/*
 * Keeps a shop offer that rotates on server time, with a card id and a purchase flag stored for
 * each slot and one stored end time. Init restores the offer, and UpdateTimer replaces it once it
 * has run out. A new offer starts with GenerateStoreLibrary listing what is on sale, goes through
 * RollForCard slot by slot and ends in SaveOffer and the upload. Purchases pass from TryToBuyCard
 * through a confirmation to BuyCard. The trades at the end exchange cash, tokens and gimmicks
 * outside the offer.
 */
#include "shops/UIShop.h"

#include <algorithm>

#include "cards/CardView.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/TutorialState.h"
#include "online/GameController.h"
#include "online/TokenReport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/seams/UIShopSeam.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/screens/UIPopUp.h"
#include "shops/UICardBuy.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
std::string IdKey(int32_t slot) { return UIShop::IDS_KEY + std::to_string(slot); }

// On sale: not exclusive, priced and not owned.
bool OnSale(const BaseCard& card) { return !card.isExclusive && card.cashCost != 0 && !Shop::Owned(card.id); }

void Promo(const char* counter) {
  if (GameController* root = GameController::Controller) root->UpdatePromo(counter);
}

// The arguments of one RollForCard attempt. For wrestlers, isB off asks for A cards and isB on for
// the others, while isMixed bars just the CD cards. With isRare, common cards are left out and
// rare ones become far more likely.
struct Roll {
  UIShop::Kind kind;
  bool isB, isMixed, isRare;
};
// Each slot's first roll, then its fallbacks, in order.
const std::array<std::vector<Roll>, UIShop::SLOTS>& SlotRolls() {
  using K = UIShop::Kind;
  // The position in the array is the slot number. A later entry in a row is tried when the earlier
  // ones find no card, so the order within a row is the slot's preference.
  static const std::array<std::vector<Roll>, UIShop::SLOTS> rolls{{
      {{K::WRESTLER, false, false, false}, {K::WRESTLER, true, false, false}},
      {{K::WRESTLER, false, false, true}, {K::WRESTLER, true, false, true}},
      {{K::WRESTLER, false, false, false}, {K::WRESTLER, true, false, false}},
      {{K::WRESTLER, true, true, false}, {K::WRESTLER, true, false, false}},
      {{K::WRESTLER, true, false, false}, {K::WRESTLER, false, false, false}},
      {{K::MIC_SPOT, false, false, false}, {K::MATCH, false, false, false}, {K::EVENT, false, false, false}},
      {{K::MATCH, false, false, false}, {K::MIC_SPOT, false, false, false}, {K::EVENT, false, false, false}},
      {{K::MATCH, false, false, false}, {K::MIC_SPOT, false, false, false}, {K::EVENT, false, false, false}},
      {{K::EVENT, false, false, false}, {K::MIC_SPOT, false, false, false}, {K::MATCH, false, false, false}},
  }};
  return rolls;
}

}  // namespace

// Gives the first boundary strictly after now. With a ROTATION of 100, 250 gives 300, and 300
// itself gives 400.
int64_t UIShop::NextRotation(int64_t now) { return (now / ROTATION + 1) * ROTATION; }

void UIShop::Start() {
  // OnEnable can come first and run Init itself, so both test the flag and the setup happens once.
  if (!started_) Init();
}

void UIShop::Init() {
  started_ = true;
  // The tutorial's end leaves a new player a fresh offer in place of its own, and the other
  // tabs' glitter on.
  UIShopSeam::tutorialRestock.Register([this] {
    SelectNewCards();
    for (std::size_t i = 0; i < particles.size() && i < 3; ++i)
      if (platform::GameObject* effect = particles[i].Get()) effect->SetActive(i != 0);
  });
  // The tab sizes read below come from the layout, so it is brought up to date first.
  if (auto* rect = platform::RectTransform::Of(GetGameObject())) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  for (std::size_t i = 0; i < tabs.size() && i < particles.size(); ++i) {
    platform::GameObject* effect = particles[i].Get();
    platform::UIButton* tab = tabs[i].Get();
    auto* emitter = effect ? effect->GetComponent<platform::ParticleSystem>() : nullptr;
    if (!emitter || !tab) continue;
    // The glitter stays inside its tab's rounded edge.
    const platform::Vector2 size = platform::RectTransform::Of(tab->GetGameObject())->Size();
    emitter->SetShape(platform::ParticleSystem::Shape::BOX);
    emitter->SetShapeScale({size.x * 0.95f, size.y * 0.85f, 1});
  }
  storePurchases = ReadFlags(PURCHASES_KEY, SLOTS);
  storeCards.clear();
  storeids.assign(SLOTS, -1);
  for (int32_t i = 0; i < SLOTS; ++i) {
    // The default -1 marks a slot that was never saved. It differs from 0, which SaveOffer writes
    // for a slot that was rolled but holds no card.
    storeids[static_cast<std::size_t>(i)] = Store().GetInt(IdKey(i), -1);
    const int32_t id = storeids[static_cast<std::size_t>(i)];
    // A slot never rolled is skipped and the later cards move left; the flags stay by slot.
    if (id == -1) continue;
    storeCards.push_back(StoredCard(id, IdKey(i)));
    ShowSlot(static_cast<int32_t>(storeCards.size()) - 1, storeCards.back(), DailyFront(*storeCards.back()));
  }
  const int64_t now = ServerNow();
  // A stored end too far ahead would freeze the offer until that time. It is pulled back to the
  // next boundary, while the offer itself is kept.
  if (Store().GetInt(TIMER_KEY, 0) - now > TIMER_SLACK) {
    platform::Log("UIShop: \"ShopTimer\" lies more than {} s ahead of the server time; replaced", TIMER_SLACK);
    Store().SetInt(TIMER_KEY, static_cast<int32_t>(NextRotation(now)));
  }
  // Needed even when the offer still stands, because CountCards works from this list. If the offer
  // has run out, SelectNewCards builds the list again.
  GenerateStoreLibrary();
  UpdateTimer();
  CountCards();
  CheckNoCards();
}

void UIShop::OnEnable() {
  if (!started_) Init();
  OnShown();
}

void UIShop::OnShown() {
  // The flags are read again at each showing, so that CheckNoCards below judges by what is stored.
  storePurchases = ReadFlags(PURCHASES_KEY, SLOTS);
  if (const Look* look = Look::Instance())
    for (auto& tab : tabs)
      if (platform::UIButton* button = tab.Get()) button->SetDisabledColor(look->CurrentScheme(0));
  if (platform::UILabel* l = info.Get()) l->SetText(INFO_TEXT);
  const bool tutorial = TutorialState::IsRunning();
  if (platform::UILabel* l = header.Get()) {
    l->SetText(tutorial ? "Shop" : "Daily");
    l->SetAlignment(tutorial ? platform::TextAlignH::CENTER : platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
    l->SetColor(platform::Color::White());
  }
  if (platform::UILabel* l = refresh.Get()) l->SetText(REFRESH_TEXT);
  if (platform::UILabel* l = refreshTimer.Get()) l->SetColor(platform::Color::White());
  for (std::size_t i = 0; i < particles.size(); ++i)
    if (platform::GameObject* effect = particles[i].Get()) effect->SetActive(i != 0);
  for (auto& slot : viewCards)
    if (CardViewShop* s = slot.Get()) s->UpdatePrice();
  CountCards();
  CheckNoCards();
  if (UIController* screens = UIController::Instance()) screens->EnableSponsor();
}

void UIShop::OnDisable() {
  if (UIController* screens = UIController::Instance()) screens->DisableSponsor();
}

void UIShop::OnDestroy() {
  // The handler captures this shop as a raw pointer, so it must not outlive it. The flag tells
  // whether Init registered it at all.
  if (started_) UIShopSeam::tutorialRestock.Unregister();
}

void UIShop::Update() {
  Shop::Update();
  // Despite its name, remainingTime holds the server time at which the offer ends; the seconds
  // left are the difference from now.
  if (platform::UILabel* l = noCardsTimer.Get()) l->SetText(CountdownText(remainingTime - ServerNow()));
}

CardView* UIShop::DailyFront(const BaseCard& card) const {
  // Sponsor cards use their own front if one is set, and otherwise fall through to the general
  // choice.
  if ((card.IsDrawSponsor() || card.IsStipulationSponsor()) && sponsorFront.Get()) return sponsorFront.Get();
  return FrontOf(cardFronts, card);
}

void UIShop::UpdateTimer() {
  const int64_t now = ServerNow();
  remainingTime = Store().GetInt(TIMER_KEY, 0);
  // The offer stands through its last second. An empty one is replaced even before its time, as
  // happens on a first start with no stored ids.
  if (remainingTime >= now && !storeCards.empty()) return;
  remainingTime = NextRotation(now);
  // The new end is stored before the roll, so the store already holds it when SelectNewCards saves
  // and uploads.
  Store().SetInt(TIMER_KEY, static_cast<int32_t>(remainingTime));
  SelectNewCards();
  if (PlayerController* player = Player()) player->CreateBaseNotifications();
}

void UIShop::GenerateStoreLibrary(bool countPromo) {
  const DataLoader& data = DataLoader::Instance();
  rarityCards.clear();
  // Counts the A wrestlers on sale. Fits reads it later to decide what one of the slots may take.
  aCardCount = 0;
  for (const auto& [id, card] : data.wrestlers) {
    if (!card || !OnSale(*card)) continue;
    rarityCards.push_back({card->rarity, card});
    if (card->IsA()) ++aCardCount;
  }
  // Counted once a roll, not at every rebuild, so that opening the screen counts nothing.
  if (countPromo && aCardCount == 0) Promo("PromoWrestlerA");
  // The list holds nothing but wrestlers at this point, so empty means none is left on sale.
  // Adding other kinds above this line would break the test.
  if (countPromo && rarityCards.empty()) Promo("PromoWrestlerB");
  const auto addAll = [this](const auto& map) {
    for (const auto& [id, card] : map)
      if (card && OnSale(*card)) rarityCards.push_back({card->rarity, card});
  };
  addAll(data.matches);
  addAll(data.micSpots);
  addAll(data.skits);
  // The rarity of these cards is derived from their type. Events keep their own, sponsors are Rare
  // with a positive icon and Uncommon without, and the rest count as Common.
  for (const auto& [id, card] : data.flavors) {
    if (!card || !OnSale(*card)) continue;
    if (card->cardType == CardType::EVENT) rarityCards.push_back({card->rarity, card});
    else if (card->cardType == CardType::SPONSOR) rarityCards.push_back({card->icon > 0 ? "Rare" : "Uncommon", card});
    else rarityCards.push_back({"Common", card});
  }
  // Venues are tested for price and ownership but not through OnSale, so the exclusive mark does
  // not keep them out.
  for (const auto& [id, card] : data.venues)
    if (card && card->cashCost != 0 && !Owned(card->id)) rarityCards.push_back({card->rarity, card});
}

void UIShop::SelectNewCards() {
  // RollForCard passes over cards found in storeCards. Emptying it first leaves just the cards
  // rolled for earlier slots in this round to be avoided.
  storeCards.clear();
  GenerateStoreLibrary(true);
  storePurchases.assign(SLOTS, 0);
  // Until the player owns the first shop card, it is the sole offer, in slot 1, with placeholders
  // around it. The list still gets its full length, which SaveOffer relies on.
  if (!Owned(TUTORIAL_CARD)) {
    storeCards.assign(SLOTS, nullptr);
    for (auto& card : storeCards) card = Placeholder();
    if (std::shared_ptr<BaseCard> first = DataLoader::Instance().GetCard(TUTORIAL_CARD)) storeCards[1] = first;
    else platform::Log("UIShop: the catalogue lacks the first shop card {}; slot 1 is empty", TUTORIAL_CARD);
  } else {
    for (int32_t slot = 0; slot < SLOTS; ++slot) {
      std::shared_ptr<BaseCard> card;
      for (const Roll& roll : SlotRolls()[static_cast<std::size_t>(slot)]) {
        card = RollForCard(slot, roll.kind, roll.isB, roll.isMixed, roll.isRare);
        if (card) break;
      }
      // A placeholder is added when no roll succeeds, so that a card's position stays equal to its
      // slot number.
      storeCards.push_back(card ? card : Placeholder());
    }
  }
  // Saved after the rolls, because RollForCard reads each slot's previous id from the store.
  SaveOffer();
  UploadShop();
  CountCards();
  CheckNoCards();
}

void UIShop::SaveOffer() {
  for (int32_t i = 0; i < SLOTS; ++i) {
    // Reads one entry for each slot and dereferences it, so the list must be full and empty slots
    // must hold a placeholder, not null.
    const auto& card = storeCards[static_cast<std::size_t>(i)];
    Store().SetInt(IdKey(i), IsPlaceholder(card.get()) ? 0 : card->id);
    ShowSlot(i, card, DailyFront(*card));
  }
  Store().SetBytes(PURCHASES_KEY, storePurchases);
}

bool UIShop::Fits(const BaseCard& card, int32_t number, Kind kind, bool isB, bool isMixed) const {
  switch (kind) {
    case Kind::WRESTLER: {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
      if (!w || card.cardType != CardType::WRESTLER) return false;
      // A mixed roll refuses CD cards. Otherwise isB must be the opposite of IsA: off takes A
      // cards, on takes the rest.
      if (isMixed ? w->IsCD() : (w->IsA() != !isB)) return false;
      if (!isB) return true;
      // With no A card on sale, slot 2 refuses B cards, which leaves CD cards for its fallback
      // roll.
      if (number == 2 && aCardCount == 0 && w->IsB()) return false;
      // A later version is offered once the player owns the one it builds on. With versions 10, 11
      // and 12, a B card needs 10 to be owned and a CD card needs 11. An unknown character or a
      // list that is too short gives no match.
      const auto* versions = DataLoader::Instance().gimmicks.Find(w->characterNumber);
      if (w->IsB()) return versions && !versions->empty() && Owned(versions->front());
      if (w->IsCD()) return versions && versions->size() > 1 && Owned((*versions)[1]);
      return true;
    }
    case Kind::MATCH:
      // Venues share the match slots as long as they have no icon; those with one go to the event
      // slots.
      return card.cardType == CardType::MATCH || (card.cardType == CardType::VENUE && card.icon == 0);
    case Kind::MIC_SPOT:
      return (card.cardType == CardType::MIC_SPOT || card.cardType == CardType::SKIT) && card.icon == 0;
    case Kind::EVENT:
      // A nonzero icon is enough by itself, so the venues, mic spots and skits turned away above
      // for their icon fit here.
      return card.cardType == CardType::EVENT || card.cardType == CardType::SPONSOR || card.icon != 0;
  }
  return false;
}

// Collects the fitting cards and counts them by rarity, draws a rarity, then picks among the cards
// of that rarity. Null tells SelectNewCards to try the slot's next roll.
std::shared_ptr<BaseCard> UIShop::RollForCard(int32_t number, Kind kind, bool isB, bool isMixed, bool isRare) {
  commonCardCount = uncommonCardCount = rareCardCount = 0;
  std::vector<const StoreCard*> candidates;
  for (const StoreCard& entry : rarityCards) {
    if (!entry.card || Owned(entry.card->id) || Offered(storeCards, entry.card->id)) continue;
    if (!Fits(*entry.card, number, kind, isB, isMixed)) continue;
    // A rare roll leaves common cards uncounted, so the draw below cannot choose them although
    // they stay among the candidates.
    if (entry.rarity == "Common" && !isRare) ++commonCardCount;
    else if (entry.rarity == "Uncommon") ++uncommonCardCount;
    else if (entry.rarity == "Rare") ++rareCardCount;
    // These pointers reach into rarityCards, so that list must not change until the pick is made.
    candidates.push_back(&entry);
  }
  std::string rarity;
  // With just rare cards left there is nothing to draw. With none counted the roll fails, which
  // for a rare roll includes the case where only common cards fit.
  if (commonCardCount == 0 && uncommonCardCount == 0) {
    if (rareCardCount == 0) return nullptr;
    rarity = "Rare";
  } else {
    // The platform's upper bound is left out: r runs from 1 to 19.
    for (;;) {
      // In a normal roll with five or more common cards, 1 is Rare, 2 to 4 Uncommon and 5 to 19
      // Common. With one to four common cards, Common starts at 10 and Uncommon covers 2 to 9. In
      // a rare roll, 1 to 9 is Rare and the rest Uncommon.
      const int32_t r = platform::RandomInt(1, 20);
      if (r == 1 || (r <= 9 && isRare)) rarity = "Rare";
      else if (r >= 5 && commonCardCount > 0 && (r > 9 || commonCardCount > 4)) rarity = "Common";
      else rarity = "Uncommon";
      // Common is drawn just when such a card was counted, so it needs no further test. The other
      // two repeat the draw if their count is zero. The loop can end because a common or uncommon
      // card is known to exist here.
      if (rarity == "Common") break;
      if (rarity == "Rare" && rareCardCount > 0) break;
      if (rarity == "Uncommon" && uncommonCardCount > 0) break;
    }
  }
  std::vector<std::shared_ptr<BaseCard>> kept;
  for (const StoreCard* entry : candidates)
    if (entry->rarity == rarity) kept.push_back(entry->card);
  // The card this slot showed last is dropped if there is another choice. A single candidate
  // stays, so the slot may repeat it and does not go empty.
  if (kept.size() > 1) {
    const int32_t previous = Store().GetInt(IdKey(number), 0);
    const auto it = std::find_if(kept.begin(), kept.end(), [previous](const auto& c) { return c->id == previous; });
    if (it != kept.end()) kept.erase(it);
  }
  if (kept.empty()) return nullptr;
  return kept[Shop::PickIndex(kept.size())];
}

void UIShop::CountCards() {
  // These counters are shared with RollForCard, which leaves the numbers of its last roll in them.
  // They start from zero here and cover every kind of card.
  commonCardCount = uncommonCardCount = rareCardCount = 0;
  for (const StoreCard& entry : rarityCards) {
    if (!entry.card || Owned(entry.card->id) || Offered(storeCards, entry.card->id)) continue;
    if (entry.rarity == "Common") ++commonCardCount;
    else if (entry.rarity == "Uncommon") ++uncommonCardCount;
    else if (entry.rarity == "Rare") ++rareCardCount;
  }
  if (platform::UIButton* button = refreshShop.Get()) {
    // Cards already owned or on offer were not counted, so the button is live while a refresh
    // could still bring something new.
    button->SetInteractable(commonCardCount > 0 || uncommonCardCount > 0 || rareCardCount > 0);
    button->GetGameObject()->SetActive(!TutorialState::IsRunning());
  }
}

void UIShop::CheckNoCards() {
  // The empty test is needed because all_of is true for an empty list, which would show the notice
  // with no flags at all.
  const bool allBought = !storePurchases.empty() &&
                         std::all_of(storePurchases.begin(), storePurchases.end(), [](uint8_t f) { return f != 0; });
  if (platform::GameObject* notice = noCardsMessage.Get()) notice->SetActive(allBought);
}

UICardBuy* UIShop::DialogFor(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size()) return nullptr;
  const BaseCard& card = *storeCards[static_cast<std::size_t>(index)];
  const CardViewShop* slot =
      static_cast<std::size_t>(index) < viewCards.size() ? viewCards[static_cast<std::size_t>(index)].Get() : nullptr;
  const int32_t shown = slot ? slot->cost : card.cashCost;
  // The price is compared first, so a slot showing more than the card's own cost gets the long
  // dialog whatever its type. A card costing 500 in a slot showing 800 is such a case.
  if (card.cashCost != shown) return cardBuyLong.Get();
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  // Cards other than wrestlers share this dialog with A wrestlers; the remaining wrestlers get the
  // one below.
  if (card.cardType != CardType::WRESTLER || !wrestler || wrestler->IsA()) return cardBuy.Get();
  return cardBuyCD.Get();
}

void UIShop::TryToBuyCard(int32_t index) {
  // The range is tested before the entry is read. Placeholders are turned away here, so no
  // confirmation opens for an empty slot.
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size() || IsPlaceholder(storeCards[index].get())) {
    platform::Log("UIShop.TryToBuyCard: slot {} offers no card", index);
    return;
  }
  UICardBuy* dialog = DialogFor(index);
  if (!dialog) {
    platform::Log("UIShop.TryToBuyCard: no confirmation for slot {}", index);
    return;
  }
  // Opens the confirmation and takes no payment; that is left to BuyCard.
  dialog->DisplayConfirmCard(storeCards[static_cast<std::size_t>(index)], index, this);
}

void UIShop::BuyCard(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= storeCards.size()) return;
  // Holding its own shared pointer keeps the card alive to the end of the purchase, even if the
  // offer list changes in between.
  const std::shared_ptr<BaseCard> card = storeCards[static_cast<std::size_t>(index)];
  // Tested again although TryToBuyCard has looked at the slot, since a second confirmation could
  // arrive after the card was sold.
  if (IsPlaceholder(card.get()) || Owned(card->id) || storePurchases[static_cast<std::size_t>(index)] != 0) {
    platform::Log("UIShop.BuyCard: slot {} is empty or sold; nothing bought", index);
    return;
  }
  const Upgrade upgrade = UpgradeOf(*card);
  // Widened to 64 bits before adding, so that the cost plus the surcharge cannot overflow a 32-bit
  // sum.
  const int64_t price = int64_t{card->cashCost} + upgrade.surcharge;
  // Nothing has been changed up to this point, so a refusal leaves the card, the flags and the
  // player's stats as they were.
  if (!CanPay(price)) return;
  PlayerController* player = Player();
  std::shared_ptr<WrestlerBaseCard> before;
  if (upgrade.a) {
    // The reveal counts up from the stats the player had; the card itself takes its maxima now,
    // saved with the cards below, so that the surcharge never pays for an unsaved upgrade.
    before = std::make_shared<WrestlerBaseCard>(*upgrade.a);
    RaiseToMaxima(*upgrade.a);
  }
  // While the player has no venue heat yet, buying a venue that fails CheckVenue sets it and shows
  // the heat in place of the card reveal. Other purchases go to the reveal, where before is null
  // if nothing was upgraded.
  if (card->cardType == CardType::VENUE && player && !player->IsVenueHeat() && !DataLoader::CheckVenue(card->id)) {
    player->SetIsVenueHeat(true);
    ShowHeat();
  } else {
    StartReveal(index, before);
  }
  // Marks the slot as sold before the payment, so another call for it stops at the test above.
  storePurchases[static_cast<std::size_t>(index)] = 1;
  TakePayment(index, price, card);
  // The flags reach the store before the upload, and both come after the payment.
  Store().SetBytes(PURCHASES_KEY, storePurchases);
  UploadShop();
  CheckNoCards();
  if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get()))
    Promo(wrestler->IsA() ? "PromoWrestlerA" : "PromoWrestlerB");
}

void UIShop::RefreshShop() {
  // Without a spent token the current offer stays untouched.
  if (!SpendRefreshToken("RefreshShop")) return;
  if (platform::GameObject* notice = noCardsMessage.Get()) notice->SetActive(false);
  // The stored end time is not moved, so the new offer still runs out at the rotation already set.
  SelectNewCards();
}

void UIShop::ShopInfo() {
  if (platform::UILabel* l = info.Get()) UIPopUpSeam::ShowMessage(l->Text());
}

void UIShop::ResetAlign() {
  if (platform::UILabel* l = header.Get()) l->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
}

void UIShop::Disabler() {
  // Switches off the objects listed in disable, passing over links that are empty.
  for (auto& object : disable)
    if (platform::GameObject* o = object.Get()) o->SetActive(false);
}

void UIShop::ClearPopups() {
  if (platform::GameObject* notice = noCardsMessage.Get()) notice->SetActive(false);
}

void UIShop::TradeToken() {
  PlayerController* player = Player();
  // A missing player is handled like one without tokens: the same message appears and nothing is
  // exchanged.
  if (!player || player->Tokens() < 1) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughTokens();
    return;
  }
  player->AddCash(TOKEN_CASH);
  player->AddTokens(-1);
  // Sent after both balances have changed, so the player passed on already reflects the trade.
  TokenReport::Send(*player, "TradeToken");
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  UploadShop();
}

void UIShop::TradeForToken() {
  PlayerController* player = Player();
  // Having exactly the price is enough. The test comes before both changes, so cash cannot go
  // below zero here.
  if (!player || player->Cash() < TOKEN_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  player->AddCash(-TOKEN_PRICE);
  player->AddTokens(1);
  TokenReport::Send(*player, "TradeCash");
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  UploadShop();
}

void UIShop::TradeForGimmick() {
  PlayerController* player = Player();
  if (!player || player->Cash() < GIMMICK_PRICE) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  // The same steps as the cash-for-token trade, but without a token report, since no tokens change
  // hands.
  player->AddCash(-GIMMICK_PRICE);
  player->AddGimmicks(1);
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
  UploadShop();
}

}  // namespace tuvex
