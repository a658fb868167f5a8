/*
 * Looks the spawn point up once at creation and, on a tap, clears its children and puts a copy of
 * the template there.
 */
#include "shell/widgets/AnimButton.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace tuvex {

void AnimButton::Awake() { GaneratePoint = platform::FindActive("GaneratePoint"); }

void AnimButton::OnClick() {
  platform::GameObject* point = GaneratePoint.Get();
  const platform::GameObject* source = AnimGameObj.Get();
  // Checked before anything is removed, so a missing template leaves the current animation
  // standing.
  if (!point || !source) {
    platform::LogWarning("AnimButton {}: no spawn point or template", GetGameObject()->Name());
    return;
  }
  for (int i = 0; i < point->ChildCount(); ++i) platform::Destroy(point->GetChild(i));
  platform::GameObject* copy = platform::Instantiate(source, point, false);
  if (platform::Transform* t = platform::Transform::Of(copy)) t->SetLocalScale(platform::Vector3::One());
}

}  // namespace tuvex
