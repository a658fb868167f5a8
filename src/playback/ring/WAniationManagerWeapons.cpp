// The weapons and explosions of WAniationManager: the attacker fetches a weapon from ringside
// before a weapon move, and the explosive finishes throw a charge or burst above the victim.
#include <algorithm>
#include <string>

#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"

namespace tuvex {
namespace {

using platform::Ease;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;

// Walks to and from the weapon go at this many units a second.
constexpr float FETCH_SPEED = 200;
constexpr double PICK_UP = 0.2;
constexpr double BEND = 0.5;
// Local to the attacker's parent, whereas the walk out aims at a world position.
constexpr Vector3 BACK_IN_SLOT{0, -5, 0};
// The victim is drawn in front of the attacker walking behind him.
constexpr int VICTIM_IN_FRONT = 10;
constexpr int IN_HAND = 2;
constexpr float CHARGE_HEIGHT = 60;
constexpr double CHARGE_FLIGHT = 0.2;
constexpr float BURST_HEIGHT = 80;

Transform* Of(const platform::Component* component) {
  return component ? Transform::Of(component->GetGameObject()) : nullptr;
}

void SetOrder(WCharPrefab* figure, int order) {
  if (figure && figure->spriteRenderer.Get()) figure->spriteRenderer->SetSortingOrder(order);
}

void SetScaleX(Transform* at, float x) {
  if (!at) return;
  const Vector3 s = at->LocalScale();
  at->SetLocalScale({x, s.y, s.z});
}

}  // namespace

// Sends the attacker to a weapon, hangs it in his hand and walks him back before the move plays.
// Three tweens are started together on the same figure, and only their durations and delays keep
// the steps in order.
void WAniationManager::UseWeapon() {
  WAnimationItem* current = currentAnimation_.Get();
  const int index = weaponIndex;
  Transform* set = index >= 0 && index < static_cast<int>(weapons.size()) ? weapons[static_cast<std::size_t>(index)].obj.Get()
                                                                         : nullptr;
  WCharPrefab* attacker = current ? current->wChar1.Get() : nullptr;
  WCharPrefab* victim = current ? current->wChar2.Get() : nullptr;
  // The next weapon move takes the next set whatever happens to this one.
  ++weaponIndex;
  if (!set || set->GetGameObject()->ChildCount() == 0 || !attacker || !victim || !attacker->weapon.Get()) {
    platform::Log("WAniationManager.UseWeapon: weapon {} has no set, no part or no pair to swing it; the move plays "
                  "weaponless",
                  index);
    return PlayCurrent();
  }
  // The upper bound handed to RandomInt stays between 1 and 3: one part gives 1, three parts give
  // 2 and ten give 3.
  const int n = set->GetGameObject()->ChildCount();
  // The first three parts are the ones that lie within reach.
  const int k = platform::RandomInt(0, std::max(1, std::min(n - 1, 3)));
  platform::GameObject* part = set->GetGameObject()->GetChild(k);
  Transform* partAt = Transform::Of(part);
  Transform* self = Of(attacker);
  // Kept because the walks turn him by setting -saved; the last callback puts this value back.
  const float saved = self->LocalScale().x;
  const Vector3 from = current->DefaultChar1();
  const Vector3 lying = partAt->Position();
  // A weapon 100 units away gives t = 0.5: it is in the hand at 0.7, the walk back starts at 1.0
  // and ends at 1.5, when the move plays. PICK_UP has to stay below BEND, or he would set off
  // before holding the weapon.
  const double t = (from - lying).Length() / FETCH_SPEED;
  // The callbacks run after this method has returned, so they hold Refs and test them again
  // instead of using the raw pointers.
  platform::Ref<WCharPrefab> hitter(attacker);
  platform::Ref<WCharPrefab> hit(victim);
  platform::Ref<platform::GameObject> weapon(part);
  platform::Ref<WAnimationItem> item(current);
  // The pick-up is timed by a tween that changes nothing: the z scale is already 1.
  Tweens::ScaleZ(self, 1, t + PICK_UP).OnComplete([hitter, weapon] {
    WCharPrefab* figure = hitter.Get();
    platform::GameObject* held = weapon.Get();
    if (!figure || !held || !figure->weapon.Get()) return;
    // The weapon's pose at ringside means nothing under the new parent, so position, rotation and
    // scale are reset to make it sit exactly at the weapon slot.
    held->SetParent(figure->weapon->GetGameObject(), false);
    if (auto* sprite = held->GetComponent<platform::SpriteRenderer>()) sprite->SetSortingOrder(IN_HAND);
    Transform* at = Transform::Of(held);
    at->SetLocalPosition({0, 0, 0});
    at->SetLocalRotation(platform::Quaternion::Identity());
    at->SetLocalScale({1, 1, 1});
  });
  Tweens::Move(self, lying, t)
      .SetEase(Ease::LINEAR)
      .OnStart([hitter, hit, from, lying, saved] {
        // The victim comes to the front only for a walk towards lower y, and the attacker is
        // turned only for a walk towards lower x.
        if (from.y > lying.y) SetOrder(hit.Get(), VICTIM_IN_FRONT);
        if (from.x > lying.x) SetScaleX(Of(hitter.Get()), -saved);
      })
      .OnComplete([hitter] {
        if (WCharPrefab* figure = hitter.Get())
          figure->PlayWeaponBones(figure->direction != Direction::LEFT ? "rebendall" : "bendall");
      });
  Tweens::MoveLocal(self, BACK_IN_SLOT, t)
      .SetDelay(t + BEND)
      .SetEase(Ease::LINEAR)
      .OnStart([hitter, saved] { SetScaleX(Of(hitter.Get()), -saved); })
      .OnComplete([this, hitter, hit, item, saved] {
        // The start depends on the move still being current, but the victim's order and the
        // attacker's scale are restored in either case, so neither keeps the state of the walk.
        if (item.Get() && item.Get() == currentAnimation_.Get()) PlayCurrent();
        SetOrder(hit.Get(), 0);
        SetScaleX(Of(hitter.Get()), saved);
      });
}

// Throws the first child of the attacker's weapon slot, the slot where UseWeapon hangs a weapon,
// to 60 units above the victim and brings it back, 0.2 seconds each way.
void WAniationManager::Explosion1() {
  WAnimationItem* current = currentAnimation_.Get();
  WCharPrefab* attacker = current ? current->wChar1.Get() : nullptr;
  WCharPrefab* victim = current ? current->wChar2.Get() : nullptr;
  Transform* hand = attacker ? attacker->weapon.Get() : nullptr;
  if (!hand || !victim || hand->GetGameObject()->ChildCount() == 0) {
    platform::Log("WAniationManager.Explosion1: no charge in hand or no victim; nothing goes off");
    return;
  }
  Transform* charge = Transform::Of(hand->GetGameObject()->GetChild(0));
  platform::Ref<Transform> thrown(charge);
  Tweens::Move(charge, Of(victim)->Position() + Vector3{0, CHARGE_HEIGHT, 0}, CHARGE_FLIGHT)
      .SetEase(Ease::LINEAR)
      .OnComplete([thrown] {
        // This target is local to the slot, so zero brings the charge back into the hand even if
        // the hand has moved since the throw.
        if (Transform* at = thrown.Get()) Tweens::MoveLocal(at, {0, 0, 0}, CHARGE_FLIGHT).SetEase(Ease::LINEAR);
      });
}

void WAniationManager::Explosion2() { Burst("VFX/835_end"); }

void WAniationManager::Explosion3() { Burst("VFX/836_end"); }

// Places the named effect 80 units above wChar2. Without a holder the effect is created without a
// parent; its position is set in world space, so it does not depend on the parent.
void WAniationManager::Burst(const std::string& effect) {
  WAnimationItem* current = currentAnimation_.Get();
  WCharPrefab* victim = current ? current->wChar2.Get() : nullptr;
  if (!victim) {
    platform::Log("WAniationManager: no move or victim left for {}; nothing goes off", effect);
    return;
  }
  platform::GameObject* burst = platform::Instantiate(effect, animationHolder.Get() ? animationHolder->GetGameObject() : nullptr);
  if (!burst) {
    platform::Log("WAniationManager: no effect {}; nothing goes off", effect);
    return;
  }
  // It stays until the segment's clean-up takes the ring's items away.
  Transform::Of(burst)->SetPosition(Of(victim)->Position() + Vector3{0, BURST_HEIGHT, 0});
}

}  // namespace tuvex
