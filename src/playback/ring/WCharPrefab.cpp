/*
 * Moves, scales and orders a ring figure's body, and adds its blood as the object is switched on.
 * Standing and walking are repeating bobs of the rig's first two bones; a change between them lets
 * the old bobs end their cycle while the new ones already run. Each update takes the scale from
 * the world height and, in a battle royal, the draw order from the parent's height. isBlood has to
 * be set before the object is enabled.
 */
#include "playback/ring/WCharPrefab.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/WAniationManager.h"

namespace tuvex {
namespace {

double TransitionSpeed() {
  const WAniationManager* manager = WAniationManager::Instance();
  return manager ? manager->transitionSpeed : 0.5;
}

bool IsBR() {
  const WAniationManager* manager = WAniationManager::Instance();
  return manager && manager->IsBR();
}

// A bob of a bone that rests, goes and comes back, then starts again after its delay.
platform::Tween Bob(platform::Transform* bone, float by, double duration, double delay) {
  // Two yoyo loops make one trip out and back, so a cycle lasts twice the duration. With auto-kill
  // on, the finished tween could not be restarted.
  return platform::Tweens::MoveLocalY(bone, bone->LocalPosition().y + by, duration)
      .SetDelay(delay)
      .SetEase(platform::Ease::OUT_SINE)
      .SetLoops(2, platform::LoopType::YOYO)
      .SetAutoKill(false);
}

void Again(platform::Tween& tween) {
  platform::Tween handle = tween;
  tween.OnComplete([handle]() mutable { handle.Restart(true); });
}

// Lets a bob finish the cycle it is in and go.
void LetFinish(platform::Tween& tween) {
  if (!tween.IsActive()) return;
  // Without its restart callback the bob ends back at its starting height, and auto-kill then
  // disposes of it.
  tween.OnComplete(nullptr);
  tween.SetAutoKill(true);
}

}  // namespace

// The bobs and the moving flag keep their defaults, so a copy does not take over its source's
// running tweens.
WCharPrefab::WCharPrefab(const WCharPrefab& other)
    : Component(other),
      direction(other.direction),
      isBlood(other.isBlood),
      spriteRenderer(other.spriteRenderer),
      weapon(other.weapon),
      skin(other.skin),
      wasOnRopes(other.wasOnRopes) {}

float WCharPrefab::WCharScale(float y) {
  // y -40 gives 0.51, y -30 gives 0.49, and y -50 reaches the upper limit of 0.53.
  return std::clamp(0.51f + (y - SCALE_AT) * -0.002f, MIN_SCALE, MAX_SCALE);
}

platform::RigRenderer* WCharPrefab::Skin() {
  if (!skin.Get()) skin = GetGameObject()->GetComponent<platform::RigRenderer>();
  return skin.Get();
}

void WCharPrefab::AdjustDepth() {
  platform::Transform* transform = platform::Transform::Of(GetGameObject());
  if (!transform) return;
  if (IsBR()) {
    const platform::Transform* anchor = transform->ParentTransform();
    platform::RigRenderer* body = spriteRenderer.Get();
    if (anchor && anchor->LocalPosition().y < -3) {
      if (body) body->SetSortingOrder(BEHIND_ROPES);
      wasOnRopes = true;
    } else if (wasOnRopes) {
      // Done once on leaving the ropes, so an order set elsewhere afterwards is kept.
      if (body) body->SetSortingOrder(BEFORE_ROPES);
      wasOnRopes = false;
    }
  }
  const float s = WCharScale(transform->Position().y);
  const platform::Vector3 now = transform->LocalScale();
  // The sign of x carries the mirroring, so only its size is replaced.
  transform->SetLocalScale({now.x >= 0 ? s : -s, s, 1});
}

void WCharPrefab::Idle() {
  isMoving_ = false;
  platform::RigRenderer* rig = Skin();
  platform::Transform* root = rig ? rig->Bone(0) : nullptr;
  if (!root) return;
  // The random delay keeps figures from bobbing in unison; at the fallback speed of 0.5, each way
  // takes 0.75 seconds.
  idle = Bob(root, -0.03f, 1.5 * TransitionSpeed(), platform::RandomFraction());
  Again(idle);
}

void WCharPrefab::StopIdle() { LetFinish(idle); }

void WCharPrefab::Step(float delay) {
  isMoving_ = true;
  platform::RigRenderer* rig = Skin();
  platform::Transform* root = rig ? rig->Bone(0) : nullptr;
  if (!root) return;
  StopIdle();
  step1 = Bob(root, 0.05f, 0.3, delay);
  Again(step1);
  if (platform::Transform* next = rig->Bone(1)) {
    // At half the duration, and with no delay, this bone makes two cycles during the root's 0.6
    // seconds.
    step2 = Bob(next, -0.05f, 0.15, delay);
    Again(step2);
  }
}

void WCharPrefab::StopStep() {
  Idle();
  LetFinish(step1);
  LetFinish(step2);
}

void WCharPrefab::PlayWeaponBones(const std::string& anim) {
  if (platform::Animator* animator = GetGameObject()->GetComponent<platform::Animator>())
    animator->CrossFade(anim, 0.1f);
}

void WCharPrefab::OnEnable() { Bleed(); }

void WCharPrefab::Bleed() {
  if (!isBlood) return;
  platform::RigRenderer* rig = Skin();
  const std::string& name = GetGameObject()->Name();
  int32_t id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: "12b" counts as 0, not as 12.
  if (error != std::errc() || end != name.data() + name.size()) id = 0;
  const auto* found = DataLoader::Instance().wrestlers.Find(id);
  if (!found || !*found) {
    platform::Log("WCharPrefab {}: no wrestler of that id, no blood", name);
    return;
  }
  const std::string& height = (*found)->characterHeight;
  // The leading digit becomes the blood's x offset, capped at 5 below; an empty or non-digit
  // height gives 0.
  const int h = !height.empty() && std::isdigit(static_cast<unsigned char>(height[0])) ? height[0] - '0' : 0;
  platform::Transform* root = rig ? rig->Bone(0) : nullptr;
  platform::GameObject* parent = root ? root->GetGameObject() : GetGameObject();
  platform::GameObject* drip = platform::Instantiate("VFX/812", parent);
  if (!drip) return;
  if (platform::Transform* at = platform::Transform::Of(drip)) at->SetLocalPosition({static_cast<float>(std::min(h, 5)), 0, -1});
  platform::SortingGroup* group = drip->GetComponent<platform::SortingGroup>();
  if (!group) group = drip->AddComponent<platform::SortingGroup>();
  group->SetSortingOrder(spriteRenderer.Get() ? spriteRenderer->SortingOrder() : 0);
}

void WCharPrefab::OnDestroy() {
  // A bob restarts itself without end, so it must be killed before the bones it moves are gone.
  for (platform::Tween* bob : {&idle, &step1, &step2})
    if (bob->IsActive()) bob->Kill();
}

}  // namespace tuvex
