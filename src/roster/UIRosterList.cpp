/*
 * Lists the wrestlers a rival holds and hires one of them for Power. OpenCheckListScreen fills
 * notOwned and isFailed for RivalWorld's currentFed, and GetCellView turns those into lines whose
 * button calls OnHire. OnHire sets hireID and hirePrice and swaps the list for the offer panel;
 * FinishHire reads both, so it depends on OnHire having run first. A refusal is kept in isFailed
 * and saved, while a hire lowers Power, takes the wrestler out of the rival's draft set and builds
 * the list again.
 */
#include "roster/UIRosterList.h"

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/RivalWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

namespace {

// Find gives a pointer to the stored entry or null, so an id the catalogue lacks comes back as an
// empty pointer, which must be tested before the card is listed.
std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  return found ? *found : nullptr;
}

// Goes from a character number to that character's version ids and takes the first; an unknown
// character or an empty list gives null.
std::shared_ptr<WrestlerBaseCard> FirstOfCharacter(int32_t character) {
  const auto* versions = DataLoader::Instance().gimmicks.Find(character);
  return versions && !versions->empty() ? CatalogueWrestler(versions->front()) : nullptr;
}

}  // namespace

void UIRosterList::Awake() {
  if (platform::UIRecyclingList* l = scroller.Get()) l->SetDelegate(this);
}

void UIRosterList::OnEnable() {
  Panel::OnEnable();
  OpenCheckListScreen();
}

// Empties the data before ReloadData(0), so the scroller is told of zero cells, and puts the list
// back in place of the offer panel so that the next visit does not open on an unfinished offer.
void UIRosterList::OnDisable() {
  notOwned.clear();
  isFailed.clear();
  if (platform::UIRecyclingList* l = scroller.Get()) l->ReloadData(0);
  if (platform::GameObject* o = offer.Get()) o->SetActive(false);
  if (platform::GameObject* l = list.Get()) l->SetActive(true);
  Panel::OnDisable();
}

void UIRosterList::OpenCheckListScreen() {
  const int32_t slot = RivalWorld::Instance().currentFed;
  PlayerController* player = UIController::Player();
  barID = RivalTrade::BarID(slot);
  if (UIFedImage* logo = header.Get()) logo->Init(RivalTrade::FedIndex(slot), barID);
  notOwned.clear();
  isFailed = RivalTrade::LoadDeclined(slot);
  if (player)
    if (const std::set<int32_t>* drafted = RivalTrade::DraftSet(*player, slot))
      for (int32_t key : *drafted) {
        // try_emplace leaves an existing entry alone, so a refusal loaded above stays true and a
        // key without one starts as false.
        isFailed.try_emplace(key, false);
        // The draft set is read as card ids under IsNewDraft and as character numbers otherwise,
        // hence the two lookups. Keys that give no card are dropped, which keeps nulls out of
        // notOwned; GetCellView dereferences its entries without a test.
        if (auto card = player->IsNewDraft() ? CatalogueWrestler(key) : FirstOfCharacter(key)) notOwned.push_back(card);
      }
  // Rivals count from 1 and otherFeds from 0, so slot 1 reads entry 0. Without the range test,
  // slot 0 would become a huge index through the unsigned cast.
  if (slot >= 1 && slot <= RivalWorld::RIVALS)
    for (int32_t character : RivalWorld::Instance().otherFeds[static_cast<std::size_t>(slot - 1)].charNumbers)
      if (auto card = FirstOfCharacter(character)) notOwned.push_back(card);
  DataLoader& loader = DataLoader::Instance();
  // Walks consecutive ids from NONAME_ID; the cast gives null for a missing card or one that is
  // not a wrestler, and that id is passed over.
  for (int32_t i = 0; i < RivalWorld::MALE_NAMES + RivalWorld::FEMALE_NAMES; ++i)
    if (auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(DataLoader::NONAME_ID + i)))
      notOwned.push_back(card);
  // The bar is full at 10 Power, so 7 fills 0.7 of it.
  if (platform::UIImage* power = influence.Get()) power->SetFillAmount(player ? player->Power() / 10.0f : 0);
  if (platform::UIRecyclingList* l = scroller.Get()) l->ReloadDataInPlace();
}

// A key with no entry counts as not declined.
bool UIRosterList::Declined(int32_t key) const {
  const auto it = isFailed.find(key);
  return it != isFailed.end() && it->second;
}

// Searches by card id, not by draft key. Null means the id is no longer listed, and both OnHire
// and FinishHire stop on it.
std::shared_ptr<WrestlerBaseCard> UIRosterList::Listed(int32_t id) const {
  for (const auto& card : notOwned)
    if (card && card->id == id) return card;
  return nullptr;
}

platform::UIRecyclingCell* UIRosterList::GetCellView(platform::UIRecyclingList& l, int dataIndex, int) {
  UIRLine* prefab = line.Get();
  if (!prefab || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= notOwned.size()) return nullptr;
  auto* cell = static_cast<UIRLine*>(l.GetCellView(prefab));
  if (!cell) return nullptr;
  cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
  const WrestlerBaseCard& card = *notOwned[static_cast<std::size_t>(dataIndex)];
  const PlayerController* player = UIController::Player();
  const bool declined = player && Declined(RivalTrade::DraftKey(*player, card));
  cell->Fill(dataIndex, card, barID, declined);
  // The line keeps its callback after this call returns, so it holds a Ref and checks it on each
  // tap instead of using a bare this.
  platform::Ref<UIRosterList> self(this);
  cell->OnHired = [self](int32_t id) {
    if (UIRosterList* s = self.Get()) s->OnHire(id);
  };
  return cell;
}

void UIRosterList::OnHire(int32_t id) {
  const auto card = Listed(id);
  const PlayerController* player = UIController::Player();
  if (!card || !player) return;
  if (platform::GameObject* l = list.Get()) l->SetActive(false);
  if (platform::GameObject* o = offer.Get()) o->SetActive(true);
  const int32_t key = RivalTrade::DraftKey(*player, *card);
  const std::optional<std::size_t> champion = RivalTrade::ChampionIndex(id);
  // Interest drops below this only for a non-champion who has not refused yet: he shows
  // DECLINE_BELOW minus his latest rank, the figure FinishHire rolls against. After a refusal the
  // price doubles, from 3 to 6 for example, and interest stays at 100 because FinishHire no longer
  // rolls for him.
  int32_t percent = 100;
  if (!champion) {
    hirePrice = RivalTrade::Price(card->characterStatus);
    if (Declined(key))
      hirePrice *= 2;
    else
      percent = RivalTrade::DECLINE_BELOW - card->GetLatestRank();
    if (platform::UILabel* n = notes.Get()) {
      n->SetText("Note: If " + card->name +
                 " declines,\nthe asking price will double.\n\nPrices reset to default after claiming your monthly Power "
                 "earnings.");
      n->GetGameObject()->SetAsLastSibling();
    }
    if (platform::UIImage* b = belt.Get()) b->GetGameObject()->SetActive(false);
  } else {
    hirePrice = RivalTrade::CHAMPION_PRICE;
    if (platform::UILabel* n = notes.Get()) {
      n->SetText("Current Champions will only join your fed for maximum payment.");
      n->GetGameObject()->SetAsFirstSibling();
    }
    if (platform::UIImage* b = belt.Get()) {
      if (const Look* look = Look::Instance())
        b->SetSprite(look->SetBelt(static_cast<Segment::TitleMatchType>(RivalTrade::BeltPicture(*champion)),
                                   RivalTrade::FedIndex(RivalWorld::Instance().currentFed)));
      b->GetGameObject()->SetActive(true);
    }
  }
  if (platform::UILabel* i = interest.Get())
    i->SetText(std::to_string(percent) + "% interest in joining             .\n\nOffer Contract?");
  if (platform::UIImage* b = bar.Get()) b->SetFillAmount(static_cast<float>(hirePrice) / RivalTrade::MOST_POWER);
  if (platform::UIImage* w = wrestlerimage.Get()) w->SetSprite(CardArt::Picture(RivalTrade::Headshot(*card), *card));
  if (platform::UILabel* w = wrestlername.Get()) w->SetText(card->name);
  hireID = id;
}

// Closes the offer panel before any check, so an early return still leaves the player on the list.
// Power and the draft set stay untouched until the funds, the draft membership and the roll have
// all passed.
void UIRosterList::FinishHire() {
  if (platform::GameObject* l = list.Get()) l->SetActive(true);
  if (platform::GameObject* o = offer.Get()) o->SetActive(false);
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  const auto card = Listed(hireID);
  const int32_t slot = RivalWorld::Instance().currentFed;
  std::set<int32_t>* drafted = player ? RivalTrade::DraftSet(*player, slot) : nullptr;
  if (!player || !card || !drafted) return;
  if (player->Power() < hirePrice) {
    if (screens) screens->NoEnoughPower();
    return;
  }
  const int32_t key = RivalTrade::DraftKey(*player, *card);
  // A second tap on the confirm finds the wrestler gone from the rival already: nothing to pay.
  if (!drafted->count(key)) {
    platform::Log("UIRosterList.FinishHire: {} is not in rival {}'s draft set: nothing hired", key, slot);
    return;
  }
  // With an interest of 70 the wrestler declines on a fraction above 0.70: 0.85 refuses, 0.40
  // accepts. One who has already refused skips the roll, as does a price above MAX_DECLINABLE.
  if (!Declined(key) && hirePrice <= RivalTrade::MAX_DECLINABLE &&
      platform::RandomFraction() > static_cast<float>(RivalTrade::DECLINE_BELOW - card->GetLatestRank()) / 100) {
    isFailed[key] = true;
    RivalTrade::SaveDeclined(slot, isFailed);
    if (screens) screens->StopPopUpAnimation();
    UIPopUpSeam::ShowMessage(card->name + " has declined your offer, resulting in a doubled asking price!");
    if (platform::UIRecyclingList* l = scroller.Get()) l->ReloadDataInPlace();
    return;
  }
  const bool champion = RivalTrade::ChampionIndex(hireID).has_value();
  const int32_t price = hirePrice;
  player->SetPower(player->Power() - price);
  drafted->erase(key);
  isFailed.erase(key);
  // Must come before OpenCheckListScreen, which replaces isFailed with what LoadDeclined returns
  // and could bring the erased entry back.
  RivalTrade::SaveDeclined(slot, isFailed);
  RivalTrade::SaveFeds(*player);
  if (champion) RivalWorld::Instance().isFedGenerated = false;
  // Clears notOwned, but the local shared pointer keeps the hired card alive for its use below.
  OpenCheckListScreen();
  if (influence.Get() && bar.Get())
    RivalTrade::AnimateInfluence(coin.Get(), influence->GetGameObject(), bar->GetGameObject(), price);
  if (player->IsSecondFed() && player->SFed()) {
    player->SFed()->wrestlers.insert(card->characterNumber);
    player->SaveFed();
  }
}

}  // namespace tuvex
