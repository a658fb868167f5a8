/*
 * Collects the catalogue cards of one kind, sorts them by name and hands them to a recycling list
 * one row at a time. Opening the screen or switching the kind rebuilds checkLines, while switching
 * the order only reverses it; each ends by reloading the list, which asks for its cells through
 * GetCellView. The rows' numbers are worked out from checkLines, count and isReverse, so these
 * three must change together.
 */
#include "cards/UIList.h"

#include <algorithm>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "platform/format/Collation.h"

namespace tuvex {
namespace {

// Empty entries are dropped here, so the sorting, counting and drawing can use each card without a
// check.
template <class Map>
void AddAll(const Map& map, std::vector<std::shared_ptr<BaseCard>>& out) {
  for (const auto& [id, card] : map)
    if (card) out.push_back(card);
}

// Flavour cards of all kinds share one map, so they are picked by card type. With catalogueOnly
// set, just those with a regVersion of 0 are taken.
void AddFlavors(CardType kind, bool catalogueOnly, std::vector<std::shared_ptr<BaseCard>>& out) {
  for (const auto& [id, card] : DataLoader::Instance().flavors)
    if (card && card->cardType == kind && (!catalogueOnly || card->regVersion == 0)) out.push_back(card);
}

}  // namespace

std::string UIList::KindLabel(CheckType kind) {
  // The names stand in the order of CheckType's values and are found by position, so a new kind
  // needs its name at the same place. A value past the table gives an empty label.
  static const char* const NAMES[] = {"WRESTLER", "VENUE",    "MATCH",        "MIC_SPOT", "SKIT", "EVENT",
                                      "SPONSOR",  "MERCH",    "TAG_TEAM",     "FACTION_FEUD", "FEUD", "END"};
  const auto index = static_cast<std::size_t>(kind);
  std::string name = index < std::size(NAMES) ? NAMES[index] : "";
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

std::vector<std::shared_ptr<BaseCard>> UIList::Source(CheckType kind) {
  const DataLoader& loader = DataLoader::Instance();
  std::vector<std::shared_ptr<BaseCard>> out;
  switch (kind) {
    case CheckType::WRESTLER: AddAll(loader.wrestlers, out); break;
    case CheckType::VENUE: AddAll(loader.venues, out); break;
    case CheckType::MATCH: AddAll(loader.matches, out); break;
    case CheckType::MIC_SPOT: AddAll(loader.micSpots, out); break;
    case CheckType::SKIT: AddAll(loader.skits, out); break;
    case CheckType::EVENT: AddFlavors(CardType::EVENT, false, out); break;
    case CheckType::SPONSOR: AddFlavors(CardType::SPONSOR, false, out); break;
    case CheckType::MERCH: AddFlavors(CardType::MERCH, false, out); break;
    case CheckType::TAG_TEAM: AddFlavors(CardType::TAG_TEAM, true, out); break;
    case CheckType::FACTION_FEUD: AddFlavors(CardType::FACTION_FEUD, true, out); break;
    // The kind called FEUD here lists the BLOOD_FEUD cards.
    case CheckType::FEUD: AddFlavors(CardType::BLOOD_FEUD, true, out); break;
    case CheckType::END: break;
  }
  return out;
}

void UIList::Awake() {
  if (platform::UIRecyclingList* list = scroller.Get()) list->SetDelegate(this);
}

// Each opening starts again at wrestlers from A to Z. The direction is reset before the list is
// built, because PopulateCheckList sorts upwards but shows the label by isReverse.
void UIList::OnEnable() {
  Panel::OnEnable();
  activeType = CheckType::WRESTLER;
  isReverse = false;
  if (platform::UILabel* kind = type.Get()) kind->SetText(KindLabel(activeType));
  PopulateCheckList(activeType, false);
}

void UIList::OnDisable() {
  // Emptied before the reload, so the list finds no rows to draw and the screen holds no cards
  // while hidden.
  checkLines.clear();
  count = 0;
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
  Panel::OnDisable();
}

void UIList::CheckListSwitchType() {
  isReverse = false;
  const int next = static_cast<int>(activeType) + 1;
  // END is only a stop mark and never becomes the active kind: after FEUD at 10 the next value is
  // 11, which leads back to WRESTLER.
  activeType = next >= static_cast<int>(CheckType::END) ? CheckType::WRESTLER : static_cast<CheckType>(next);
  if (platform::UILabel* kind = type.Get()) kind->SetText(KindLabel(activeType));
  PopulateCheckList(activeType, false);
}

void UIList::PopulateCheckList(CheckType checkType, bool) {
  count = 0;
  checkLines = Source(checkType);
  // Owned cards are counted among the listed ones only, so that a repeat angle card the
  // collection holds never lifts the owned number above the total.
  const IPlayerController& player = IPlayerController::Instance();
  const auto owned = std::count_if(checkLines.begin(), checkLines.end(),
                                   [&](const std::shared_ptr<BaseCard>& card) { return player.IsOwned(card->id); });
  count = static_cast<int32_t>(checkLines.size());
  // Cards with equal names keep the catalogue's order, so the same catalogue gives the same
  // numbering each time.
  std::stable_sort(checkLines.begin(), checkLines.end(),
                   [](const std::shared_ptr<BaseCard>& a, const std::shared_ptr<BaseCard>& b) {
                     return platform::Collation::Less(a->Name(), b->Name());
                   });
  ShowOrder();
  if (platform::UILabel* label = collection.Get())
    label->SetText("Collection: " + std::to_string(owned) + "/" + std::to_string(count));
  ToTop();
}

void UIList::SwitchOrder() {
  // The sorted list is turned round, not sorted again, so cards of equal name swap too and a
  // second switch restores the exact first order.
  std::reverse(checkLines.begin(), checkLines.end());
  isReverse = !isReverse;
  ShowOrder();
  ToTop();
}

void UIList::ShowOrder() {
  if (platform::UILabel* label = order.Get()) label->SetText(isReverse ? "Z - A" : "A - Z");
}

// Position 1 is the top of the scroll view; the reload then draws the rows from the new order.
void UIList::ToTop() {
  if (platform::UIScrollView* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

platform::UIRecyclingCell* UIList::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(checkLines.size())) return nullptr;
  const std::shared_ptr<BaseCard>& card = checkLines[static_cast<std::size_t>(dataIndex)];
  // Only wrestlers use the line with the venue column. Both templates are UILine, which the cast
  // below relies on.
  UILine* prefab = card->cardType == CardType::WRESTLER ? linePrefab.Get() : shortPrefab.Get();
  if (!prefab) return nullptr;
  auto* line = static_cast<UILine*>(list.GetCellView(prefab));
  if (!line) return nullptr;
  line->GetGameObject()->SetName("Cell " + std::to_string(dataIndex));
  // A card keeps its A to Z number in either direction: with 10 cards reversed, row 0 gets 10 - 1
  // - 0 = 9, which Fill shows as 10.
  line->Fill(isReverse ? count - 1 - dataIndex : dataIndex, *card);
  return line;
}

}  // namespace tuvex
