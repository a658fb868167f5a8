/*
 * Limits one graphic's drawing to a rectangle in screen pixels. Awake keeps the graphic, Start
 * launches the delayed routine, and Clip takes the target's rectangle up to its root canvas,
 * through that canvas into world space and on to the screen. The result is computed once per call,
 * so a target that moves later needs another Clip.
 */
#include "shell/widgets/ClipRectToTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIScrollView.h"

namespace tuvex {

void ClipRectToTarget::Awake() { renderer_ = GetGameObject()->GetComponent<platform::Graphic>(); }

void ClipRectToTarget::Start() { StartRoutine("ClipRectToTarget", ClipLater(this)); }

platform::Routine ClipRectToTarget::ClipLater(ClipRectToTarget* self) {
  co_await platform::WaitForSeconds(DELAY);
  self->Clip();
}

platform::Rect ClipRectToTarget::RectInRootCanvas(const platform::RectTransform* target) {
  platform::Rect rect = target->GetRect();
  platform::Vector2 offset;
  // Starts at the target itself, so its own position counts, and stops before adding the root
  // canvas's, which Clip applies through TransformPoint.
  for (const platform::GameObject* g = target->GetGameObject(); g; g = g->Parent()) {
    const platform::Canvas* canvas = g->GetComponent<platform::Canvas>();
    if (canvas && canvas->IsRootCanvas()) break;
    if (const platform::Transform* t = platform::Transform::Of(g)) offset = offset + t->LocalPosition().XY();
  }
  rect.x += offset.x;
  rect.y += offset.y;
  return rect;
}

void ClipRectToTarget::Clip() {
  // A target found here is stored, so later calls reuse it.
  if (!target.Get()) {
    if (auto* view = GetGameObject()->GetComponentInParent<platform::UIScrollView>())
      target = platform::RectTransform::Of(view->GetGameObject());
  }
  platform::Graphic* graphic = renderer_.Get();
  const platform::RectTransform* rect = target.Get();
  const platform::Canvas* canvas = rect ? platform::Canvas::Of(rect->GetGameObject()) : nullptr;
  if (!graphic || !rect || !canvas) return;
  // The root canvas's own units to the screen pixels the renderer clips in.
  const platform::Canvas* root = canvas->RootCanvas();
  const platform::RectTransform* rootRect = root->GetRectTransform();
  const platform::Rect local = RectInRootCanvas(rect);
  const platform::Vector2 a = root->WorldToScreen(rootRect->TransformPoint({local.x, local.y, 0}));
  const platform::Vector2 b =
      root->WorldToScreen(rootRect->TransformPoint({local.x + local.width, local.y + local.height, 0}));
  // min and fabs order the corners whichever way the mapping turns them: (300, 200) and (100, 500)
  // give x 100, y 200, width 200, height 300.
  graphic->SetClipRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
}

}  // namespace tuvex
