/*
 * Keeps a waiting pair trading punches by throwing both figures away and setting the same item up
 * again from their templates, with a newly drawn facing. Start finds the item, a routine plays it
 * once after a random pause, and the timer then calls RepeatPunch by name. The item must already
 * hold both wrestlers, as PlayBattleRoyal sees to before adding this component.
 */
#include "playback/ring/SidePunch.h"

#include <charconv>

#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "playback/ring/Juggler.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

WCharPrefab* FigureUnder(const platform::Transform* anchor) {
  return anchor ? anchor->GetGameObject()->GetComponentInChildren<WCharPrefab>(true) : nullptr;
}

// The id is read from the front of the figure's name up to the first character that is no digit; a
// name starting with a letter leaves it 0.
const platform::GameObject* TemplateOf(const WCharPrefab* figure) {
  const std::string& name = figure->GetGameObject()->Name();
  int id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  return RingFigure::Template(id);
}

}  // namespace

void SidePunch::RegisterOperations() {
  platform::OperationTable::Register<SidePunch>(REPEAT_CALL, &SidePunch::RepeatPunch);
}

void SidePunch::Start() {
  RegisterOperations();
  wai = GetComponent<WAnimationItem>();
  StartRoutine(StartUp(this, platform::RandomRange(0, 1)));
}

platform::Routine SidePunch::StartUp(SidePunch* self, double wait) {
  co_await platform::WaitForSeconds(wait);
  if (WAnimationItem* item = self->wai.Get()) item->PlayAnim();
  // With a wait of 0.4 and a first delay of 1.5, the timer fires about 1.9, 3.9 and 5.9 seconds
  // after Start, so pairs fall out of step.
  self->CallRepeating(REPEAT_CALL, platform::RandomRange(1, 2), PERIOD);
}

void SidePunch::RepeatPunch() {
  WAnimationItem* item = wai.Get();
  if (!item) return;
  const auto ready = [item] {
    const WCharPrefab* one = FigureUnder(item->char1.Get());
    const WCharPrefab* two = FigureUnder(item->char2.Get());
    return one && two && !one->IsMoving() && !two->IsMoving();
  };
  // A skipped turn is not made up; the next try comes a PERIOD later.
  if (!ready()) return;
  // A punch still in the air ends first, so that its end is told once: a pair waiting to trade
  // with this one takes its wrestler now, and the punch goes on only if both are still there.
  if (platform::TimelinePlayer* player = item->playableDirector.Get(); player && player->IsPlaying()) player->Stop();
  // Stopping can change the pair, so the item is checked again and the figures are looked up only
  // after it.
  if (!wai.Get() || !ready()) return;
  WCharPrefab* one = FigureUnder(item->char1.Get());
  WCharPrefab* two = FigureUnder(item->char2.Get());
  const platform::GameObject* t1 = TemplateOf(one);
  const platform::GameObject* t2 = TemplateOf(two);
  // The templates are found first because the names go with the figures. Destroying at once keeps
  // FigureUnder from finding the old pair beside the new one.
  platform::DestroyImmediate(one->GetGameObject());
  platform::DestroyImmediate(two->GetGameObject());
  const Direction facing = platform::RandomFraction() > 0.5f ? Direction::RIGHT : Direction::LEFT;
  const bool straight = Juggler::FirstToChar1(facing, item->HorizontalScale());
  item->Init(straight ? t1 : t2, straight ? t2 : t1, facing, Direction::NONE);
  item->PlayAnim();
}

}  // namespace tuvex
