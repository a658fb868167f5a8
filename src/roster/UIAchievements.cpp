/*
 * Orders, measures and serves the rows. Showing the screen starts a routine that calls Rebuild at
 * the end of the frame; Rebuild fills achievements and data, then reloads the list, which gets its
 * rows through the delegate methods. After a rebuild the two vectors run in parallel: index i is
 * one row's type and its height. Hiding the screen empties the list again.
 */
#include "roster/UIAchievements.h"

#include <algorithm>

#include "data/cards/Achievement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

void MoveAfter(std::vector<AchievementType>& order, AchievementType moved, AchievementType anchor) {
  const auto from = std::find(order.begin(), order.end(), moved);
  if (from == order.end()) return;
  order.erase(from);
  // Searched after the erase, which invalidates earlier iterators. A missing anchor sends the
  // moved type to the end; moving A after B in A, B, C gives B, A, C.
  const auto at = std::find(order.begin(), order.end(), anchor);
  order.insert(at == order.end() ? order.end() : at + 1, moved);
}

}  // namespace

// Values 80 to 97 form the first block: 95, 12, 80, 3 becomes 80, 95, 12, 3. The two moves come
// last because they work on the joined list.
std::vector<AchievementType> UIAchievements::Order(const std::vector<AchievementType>& inMapOrder) {
  // The tutorial block is gathered and sorted by type, whatever order the map met it in.
  std::vector<AchievementType> tutorial, rest;
  for (AchievementType type : inMapOrder) {
    const int value = static_cast<int>(type);
    (value >= TUTORIAL_FIRST && value <= TUTORIAL_LAST ? tutorial : rest).push_back(type);
  }
  std::stable_sort(tutorial.begin(), tutorial.end(),
                   [](AchievementType a, AchievementType b) { return static_cast<int>(a) < static_cast<int>(b); });
  std::vector<AchievementType> order = tutorial;
  order.insert(order.end(), rest.begin(), rest.end());
  MoveAfter(order, AchievementType::TheUprising, AchievementType::TheGuild);
  MoveAfter(order, AchievementType::Purgatory, AchievementType::PersianSkyline);
  return order;
}

void UIAchievements::Awake() {
  if (platform::UIRecyclingList* list = scroller.Get()) list->SetDelegate(this);
  if (const PlayerController* player = UIController::Player()) data.resize(player->MyAchievements().size());
}

void UIAchievements::OnEnable() { StartRoutine(RebuildAtEndOfFrame(this)); }

void UIAchievements::OnDisable() {
  // Cleared before the reload, so that the list is told of 0 cells.
  achievements.clear();
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

platform::Routine UIAchievements::RebuildAtEndOfFrame(UIAchievements* self) {
  // The screen may be destroyed while the routine waits, so the raw pointer becomes a Ref before
  // the wait and is resolved after it.
  platform::Ref<UIAchievements> ref(self);
  co_await platform::EndOfFrame();
  if (UIAchievements* s = ref.Get()) s->Rebuild();
}

void UIAchievements::Rebuild() {
  const PlayerController* player = UIController::Player();
  std::vector<AchievementType> inMapOrder;
  if (player)
    for (const auto& [type, achievement] : player->MyAchievements()) inMapOrder.push_back(type);
  achievements = Order(inMapOrder);
  data.assign(achievements.size(), 0);
  platform::UILabel* label = measure.Get();
  for (std::size_t i = 0; i < achievements.size() && player; ++i) {
    // The key is sure to be found, since the types were taken from this same map above.
    const Achievement& a = player->MyAchievements().at(achievements[i]);
    float height = 0;
    if (label) {
      label->SetText(UIAchievement::MeasureText(a));
      // The width decides where the text wraps, so the measuring label must be as wide as the
      // row's text.
      height = label->GetPreferredHeight(platform::RectTransform::Of(label->GetGameObject())->Size().x);
    }
    // Room for the claim button: a text 200 tall makes a row of 255.
    if (UIAchievement::Claimable(a)) height += CLAIM_HEIGHT;
    data[i] = height;
  }
  // Comes last because the list's count and heights are read from the vectors just filled.
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

float UIAchievements::GetCellViewSize(platform::UIRecyclingList&, int dataIndex) {
  return dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < data.size() ? data[static_cast<std::size_t>(dataIndex)]
                                                                             : 0;
}

platform::UIRecyclingCell* UIAchievements::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  UIAchievement* prefab = row.Get();
  if (!prefab || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= achievements.size()) return nullptr;
  auto* cell = static_cast<UIAchievement*>(list.GetCellView(prefab));
  // A reused cell still holds its former achievement until Init rewrites it.
  if (cell) cell->Init(achievements[static_cast<std::size_t>(dataIndex)]);
  return cell;
}

}  // namespace tuvex
