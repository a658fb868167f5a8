#include "shell/widgets/SimpleRotator.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void SimpleRotator::Update() {
  // An axis shorter than this has no direction: no turn.
  constexpr float SHORTEST_AXIS = 1e-5f;
  const float length = RotateAbout.Length();
  if (length < SHORTEST_AXIS) return;
  if (platform::Transform* t = platform::Transform::Of(GetGameObject()))
    t->Rotate(RotateAbout / length, Speed * static_cast<float>(platform::DeltaTime()));
}

}  // namespace tuvex
