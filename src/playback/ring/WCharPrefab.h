#pragma once
// One wrestler's body in the ring: a cut-out figure (its rig, its poses, a hand that holds the
// weapons) whose object is named by the wrestler id. What it adds itself is the blood it sheds,
// the idle and walking bobs of the body, the battle royal's place behind the ropes and the depth
// scale that makes a figure nearer the viewer (lower on the screen) larger.
#include <string>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "playback/ring/Direction.h"

namespace platform {
class RigRenderer;
class Transform;
}  // namespace platform

namespace tuvex {

class WCharPrefab : public platform::Component {
 public:
  static constexpr float SCALE_AT = -40;
  static constexpr float MIN_SCALE = 0.4675f;
  static constexpr float MAX_SCALE = 0.53f;
  // Draw orders of a battle royal's figure behind the ropes and back in front of them.
  static constexpr int BEHIND_ROPES = 380;
  static constexpr int BEFORE_ROPES = 400;

  WCharPrefab() = default;
  WCharPrefab(const WCharPrefab& other);

  // The way the artwork faces; the items and the tag playback take the x scale's sign from it.
  Direction direction = Direction::RIGHT;
  // Set by the match script before the item is switched on: the wrestler bleeds in this move.
  bool isBlood = false;
  // The body: its sorting order is the figure's draw order.
  platform::Ref<platform::RigRenderer> spriteRenderer;
  // Where the weapons go: the front hand.
  platform::Ref<platform::Transform> weapon;
  platform::Ref<platform::RigRenderer> skin;
  platform::Tween idle;
  platform::Tween step1;
  platform::Tween step2;
  bool wasOnRopes = false;

  bool IsMoving() const { return isMoving_; }
  void SetIsMoving(bool moving) { isMoving_ = moving; }

  // The depth scale of a world y.
  static float WCharScale(float y);

  void Idle();
  void StopIdle();
  void Step(float delay);
  void StopStep();
  void PlayWeaponBones(const std::string& anim);
  // The per-frame depth scale and the battle royal's rope order, also run as an item starts.
  void AdjustDepth();

  std::string TypeName() const override { return "WCharPrefab"; }

 protected:
  void OnEnable() override;
  void Update() override { AdjustDepth(); }
  void OnDestroy() override;

 private:
  platform::RigRenderer* Skin();
  void Bleed();
  bool isMoving_ = false;
};

}  // namespace tuvex
