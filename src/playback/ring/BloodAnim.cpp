/*
 * Brings the object's sprite to opaque white, which leaves the picture's own colours unchanged; an
 * object without a sprite is logged and skipped.
 */
#include "playback/ring/BloodAnim.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace tuvex {

void BloodAnim::Start() {
  auto* sprite = GetGameObject()->GetComponent<platform::SpriteRenderer>();
  if (!sprite) {
    platform::Log("BloodAnim: {} has no sprite to tint", GetGameObject()->Name());
    return;
  }
  platform::Tweens::MaterialColorTo(sprite, {1, 1, 1, 1}, FADE_IN);
}

}  // namespace tuvex
