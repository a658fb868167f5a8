/*
 * Drives the referee with two kinds of motion: tweens on his own transform for breathing and
 * walking, and animator clips on the "Figure" child for poses. The two do not overwrite each other
 * because they act on different objects. DoMove chains one walk to the next through its completion
 * callback. Each pose method goes through StopAndPlay, which ends the tweens on the transform,
 * walk included, and restarts only the breathing, so DoMove has to be called again for him to walk
 * on.
 */
#include "playback/ring/Referee.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"

namespace tuvex {
namespace {

using platform::AnimatedProperty;

// A pose: his figure ("Figure", the child that carries the sprite) turned, dropped or shaken.
std::shared_ptr<platform::AnimationClip> Pose(const char* name, float length,
                                              std::vector<platform::AnimationClip::Keyframe> turn,
                                              std::vector<platform::AnimationClip::Keyframe> drop = {{0, 0}},
                                              std::vector<platform::AnimationClip::Keyframe> sway = {{0, 0}}) {
  // All three curves are added to each clip, with a single zero key where a pose does not use one.
  // That way the next pose also sets the turn, drop and sway, and nothing of the last one, such as
  // the 85 degree fall of "bump", is left on the figure.
  auto clip = std::make_shared<platform::AnimationClip>(name, length);
  clip->AddCurve("Figure", AnimatedProperty::LOCAL_EULER_Z, std::move(turn));
  clip->AddCurve("Figure", AnimatedProperty::LOCAL_POSITION_Y, std::move(drop));
  clip->AddCurve("Figure", AnimatedProperty::LOCAL_POSITION_X, std::move(sway));
  return clip;
}

}  // namespace

// Built on the first call and shared from then on, hence const. The state names are the strings
// that the pose methods pass to StopAndPlay, so a renamed state has to change in both places.
std::shared_ptr<const platform::AnimatorController> Referee::Poses() {
  static const std::shared_ptr<const platform::AnimatorController> poses = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, {"referee", Pose("referee", 1, {{0, 0}}), 1, true});
    // Knocked flat, and he stays down for the rest of the clip.
    controller->AddState(layer, {"bump", Pose("bump", 1.2f, {{0, 0}, {0.3f, 85}}, {{0, 0}, {0.3f, -30}}), 1, false});
    controller->AddState(layer,
                         {"shake", Pose("shake", 0.8f, {{0, 0}}, {{0, 0}},
                                        {{0, 0}, {0.1f, -4}, {0.2f, 4}, {0.3f, -4}, {0.4f, 4}, {0.5f, 0}}),
                          1, false});
    // Down on one knee, slapping the mat three times.
    controller->AddState(layer, {"countdown",
                                 Pose("countdown", 3, {{0, 0}, {0.2f, 30}, {3, 30}},
                                      {{0, 0}, {0.2f, -25}, {0.5f, -32}, {0.8f, -25}, {1.5f, -32}, {1.8f, -25},
                                       {2.5f, -32}, {2.8f, -25}}),
                                 1, false});
    // He rocks 12 degrees to each side and is upright again at 0.45, then holds still to the end
    // of the clip.
    controller->AddState(layer, {"dq", Pose("dq", 1, {{0, 0}, {0.15f, -12}, {0.3f, 12}, {0.45f, 0}}), 1, false});
    controller->SetDefaultState(layer, "referee");
    return controller;
  }();
  return poses;
}

void Referee::Awake() { SetUp(); }

// The scale is put back to 0.36 before the tween starts. After a kill in mid-breath y could be at,
// say, 0.357, and the endless to-and-fro would otherwise swing between that and 0.355.
void Referee::SetUp() {
  platform::Transform* transform = platform::Transform::Of(GetGameObject());
  if (!transform) return;
  transform->SetLocalScale({SCALE, SCALE, SCALE});
  platform::Tweens::ScaleY(transform, BREATH_SCALE, BREATH)
      .SetEase(platform::Ease::LINEAR)
      .SetLoops(-1, platform::LoopType::YOYO);
}

void Referee::StopAndPlay(const char* pose) {
  // The kill comes before SetUp; the other way round it would remove the new breathing tween as
  // well.
  platform::Tweens::KillByTarget(platform::Transform::Of(GetGameObject()));
  SetUp();
  if (platform::Animator* poses = animator.Get()) poses->Play(pose);
}

void Referee::Bump() { StopAndPlay("bump"); }
void Referee::Shake() { StopAndPlay("shake"); }
void Referee::Countdown() { StopAndPlay("countdown"); }
void Referee::DQ() { StopAndPlay("dq"); }
void Referee::Clear() { StopAndPlay("referee"); }

// Each step looks up the current move afresh, so he follows the match from move to move. With no
// manager, no current move or no transform the method returns without a tween, and the chain ends
// until someone calls it again.
void Referee::DoMove() {
  WAniationManager* manager = WAniationManager::Instance();
  const WAnimationItem* current = manager ? manager->CurrentAnimation() : nullptr;
  platform::Transform* transform = platform::Transform::Of(GetGameObject());
  if (!current || !transform) return;
  const platform::Transform* item = platform::Transform::Of(current->GetGameObject());
  // Truncation goes towards zero, so a move at -7.8 counts as -7.
  const int c = static_cast<int>(std::trunc(item ? item->LocalPosition().x : 0.f));
  // The clamp keeps him near the middle however far out the move is: for one at x 40 each draw
  // lies beyond 12, and he goes to 12.
  const int target = std::clamp(platform::RandomInt(c - REACH, c + REACH + 1), -BOUND, BOUND);
  // The distance from here sets the walk's length in time: from 3 to -6 is 9 units, which takes 3
  // seconds at PACE.
  const float at = transform->LocalPosition().x;
  if (platform::SpriteRenderer* figure = referee.Get()) figure->SetFlipX(at < static_cast<float>(target));
  platform::Ref<Referee> self(this);
  // A walk of no length completes on a later pass, so the next step never recurses in a frame.
  platform::Tweens::MoveLocalX(transform, static_cast<float>(target), std::abs(at - static_cast<float>(target)) / PACE)
      .SetEase(platform::Ease::LINEAR)
      .OnComplete([self] {
        // He may be destroyed while the tween runs, so the callback goes through the reference and
        // does nothing once it is empty.
        if (Referee* walker = self.Get()) walker->DoMove();
      });
}

}  // namespace tuvex
