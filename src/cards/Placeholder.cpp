/*
 * Turns a card face by rotating its image and switches the blank back on or off once, part of the
 * way through. Flip and Back share one turn routine and differ only in the target angle and the
 * back's final state.
 */
#include "cards/Placeholder.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void Placeholder::Reset() {
  if (platform::UIImage* face = cardImage.Get())
    if (platform::Transform* t = platform::Transform::Of(face->GetGameObject()))
      t->SetLocalRotation(platform::Quaternion::Identity());
  if (platform::RectTransform* blank = back.Get()) blank->GetGameObject()->SetActive(false);
}

void Placeholder::Flip() { Turn(180, true); }

void Placeholder::Back() { Turn(0, false); }

void Placeholder::Turn(float degrees, bool showBack) {
  platform::UIImage* face = cardImage.Get();
  platform::Transform* transform = face ? platform::Transform::Of(face->GetGameObject()) : nullptr;
  if (!transform) {
    platform::Log("Placeholder: no face to turn");
    return;
  }
  // The earlier turn is stopped first, so two tweens never pull at the same rotation, and the swap
  // is armed again for this turn.
  tweener.Kill();
  swapped_ = false;
  platform::Ref<Placeholder> self(this);
  tweener = platform::Tweens::RotateLocal(transform, platform::Vector3{0, degrees, 0}, TURN_TIME);
  tweener.OnUpdate([self, showBack] {
    Placeholder* p = self.Get();
    // Nothing happens until the fraction reaches SWAP_AT; after that swapped_ keeps the switch to
    // once per turn.
    if (!p || p->swapped_ || p->tweener.ElapsedDirectionalFraction() < SWAP_AT) return;
    p->swapped_ = true;
    p->tweener.OnUpdate(nullptr);
    if (platform::RectTransform* blank = p->back.Get()) blank->GetGameObject()->SetActive(showBack);
  });
}

}  // namespace tuvex
