/*
 * Recomputes the picture's uv position from the clock each frame rather than accumulating it, so a
 * late frame loses no distance; the rect's size stays unchanged.
 */
#include "shell/Offset.h"

#include "platform/engine/Time.h"
#include "platform/widgets/UIRawImage.h"

namespace tuvex {

platform::Vector2 Offset::OffsetAt(double time) { return {0, -SPEED * static_cast<float>(time)}; }

void Offset::Update() {
  platform::UIRawImage* picture = material.Get();
  if (!picture) return;
  platform::Rect uv = picture->UvRect();
  const platform::Vector2 offset = OffsetAt(platform::Time());
  uv.x = offset.x;
  uv.y = offset.y;
  picture->SetUvRect(uv);
}

}  // namespace tuvex
