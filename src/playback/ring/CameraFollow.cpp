/*
 * Each late update turns the move being played into a point and a view size, then eases the camera
 * towards both. LateUpdate finds the scene's move item, Target picks the figure, the offset and
 * the tween's timing by the kind of move, and Slerp takes one small step towards the point. A
 * battle royal bypasses Target. Shake meets this path only through isSkip: while it is set,
 * LateUpdate returns at once.
 */
#include "playback/ring/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/anim/TimelinePlayer.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"

namespace tuvex {
namespace {

using platform::Transform;
using platform::Vector3;
using Sequence = WAnimationItem::SequenceType;

}  // namespace

Vector3 CameraFollow::Slerp(Vector3 from, Vector3 to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  const float a = from.Length(), b = to.Length();
  // A point at the origin has no direction to turn from or to, and dividing by its length would
  // fail, so such a pair is blended in a straight line.
  if (a < 1e-5f || b < 1e-5f) return Vector3::Lerp(from, to, t);
  const Vector3 na = from / a, nb = to / b;
  const float dot = std::clamp(Vector3::Dot(na, nb), -1.f, 1.f);
  const float angle = std::acos(dot) * t;
  const Vector3 across = (nb - na * dot).Normalized();
  // Direction and length are blended apart: from (10, 0, 0) to (0, 20, 0) at t 0.5 the turn is 45
  // degrees and the length 15. Parallel or opposite directions leave no sideways part to turn
  // along, so only the length changes.
  const Vector3 direction = across.Length() < 0.5f ? na : na * std::cos(angle) + across * std::sin(angle);
  return direction * (a + (b - a) * t);
}

bool CameraFollow::Target(const WAnimationItem& item, Vector3& point, float& size, double& duration, double& delay) {
  Transform* one = item.char1.Get();
  Transform* two = item.char2.Get();
  Transform* followed = nullptr;
  float ahead = 0;
  const auto facing = [&] {
    Transform* parent = one ? one->ParentTransform() : nullptr;
    return parent && parent->LocalScale().x > 0;
  };
  switch (item.sequenceType) {
    case Sequence::DROP_OUT:
      followed = two, size = 200, duration = 1, delay = 1.75;
      break;
    case Sequence::BACK_TO_RING: {
      platform::TimelinePlayer* timeline = item.playableDirector.Get();
      followed = timeline && timeline->Time() > 3 ? one : two;
      size = 200, duration = 1.25, delay = 1;
      break;
    }
    // These two kinds look to the other side than the default: with the figure at x 100 under a
    // parent of positive x scale, the point is at 70 here and at 130 there.
    case Sequence::ATTACK_FROM_RING:
    case Sequence::ATTACK_FROM_CORNER:
      followed = one, ahead = facing() ? -AHEAD : AHEAD, size = 150, duration = 1, delay = 0;
      break;
    default:
      followed = one, ahead = facing() ? AHEAD : -AHEAD, size = 150, duration = 1, delay = 0;
      break;
  }
  if (!followed) return false;
  point = {followed->Position().x + ahead, FOLLOW_Y, 0};
  return true;
}

void CameraFollow::LateUpdate() {
  if (isSkip) return;
  // A battle royal's pairs stand all across the ring: following any one of them would turn the
  // view away from the rest, so the camera keeps to the ring's middle until the final.
  if (const WAniationManager* manager = WAniationManager::Instance(); manager && manager->IsBR()) {
    newPosition = {0, FOLLOW_Y, 0};
    Transform* at = Transform::Of(GetGameObject());
    // The step is a fraction of the way left, 0.05 in a frame of 1/60 s, so the camera slows as it
    // nears the point; Slerp clamps the fraction to 1 in a very long frame.
    at->SetPosition(Slerp(at->Position(), newPosition, FOLLOW_RATE * static_cast<float>(platform::DeltaTime())));
    return;
  }
  const WAnimationItem* item = platform::Engine::Current().FindObjectOfType<WAnimationItem>();
  if (!item) return;
  float size = 0;
  double duration = 0, delay = 0;
  if (!Target(*item, newPosition, size, duration, delay)) return;
  // A new size tween every frame, as the move goes on: the delayed ones must be let run, so none
  // is killed; each ends on its own and the pool takes it back.
  if (platform::Camera* camera = GetComponent<platform::Camera>()) {
    platform::Ref<platform::Camera> ref(camera);
    platform::Tweens::To([ref] { return ref.Get() ? ref->OrthographicSize() : 0.f; },
                         [ref](float v) {
                           if (platform::Camera* c = ref.Get()) c->SetOrthographicSize(v);
                         },
                         size, duration)
        .SetDelay(delay)
        .SetTarget(camera);
  }
  Transform* at = Transform::Of(GetGameObject());
  at->SetPosition(Slerp(at->Position(), newPosition, FOLLOW_RATE * static_cast<float>(platform::DeltaTime())));
}

void CameraFollow::Shake() { StartRoutine(Pause(this)); }

platform::Routine CameraFollow::Pause(CameraFollow* self) {
  self->isSkip = true;
  co_await platform::WaitForSeconds(SHAKE_PAUSE);
  self->isSkip = false;
}

}  // namespace tuvex
