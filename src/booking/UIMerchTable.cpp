/*
 * Keeps three things in step: the cards laid on the spots, the picker's list of cards still on
 * offer, and the plain view state that Redraw copies to the widgets. SetData sizes the table and
 * rebuilds the offer, CheckButtons derives the view from the laid cards, and PublishCounts passes
 * the counts to MerchSession. Purchases run in two steps, a confirmation dialog and then the
 * method that checks cash and charges, and end in UpdateMerch to refresh the screen.
 */
#include "booking/UIMerchTable.h"

#include <algorithm>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/session/MerchSession.h"
#include "data/show/BoughtExtraKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

// For a merch card this number is the id of the gimmick card it is tied to; 0 means it is tied to
// no wrestler, which is also the answer for a card that is not a flavor card.
int32_t MaxOut(const BaseCard& card) {
  const auto* flavor = dynamic_cast<const FlavorBaseCard*>(&card);
  return flavor ? flavor->unlockRequirements.MaxOut : 0;
}

// The first gimmick of a character, the card a merch card of that wrestler names; 0 for none.
int32_t FirstGimmick(int32_t characterNumber) {
  const auto* list = DataLoader::Instance().gimmicks.Find(characterNumber);
  return list && !list->empty() ? list->front() : 0;
}

}  // namespace

PlayerController* UIMerchTable::Player() { return UIController::Player(); }

void UIMerchTable::RegisterSeams() {
  // The board asks the table before it is first opened, so it answers from its build on; a
  // destroyed table answers nothing.
  platform::Ref<UIMerchTable> self(this);
  UIMerchTableSeam::clearID.Register([self](int32_t character) {
    if (UIMerchTable* t = self.Get()) t->ClearID(character);
  });
  UIMerchTableSeam::clear.Register([self] {
    if (UIMerchTable* t = self.Get()) t->Clear();
  });
  UIMerchTableSeam::setData.Register([self] {
    if (UIMerchTable* t = self.Get()) t->SetData();
  });
  UIMerchTableSeam::merchEarnings.Register([self] {
    if (UIMerchTable* t = self.Get()) t->MerchEarnings();
  });
  UIMerchTableSeam::fillBest.Register([self] {
    if (UIMerchTable* t = self.Get()) t->FillBest();
  });
}

bool UIMerchTable::ExtensionBought(int32_t n) {
  PlayerController* player = Player();
  const std::string prefix = player ? player->SecondFedKey() : std::string();
  return platform::KeyValueStore::Instance().GetBool(BoughtExtraKeys::MerchTable(prefix, n), false);
}

// Each extension is looked up on its own, so gaps are fine: with only the first and third bought
// the count is 5 + 5 + 5 = 15.
int32_t UIMerchTable::SpotCount() {
  int32_t count = BASE_SPOTS;
  for (int32_t n = 0; n < EXTENSIONS; ++n) count += ExtensionBought(n) ? BASE_SPOTS : 0;
  return count;
}

// n counts from 0, so the prices shown run from $ 100k for n = 0 to $ 400k for n = 3. They have to
// agree with EXTENSION_STEP, which TryToBuySegment uses for the real price.
std::string UIMerchTable::ExtensionLabel(int32_t n, bool sold) {
  if (sold) return "+5 Merch Spots\n<size=20><color=#60FFA9>Sold</color></size>";
  return "+5 Merch Spots\n<size=20><color=#FF606C>$ " + std::to_string((n + 1) * 100) + "k</color></size>";
}

std::string UIMerchTable::ExtensionQuestion(int32_t price) {
  return "This will <color=#FFD700>permanently</color> add 5 additional spots to your Merch Table on "
         "<color=#FFD700>ALL SHOWS</color> for the cost of <color=#FF606C>$ " +
         std::to_string(price / 1000) + "k</color>\n\nProceed?";
}

// hasCards tells a fresh table from one in use: the spots are sized once after a Clear, and later
// calls keep the laid cards and rebuild just the offer.
void UIMerchTable::SetData() {
  if (!hasCards) {
    cards.assign(static_cast<std::size_t>(SpotCount()), nullptr);
    hasCards = true;
  }
  for (std::size_t i = 0; i < spots.size(); ++i) spots[i].rowShown = i < cards.size();
  UISelector* picker = selector.Get();
  if (!picker) return;
  picker->cards.clear();
  if (PlayerController* player = Player())
    for (const auto& card : player->MyCards())
      if (card && CheckCardPlayable(*card)) picker->cards.push_back(card);
  PublishCounts();
}

bool UIMerchTable::CheckCardPlayable(const BaseCard& card) const {
  const UISelector* picker = selector.Get();
  const CardType kind = picker ? picker->type : CardType::MERCH;
  if (card.cardType != kind) return false;
  if (picker && std::find(picker->hideTypes.begin(), picker->hideTypes.end(), card.cardType) != picker->hideTypes.end())
    return false;
  // Compared by id, so a second copy of a laid card is refused as well.
  if (std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c && c->id == card.id; })) return false;
  const int32_t gimmick = MaxOut(card);
  if (gimmick == 0) return true;
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return false;
  // Both sides are reduced to the character's first gimmick, so any gimmick of that character will
  // do. If a character's gimmicks are 12 and 31, merch tied to 12 is playable whether card 12 or
  // card 31 is booked.
  for (const Segment& seg : show->segments)
    for (const auto& booked : seg.cards)
      if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(booked.get());
          w && booked->cardType == CardType::WRESTLER && FirstGimmick(w->characterNumber) == gimmick)
        return true;
  return false;
}

// The extensions are read from the store again on each call, so a purchase shows at once. The
// show's autofillmerch flag means the fee has been paid, which turns the button into a free
// refill.
void UIMerchTable::UpdateMerch() {
  for (int32_t n = 0; n < EXTENSIONS; ++n) {
    const bool sold = ExtensionBought(n);
    extensionInteractable[static_cast<std::size_t>(n)] = !sold;
    extensionLabels[static_cast<std::size_t>(n)] = ExtensionLabel(n, sold);
  }
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  const bool paid = show && show->autofillmerch;
  autofillName = paid ? "Refill" : "Autofill";
  autofillPrice = paid ? "Free!" : "$ 100";
  CheckButtons();
}

void UIMerchTable::CheckButtons() {
  UISelector* picker = selector.Get();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    SpotView& view = spots[i];
    const auto card = i < cards.size() ? cards[i] : nullptr;
    view.chooseInteractable = picker && !picker->cards.empty();
    view.chooseShown = i < cards.size() && !card;
    view.logoShown = card != nullptr;
    view.name = card ? card->Name() : std::string();
    const auto named = card ? DataLoader::Instance().GetCard(MaxOut(*card)) : nullptr;
    view.picture = named ? named->HeadshotImage() : std::string();
    // A laid card leaves the offer here, whichever way it reached the table.
    if (card && picker) std::erase_if(picker->cards, [&](const auto& c) { return c && c->id == card->id; });
  }
  PublishCounts();
  Redraw();
}

// Puts the card lying on a spot back on offer without emptying the spot. The check for the same
// pointer keeps a repeated call from offering it twice.
void UIMerchTable::AddCurrentMerch(int32_t spot) {
  UISelector* picker = selector.Get();
  if (!picker || spot < 0 || static_cast<std::size_t>(spot) >= cards.size() || !cards[static_cast<std::size_t>(spot)])
    return;
  const auto& held = cards[static_cast<std::size_t>(spot)];
  if (std::none_of(picker->cards.begin(), picker->cards.end(), [&](const auto& c) { return c == held; }))
    picker->cards.push_back(held);
}

void UIMerchTable::UpdateMerch(int32_t spot, std::shared_ptr<BaseCard> card) {
  auto merch = std::dynamic_pointer_cast<FlavorBaseCard>(card);
  if (!merch || spot < 0 || static_cast<std::size_t>(spot) >= cards.size()) {
    platform::Log("UIMerchTable.UpdateMerch: no merch card for spot {}; the table stays", spot);
    return;
  }
  // The old card has to go back on offer before the spot is overwritten, or it would be missing
  // from the picker until the next SetData. Picking the card that already lies there works too: it
  // is offered, laid again and then erased from the offer.
  AddCurrentMerch(spot);
  cards[static_cast<std::size_t>(spot)] = merch;
  if (UISelector* picker = selector.Get()) std::erase(picker->cards, card);
  CheckButtons();
}

// Counts and sums from zero, so it can be called repeatedly. Without a current show the sum is
// dropped, but the count is still published.
void UIMerchTable::MerchEarnings() {
  merchCount = 0;
  int32_t earnings = 0;
  for (const auto& card : cards)
    if (card) {
      ++merchCount;
      earnings += card->MerchCash();
    }
  PlayerController* player = Player();
  if (const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr) show->merchEarnings = earnings;
  PublishCounts();
}

void UIMerchTable::ClearID(int32_t characterNumber) {
  if (!hasCards) return;
  const int32_t gimmick = FirstGimmick(characterNumber);
  // Untied merch carries 0 as well, so without this exit a character with no gimmicks would empty
  // the spot of an untied card.
  if (gimmick == 0) return;
  for (auto& card : cards)
    if (card && card->unlockRequirements.MaxOut == gimmick) {
      card = nullptr;
      // merchCount is as of the last MerchEarnings, and cards picked since then are not in it,
      // hence the floor at 0.
      merchCount = std::max(0, merchCount - 1);
      // The show's earnings are worked out again before it is played (MerchEarnings).
      PublishCounts();
      return;
    }
}

// Dropping hasCards makes the next SetData size the table again from the extensions owned at that
// time.
void UIMerchTable::Clear() {
  cards.clear();
  hasCards = false;
  merchCount = 0;
  PublishCounts();
}

void UIMerchTable::TryToAutofill() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (show && show->autofillmerch) {
    Autofill();
    return;
  }
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), std::string(AUTOFILL_QUESTION)) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIMerchTable.TryToAutofill: no confirmation dialog; the table is not filled");
    return;
  }
  platform::Ref<UIMerchTable> self(this);
  // The dialog may outlive the table, so the answer goes through a Ref and does nothing once the
  // table is gone.
  yes->onClick.Add([self] {
    if (UIMerchTable* table = self.Get()) table->Autofill();
  });
}

void UIMerchTable::Autofill() {
  PlayerController* player = Player();
  const std::shared_ptr<Show> show = player ? player->CurrentShow() : nullptr;
  if (!show) return;
  const bool paid = show->autofillmerch;
  // Cash is checked when the player confirms, not when the dialog opens. player cannot be null
  // here, because the show was obtained through it.
  if (!paid && player->Cash() < AUTOFILL_COST) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  FillBest();
  if (!paid) {
    // The charge and the paid mark land in the same store commit.
    platform::StoreTransaction together(platform::KeyValueStore::Instance());
    show->autofillmerch = true;
    player->AddCash(-AUTOFILL_COST);
    player->SaveMyShows();
  }
  UpdateMerch();
}

// The table is cleared first because CheckCardPlayable refuses cards that are already laid; this
// way they compete again with the rest.
void UIMerchTable::FillBest() {
  Clear();
  SetData();
  std::vector<std::shared_ptr<FlavorBaseCard>> ordered;
  if (UISelector* picker = selector.Get())
    for (const auto& c : picker->cards)
      if (auto merch = std::dynamic_pointer_cast<FlavorBaseCard>(c)) ordered.push_back(merch);
  // Highest cash first, and equal cards keep the order of the offer: 300, 500, 500 becomes 500,
  // 500, 300 with the two 500s in their earlier order. Spots beyond the number of cards stay
  // empty.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->MerchCash() > b->MerchCash(); });
  for (std::size_t i = 0; i < cards.size() && i < ordered.size(); ++i) cards[i] = ordered[i];
  MerchEarnings();
  // The second call keeps the cards just laid, as hasCards is set, and rebuilds the offer without
  // them.
  SetData();
  CheckButtons();
}

// id counts from 1, unlike the n of the other extension methods: id 3 costs 300000 and stands for
// n = 2.
void UIMerchTable::TryToBuySegment(int32_t id) {
  if (id < 1 || id > EXTENSIONS) return;
  const int32_t price = id * EXTENSION_STEP;
  UIController* screens = UIController::Instance();
  TextSizeScaler* dialog =
      screens ? TextSizeScaler::Copy(screens->verifyTextCash, GetGameObject(), ExtensionQuestion(price)) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  if (!yes) {
    platform::LogWarning("UIMerchTable.TryToBuySegment: no confirmation dialog; nothing bought");
    return;
  }
  // The price travels with this dialog's answer, so another confirmation cannot change it.
  platform::Ref<UIMerchTable> self(this);
  yes->onClick.Add([self, price] {
    if (UIMerchTable* table = self.Get()) table->BuySegment(price);
  });
}

void UIMerchTable::BuySegment(int32_t price) {
  PlayerController* player = Player();
  // Turns the price back into the extension: 300000 / 100000 - 1 = 2. The bought check is repeated
  // here so that a second confirmed dialog for the same extension does not charge again.
  const int32_t n = price / EXTENSION_STEP - 1;
  if (!player || n < 0 || n >= EXTENSIONS || ExtensionBought(n)) return;
  if (player->Cash() < price) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  {
    platform::KeyValueStore& store = platform::KeyValueStore::Instance();
    // Groups the bought mark with the charge and the achievement; the block ends the transaction
    // before the screen is refreshed.
    platform::StoreTransaction together(store);
    store.SetBool(BoughtExtraKeys::MerchTable(player->SecondFedKey(), n), true);
    player->AddCash(-price);
    player->CheckBasedAchievement(AchievementType::Bestseller);
    player->SaveMyAchievements();
  }
  // New spots are added empty behind the laid cards, for example 10 becomes 15, up to 25. A table
  // not yet filled needs no resize, since SetData will count the new extension itself.
  if (hasCards) cards.resize(std::min<std::size_t>(cards.size() + BASE_SPOTS, MOST_SPOTS));
  for (std::size_t i = 0; i < spots.size(); ++i) spots[i].rowShown = i < cards.size();
  UpdateMerch();
}

void UIMerchTable::BookIt() {
  MerchEarnings();
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::ShowSetup);
}

void UIMerchTable::Choose(int32_t spot) {
  UISelector* picker = selector.Get();
  if (!picker) return;
  // The spot is set before the picker opens, because the pick comes back through UpdateMerch with
  // a spot number.
  picker->OptionIndex(spot);
  picker->Open();
}

void UIMerchTable::PublishCounts() {
  MerchSession& session = MerchSession::Instance();
  session.merchCount = merchCount;
  const UISelector* picker = selector.Get();
  session.offered = picker ? static_cast<int32_t>(picker->cards.size()) : 0;
}

}  // namespace tuvex
