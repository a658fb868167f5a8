#include "cards/CardViewBack.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void CardViewBack::PictureEntrance(platform::Graphic* picture, float alpha, float restX) {
  if (!picture) return;
  entrancePicture_ = picture;
  platform::Transform* transform = platform::Transform::Of(picture->GetGameObject());
  if (!transform) return;
  platform::Vector3 at = transform->LocalPosition();
  if (platform::RandomFraction() > 0.5f) {
    at.z += DEPTH;
    transform->SetLocalPosition(at);
    platform::Tweens::MoveLocalZ(transform, 0, 1);
    platform::Tweens::Fade(picture, alpha, 1).SetDelay(0.5);
  } else {
    at.x -= FROM_LEFT;
    transform->SetLocalPosition(at);
    platform::Tweens::MoveLocalX(transform, restX, 1);
    platform::Color color = picture->GetColor();
    color.a = alpha;
    picture->SetColor(color);
  }
}

void CardViewBack::OnDestroy() {
  platform::Graphic* picture = entrancePicture_.Get();
  if (!picture) return;
  platform::Tweens::KillByTarget(picture);
  if (platform::Transform* transform = platform::Transform::Of(picture->GetGameObject()))
    platform::Tweens::KillByTarget(transform);
}

}  // namespace tuvex
