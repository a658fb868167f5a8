/*
 * Picks one random tilt in Start and sets it as the object's whole rotation, replacing what the
 * scene gave it.
 */
#include "shell/widgets/RotateRandom.h"

#include <random>

#include "data/session/ShowHandOver.h"
#include "data/util/Utils.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void RotateRandom::Start() {
  platform::Transform* t = platform::Transform::Of(GetGameObject());
  if (!t || ShowHandOver::IsQuick()) return;
  // Both bounds are inclusive, giving 90 possible angles.
  const int degrees = std::uniform_int_distribution<int>(MIN_DEGREES, MAX_DEGREES)(Utils::Rand());
  t->SetRotation(platform::Quaternion::Euler({0, 0, static_cast<float>(degrees)}));
}

}  // namespace tuvex
