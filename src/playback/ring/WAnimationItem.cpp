#include "playback/ring/WAnimationItem.h"

#include "platform/engine/Transform.h"

namespace tuvex {

float WAnimationItem::HorizontalScale() const {
  const platform::Transform* transform = platform::Transform::Of(GetGameObject());
  return transform ? transform->LocalScale().x : 1.f;
}

}  // namespace tuvex
