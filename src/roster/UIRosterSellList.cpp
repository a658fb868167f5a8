/*
 * Ships one of the player's own wrestlers to the rival shown in return for Power.
 * OpenCheckListScreen gathers the eligible wrestlers into owned, one entry per character, and
 * GetCellView shows them as lines that report back to OnHire or SwitchWrestler. OnHire checks the
 * roster minimum, sets hireID and hirePrice and opens the confirm panel; FinishSell relies on
 * those two values, moves the wrestler into the rival's draft set and adds the Power.
 */
#include "roster/UIRosterSellList.h"

#include <algorithm>
#include <set>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/RivalWorld.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "roster/RivalTrade.h"
#include "shell/UIController.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {

namespace {

// The characters holding the player's titles, in both brands.
std::set<int32_t> Champions(const PlayerController& player) {
  using T = Segment::TitleMatchType;
  // Collected by character number rather than card id, so a title held by one version keeps the
  // character's other versions off the list too. Ids missing from the catalogue are skipped.
  std::set<int32_t> characters;
  const auto add = [&](T title, bool first) {
    for (int32_t id : player.GetFedChampion(title, first))
      if (const auto* w = DataLoader::Instance().wrestlers.Find(id)) characters.insert((*w)->characterNumber);
  };
  for (T title : {T::WORLD, T::CONTINENTAL, T::LADIES, T::TAG, player.ChampOneType(), player.ChampTwoType()})
    add(title, true);
  // The second brand's titles count only while that brand is active.
  if (player.IsSecondActive())
    for (T title : {T::WORLD, T::CONTINENTAL, T::LADIES, T::TAG, player.GetSecondChampOne(), player.GetSecondChampTwo()})
      add(title, false);
  return characters;
}

}  // namespace

void UIRosterSellList::Awake() {
  if (platform::UIRecyclingList* l = scroller.Get()) l->SetDelegate(this);
}

// Fills the Power bar here and not in OpenCheckListScreen, so the rebuild after a sale leaves the
// bar alone and FinishSell's callback updates it.
void UIRosterSellList::OnEnable() {
  Panel::OnEnable();
  const PlayerController* player = UIController::Player();
  if (platform::UIImage* power = influence.Get()) power->SetFillAmount(player ? player->Power() / 10.0f : 0);
  OpenCheckListScreen();
}

// Clearing owned matters: OpenCheckListScreen adds to it without emptying it, so entries from an
// earlier visit would otherwise stay listed.
void UIRosterSellList::OnDisable() {
  owned.clear();
  if (platform::UIRecyclingList* l = scroller.Get()) l->ReloadData(0);
  if (platform::GameObject* o = offer.Get()) o->SetActive(false);
  if (platform::GameObject* l = list.Get()) l->SetActive(true);
  Panel::OnDisable();
}

// Adds what is missing and leaves present entries as they are, so a version chosen through
// SwitchWrestler survives a rebuild.
void UIRosterSellList::OpenCheckListScreen() {
  const int32_t slot = RivalWorld::Instance().currentFed;
  if (UIFedImage* logo = header.Get()) logo->Init(RivalTrade::FedIndex(slot), RivalTrade::BarID(slot));
  const PlayerController* player = UIController::Player();
  if (!player) return;
  const std::set<int32_t> champions = Champions(*player);
  for (const auto& w : player->GetWrestlers()) {
    if (!w || w->IsJobber() || w->IsLocal() || !w->IsActiveNow()) continue;
    if (champions.count(w->characterNumber)) continue;
    // Outside a new draft a card must pass IsA to be listed; in a new draft the first eligible
    // version met stands for its character.
    if (!player->IsNewDraft() && !w->IsA()) continue;
    const bool listed = std::any_of(owned.begin(), owned.end(),
                                    [&](const auto& o) { return o->characterNumber == w->characterNumber; });
    if (!listed) owned.push_back(w);
  }
  // Stable, so wrestlers with the same name keep the order in which they were added.
  std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
  if (platform::UIRecyclingList* l = scroller.Get()) l->ReloadDataInPlace();
}

platform::UIRecyclingCell* UIRosterSellList::GetCellView(platform::UIRecyclingList& l, int dataIndex, int) {
  UIRLine* prefab = line.Get();
  if (!prefab || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= owned.size()) return nullptr;
  auto* cell = static_cast<UIRLine*>(l.GetCellView(prefab));
  if (!cell) return nullptr;
  cell->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
  cell->Fill(dataIndex, *owned[static_cast<std::size_t>(dataIndex)], SELL_BAR, false);
  // Both callbacks carry the card id, not the index, because a later sort can move the entry.
  platform::Ref<UIRosterSellList> self(this);
  cell->OnHired = [self](int32_t id) {
    if (UIRosterSellList* s = self.Get()) s->OnHire(id);
  };
  cell->OnSwitch = [self](int32_t id) {
    if (UIRosterSellList* s = self.Get()) s->SwitchWrestler(id);
  };
  return cell;
}

void UIRosterSellList::OnHire(int32_t id) {
  const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& w) { return w->id == id; });
  if (it == owned.end()) return;
  // Counts the listed wrestlers, so champions are not included. The test below looks at the picked
  // wrestler's own gender: a man is held back by the men's count, whatever the number of ladies.
  const auto men = std::count_if(owned.begin(), owned.end(), [](const auto& w) { return w->gender; });
  const auto ladies = static_cast<int32_t>(owned.size()) - men;
  if ((*it)->gender ? men < MIN_MEN : ladies < MIN_LADIES) {
    UIPopUpSeam::ShowMessage("Your fed must have at least 16 Active Men and 7 Active Ladies!");
    return;
  }
  if (platform::GameObject* l = list.Get()) l->SetActive(false);
  if (platform::GameObject* o = offer.Get()) o->SetActive(true);
  hireID = id;
  hirePrice = RivalTrade::Price((*it)->characterStatus);
  if (platform::UIImage* b = bar.Get()) b->SetFillAmount(static_cast<float>(hirePrice) / RivalTrade::MOST_POWER);
  if (platform::UILabel* w = wrestlername.Get()) w->SetText("Are you sure you want to ship out " + (*it)->name + " to");
}

void UIRosterSellList::FinishSell() {
  if (platform::GameObject* l = list.Get()) l->SetActive(true);
  if (platform::GameObject* o = offer.Get()) o->SetActive(false);
  PlayerController* player = UIController::Player();
  const int32_t slot = RivalWorld::Instance().currentFed;
  std::set<int32_t>* drafted = player ? RivalTrade::DraftSet(*player, slot) : nullptr;
  const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& w) { return w->id == hireID; });
  // Every check that can stop the trade comes before the line leaves the list.
  if (!drafted || it == owned.end()) {
    platform::Log("UIRosterSellList.FinishSell: card {} is not listed for rival {}: nothing shipped", hireID, slot);
    return;
  }
  const WrestlerBaseCard& card = **it;
  // The hiring list rebuilds drafted wrestlers from the catalogue, so a card without an entry
  // there is kept back.
  if (!player->IsNewDraft() && !DataLoader::Instance().wrestlers.Find(card.id)) {
    platform::Log("UIRosterSellList.FinishSell: card {} is not in the catalogue: nothing shipped", card.id);
    return;
  }
  // Taken before the erase, because card refers to an object that owned may be the last to hold.
  const int32_t key = RivalTrade::DraftKey(*player, card);
  owned.erase(it);
  // Power stops at 10: what a trade would add beyond it is not kept.
  player->SetPower(player->Power() + hirePrice);
  drafted->insert(key);
  RivalTrade::SaveFeds(*player);
  OpenCheckListScreen();
  // A copy for the callback, which then needs no pointer to this screen. It reads Power again
  // instead of adding hirePrice: with 8 Power and a price of 3, the cap leaves 10 and the bar
  // fills to 1.0.
  platform::Ref<platform::UIImage> power = influence;
  if (bar.Get() && influence.Get())
    RivalTrade::AnimateInfluence(coin.Get(), bar->GetGameObject(), influence->GetGameObject(), hirePrice, [power] {
      const PlayerController* p = UIController::Player();
      if (platform::UIImage* i = power.Get(); i && p) i->SetFillAmount(p->Power() / 10.0f);
    });
}

// Puts another version of the same character in the existing entry. OnHire and FinishSell search
// owned by card id, so without the swap the newly shown version would not be found. The entry
// keeps its place, as nothing is sorted here.
void UIRosterSellList::SwitchWrestler(int32_t id) {
  const PlayerController* player = UIController::Player();
  const auto card = player ? player->GetWrestlerCard(id) : nullptr;
  if (!card) return;
  for (auto& entry : owned)
    if (entry->characterNumber == card->characterNumber) entry = card;
}

}  // namespace tuvex
