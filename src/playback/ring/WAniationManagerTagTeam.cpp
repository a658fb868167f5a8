// The tag teams of WAniationManager: the partners waiting on the apron and the hand-over that
// brings one of them into the current move while his team-mate walks out to his spot.
#include <string>

#include "data/cards/WrestlerBaseCard.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/render/RigRenderer.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using platform::Ease;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;
using Seq = WAnimationItem::SequenceType;

// Indexed by apron spot: even spots lie to the left and odd ones to the right, the second pair 3
// units further out. ApronSpot multiplies these by SPOT_SCALE.
constexpr Vector3 APRON[] = {{-9, -2.6f, 0}, {9, -2.6f, 0}, {-12, -2.6f, 0}, {12, -2.6f, 0}};
// Partners wait behind the ropes; the one walking out passes in front of everything.
constexpr int APRON_ORDER = 54;
constexpr int LEAVING_ORDER = 300;
constexpr float FACING_RING = 0.47f;
// Times in seconds. TagSorting's two steps take 0.5 in all, so the places are swapped before the
// 0.75 walk in ends and the move starts; keep that margin when changing them.
constexpr double OUT_WALK = 0.5;
constexpr double IN_WALK = 0.75;
constexpr double SORTING_STEP = 0.25;

Transform* Of(const platform::Component* component) {
  return component ? Transform::Of(component->GetGameObject()) : nullptr;
}

void SetOrder(WCharPrefab* figure, int order) {
  if (figure && figure->spriteRenderer.Get()) figure->spriteRenderer->SetSortingOrder(order);
}

int OrderOf(const WCharPrefab* figure) {
  return figure && figure->spriteRenderer.Get() ? figure->spriteRenderer->SortingOrder() : 0;
}

bool LeftSide(int index) { return index % 2 == 0; }

}  // namespace

// The spot is local to animationHolder. An index outside 0 to 3 gives the origin.
Vector3 WAniationManager::ApronSpot(int index) {
  return index >= 0 && index < 4 ? APRON[index] * SPOT_SCALE : Vector3{0, 0, 0};
}

// Spots 0 and 2 take team1[1] and team1[2], spots 1 and 3 take team2[1] and team2[2]; member 0
// gets no spot. One team of three is enough for four spots. A spot without a usable partner stays
// null, and SwapTagTeam then plays the move without a tag.
void WAniationManager::PlayTagTeam(const Team& team1, const Team& team2, bool _isCustom) {
  isCustom = _isCustom;
  const bool triple = team1.size() > 2 || team2.size() > 2;
  tagMode_ = triple ? TagType::Triple : TagType::Double;
  tags.clear();
  tags.resize(triple ? 4 : 2);
  platform::GameObject* holder = animationHolder.Get() ? animationHolder->GetGameObject() : nullptr;
  for (int index = 0; index < static_cast<int>(tags.size()); ++index) {
    const Team& team = LeftSide(index) ? team1 : team2;
    const auto member = static_cast<std::size_t>(1 + index / 2);
    const WrestlerBaseCard* card = member < team.size() ? team[member].get() : nullptr;
    if (!card) {
      platform::Log("WAniationManager.PlayTagTeam: no partner for apron spot {}; it stays empty", index);
      continue;
    }
    const int32_t id = card->WrestlerID();
    platform::GameObject* figure = platform::Instantiate(RingFigure::Template(id), holder);
    WCharPrefab* partner = figure ? figure->GetComponent<WCharPrefab>() : nullptr;
    if (!partner) {
      platform::Log("WAniationManager.PlayTagTeam: partner {} has no figure; apron spot {} stays empty", id, index);
      if (figure) platform::DestroyImmediate(figure);
      continue;
    }
    figure->SetName(std::to_string(id));
    figure->SetActive(true);
    Transform* at = Transform::Of(figure);
    at->SetLocalPosition(ApronSpot(index));
    SetOrder(partner, APRON_ORDER);
    partner->Idle();
    // The artwork faces right: each side is turned towards the ring.
    if ((LeftSide(index) && partner->direction == Direction::LEFT) ||
        (!LeftSide(index) && partner->direction == Direction::RIGHT))
      at->SetLocalScale({-FACING_RING, FACING_RING, 1});
    tags[static_cast<std::size_t>(index)] = partner;
  }
}

// Starts both walks and returns at once; the move begins when the walk in completes. If there is
// no partner or no man to replace, the move is played straight away so that playback goes on.
void WAniationManager::SwapTagTeam(int index, bool delay) {
  WAnimationItem* current = currentAnimation_.Get();
  if (!current) {
    platform::Log("WAniationManager.SwapTagTeam: no current move; nobody tags in");
    return;
  }
  WCharPrefab* partner = index >= 0 && index < static_cast<int>(tags.size()) ? tags[static_cast<std::size_t>(index)].Get()
                                                                             : nullptr;
  if (!partner) {
    platform::Log("WAniationManager.SwapTagTeam: no partner at apron spot {}; the move plays without a tag", index);
    return PlayCurrent();
  }
  const float s = current->HorizontalScale();
  const Seq type = current->sequenceType;
  bool takeFirst = false;
  if (!TutorialState::IsRunning()) {
    // In an unmirrored move spot 0 replaces wChar1 and spots 1 and 3 replace wChar2, while spot 2
    // replaces wChar1 only for types declared before ATTACK_OUT. Any scale but exactly 1 reverses
    // the choice, so spot 3 then replaces wChar1. Reordering SequenceType would change the result.
    const bool below = type < Seq::ATTACK_OUT;
    const bool straightFirst = index == 0 || (index == 2 && below);
    takeFirst = s == 1 ? straightFirst : !straightFirst;
  } else {
    // In the tutorial ATTACK_OUT reverses the sides: at scale 1, spot 0 replaces wChar1 in other
    // moves but wChar2 in this one.
    const bool straight = (s == 1 && type != Seq::ATTACK_OUT) || (s == -1 && type == Seq::ATTACK_OUT);
    takeFirst = straight == LeftSide(index);
  }
  WCharPrefab* outgoing = takeFirst ? current->wChar1.Get() : current->wChar2.Get();
  if (!outgoing) {
    platform::Log("WAniationManager.SwapTagTeam: the move lacks the man to tag out; it plays without a tag");
    return PlayCurrent();
  }
  // The second of delay holds back the partner alone; the outgoing man leaves at once.
  const double d = delay ? 1 : 0;
  outgoing->Step(0);
  partner->Step(static_cast<float>(d));
  Transform* outAt = Of(outgoing);
  Transform* inAt = Of(partner);
  // Read before the walk out begins, because the outgoing man's own position changes from then on.
  const Vector3 taken = outAt->Position();
  platform::Ref<WCharPrefab> leaver(outgoing);
  platform::Ref<WCharPrefab> comer(partner);
  platform::Ref<WAnimationItem> item(current);
  // Scaling the world position stops him short of the partner: one waiting at x = -100 draws him
  // to x = -90. TagSorting gives him the walk to the exact spot.
  Tweens::Move(outAt, inAt->Position() * 0.9f, OUT_WALK).SetEase(Ease::LINEAR).OnComplete([leaver] {
    if (WCharPrefab* figure = leaver.Get()) figure->StopStep();
    if (AnimSoundController* sounds = AnimSoundController::instance) sounds->PlayClap();
  });
  Tweens::Move(inAt, taken, IN_WALK)
      .SetDelay(d)
      .SetEase(Ease::LINEAR)
      .OnStart([this, index, leaver] { StartRoutine("TagSorting", TagSorting(this, index, leaver)); })
      .OnComplete([this, comer, item] {
        if (WCharPrefab* figure = comer.Get()) figure->StopStep();
        // A walk that outlives its move must not start whichever move is current by then.
        if (item.Get() && item.Get() == currentAnimation_.Get()) PlayCurrent();
      });
}

// Swaps the two men's parents, drawing orders and entry in tags while they walk. The pointers are
// fetched again after the first wait, since a figure can go away in between.
platform::Routine WAniationManager::TagSorting(WAniationManager* self, int index, platform::Ref<WCharPrefab> character) {
  const auto at = static_cast<std::size_t>(index);
  const auto out = [self] {
    const WAnimationItem* current = self->CurrentAnimation();
    return current && current->sequenceType == Seq::ATTACK_OUT;
  };
  WCharPrefab* partner = at < self->tags.size() ? self->tags[at].Get() : nullptr;
  if (partner && !out()) {
    const bool lean = Of(partner)->LocalScale().x > 0 && partner->direction == Direction::LEFT;
    partner->PlayWeaponBones(lean ? "bendall" : "rebendall");
  }
  co_await platform::WaitForSeconds(SORTING_STEP);
  WCharPrefab* leaving = character.Get();
  partner = at < self->tags.size() ? self->tags[at].Get() : nullptr;
  Transform* holder = self->animationHolder.Get();
  if (!leaving || !partner || !holder) {
    platform::Log("WAniationManager.TagSorting: a wrestler of the tag at spot {} is gone; the places stay", index);
    co_return;
  }
  Transform* leavingAt = Of(leaving);
  Tweens::MoveLocal(leavingAt, ApronSpot(index), IN_WALK).SetEase(Ease::LINEAR);
  // The leaver's parent and order must be read before his own are changed, or the partner would
  // get the holder and LEAVING_ORDER. WAnimationItem::UpdateWChars finds fighters under their
  // anchors, so this new parent is what makes the partner part of the move.
  partner->GetGameObject()->SetParent(leavingAt->ParentTransform()->GetGameObject(), true);
  SetOrder(partner, OrderOf(leaving));
  // The leaver takes over the spot, so the next swap with this index brings him back in.
  self->tags[at] = leaving;
  SetOrder(leaving, LEAVING_ORDER);
  leaving->GetGameObject()->SetParent(holder->GetGameObject(), true);
  if (!out()) leaving->PlayWeaponBones(leavingAt->LocalScale().x > 0 ? "bendall" : "rebendall");
  co_await platform::WaitForSeconds(SORTING_STEP);
  SetOrder(self->tags[at].Get(), APRON_ORDER);
}

}  // namespace tuvex
