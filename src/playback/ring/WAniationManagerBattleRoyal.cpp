// The battle royal of WAniationManager: the ring filled with pairs at fixed spots, the waiting
// pairs that trade side punches and the fighting pairs whose jugglers play the eliminations.
#include <algorithm>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/Juggler.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/SidePunch.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"

namespace tuvex {
namespace {

using platform::Vector3;

constexpr Vector3 TEN[] = {{-10, 1.7f, 1}, {10, 1.7f, 5}, {10, -0.75f, 0}, {0, -0.75f, 0}, {-10, -0.75f, 0}};
constexpr Vector3 TWENTY[] = {{-11, -6, 0},     {11, -6, 0},     {-10, 1.7f, 1},   {-5, 1.7f, 2},
                              {0, 1.7f, 3},     {5, 1.7f, 4},    {10, 1.7f, 5},    {10, -0.75f, 0},
                              {0, -0.75f, 0},   {-10, -0.75f, 0}};
// The first fighting pair of each layout: the pairs before it wait.
constexpr int TEN_FIGHTERS = 2;
constexpr int TWENTY_FIGHTERS = 7;

}  // namespace

Vector3 WAniationManager::RoyalSpot(bool twenty, int i) {
  const int n = twenty ? 10 : 5;
  if (i < 0 || i >= n) return {0, 0, 0};
  // Only the spot is scaled: its z is the pair's place in the drawing order.
  const Vector3 spot = twenty ? TWENTY[i] : TEN[i];
  return {spot.x * SPOT_SCALE, spot.y * SPOT_SCALE, spot.z};
}

bool WAniationManager::PlayBattleRoyal(const Team& team, const WrestlerBaseCard& winner) {
  std::vector<int32_t> ids;
  for (const auto& member : team)
    if (member) ids.push_back(member->WrestlerID());
  const int size = static_cast<int>(ids.size());
  if (size != 10 && size != 20) {
    platform::Log("WAniationManager.PlayBattleRoyal: {} wrestlers make no ring of pairs; nothing is staged", size);
    return false;
  }
  isBR_ = true;
  // The figures are named by the wrestler's id of his chosen look, so the winner is known by it
  // too: by the card's own text id a winner in another look would stand unprotected.
  winner_ = std::to_string(winner.WrestlerID());
  platform::Log("WAniationManager.PlayBattleRoyal: winner {} (figure {})", winner.stringID, winner_);
  idles_.clear();
  moves_.clear();
  segmentDone_ = false;
  for (auto& rope : regularRopes)
    if (platform::GameObject* set = rope.Get()) platform::Transform::Of(set)->SetLocalScale({0, 0, 0});
  for (auto& rope : brRopes)
    if (platform::GameObject* set = rope.Get()) set->SetActive(true);
  platform::GameObject* holder = animationHolder.Get() ? animationHolder->GetGameObject() : nullptr;
  if (holder)
    for (int i = holder->ChildCount() - 1; i >= 0; --i) platform::Destroy(holder->GetChild(i));
  const bool twenty = size == 20;
  const int pairs = size / 2;
  const int fighters = twenty ? TWENTY_FIGHTERS : TEN_FIGHTERS;
  const std::vector<std::string>& strikes = Juggler::BATTLEROYAL();
  const auto draw = [&ids] {
    const auto k = static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(ids.size())));
    const int32_t id = ids[k];
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
    return id;
  };
  for (int i = 0; i < pairs; ++i) {
    const int32_t first = draw();
    const int32_t second = draw();
    const std::string move =
        i >= TWENTY_FIGHTERS
            ? strikes[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(strikes.size())))]
            : "Idle";
    platform::GameObject* object = platform::Instantiate("Animations/" + move, holder);
    WAnimationItem* item = object ? object->GetComponent<WAnimationItem>() : nullptr;
    if (!item) {
      platform::Log("WAniationManager.PlayBattleRoyal: no move \"{}\"; pair {} stays out", move, i);
      if (object) platform::DestroyImmediate(object);
      continue;
    }
    platform::Transform::Of(object)->SetLocalPosition(RoyalSpot(twenty, i));
    if (platform::SortingGroup* group = item->sortingGroup.Get()) group->SetEnabled(false);
    item->Init(RingFigure::Template(first), RingFigure::Template(second), Direction::LEFT, Direction::NONE);
    if (i >= fighters) {
      object->AddComponent<Juggler>();
      moves_.emplace_back(item);
    } else {
      object->AddComponent<SidePunch>();
      idles_.emplace_back(item);
    }
  }
  return true;
}

void WAniationManager::ClearBattleRoyal() {
  if (isBR_) {
    for (auto& rope : regularRopes)
      if (platform::GameObject* set = rope.Get()) platform::Transform::Of(set)->SetLocalScale({1, 1, 1});
    for (auto& rope : brRopes)
      if (platform::GameObject* set = rope.Get()) set->SetActive(false);
  }
  isBR_ = false;
  idles_.clear();
  moves_.clear();
}

}  // namespace tuvex
