#pragma once
// Keeps the move being played in view: after every frame's updates the ring's camera drifts
// towards the wrestler the move is about (a little ahead of an attacker) and its view widens or
// narrows for the kind of move. Between matches, and in mic spots and skits, there is no move
// and the camera is left to the staging.
#include <string>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tuvex {

class WAnimationItem;

class CameraFollow : public platform::Component {
 public:
  static constexpr float FOLLOW_Y = 49;
  static constexpr float AHEAD = 30;
  static constexpr float FOLLOW_RATE = 3;
  static constexpr double SHAKE_PAUSE = 0.5;

  CameraFollow() = default;
  CameraFollow(const CameraFollow&) = default;

  // The following paused.
  bool isSkip = false;
  // The point followed in the last frame.
  platform::Vector3 newPosition;

  // Pauses the following for half a second, so that a shake is not smoothed away.
  void Shake();
  // The point the camera drifts towards for this item, and the view size it tweens to; false
  // when the item has no figure to follow.
  static bool Target(const WAnimationItem& item, platform::Vector3& point, float& size, double& duration,
                     double& delay);
  // The spherical interpolation of two points as seen from the origin.
  static platform::Vector3 Slerp(platform::Vector3 from, platform::Vector3 to, float t);

  std::string TypeName() const override { return "CameraFollow"; }

 protected:
  void LateUpdate() override;

 private:
  static platform::Routine Pause(CameraFollow* self);
};

}  // namespace tuvex
