/*
 * Works out the screen area that rect masks leave visible for an object. ClipFor climbs from the
 * object through its parents and intersects the ScreenRect of each enabled mask, including masks
 * on the object itself. The rects are computed afresh on each call, so they follow moves and
 * resizes.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Rect RectMask2D::ScreenRect() const {
  const RectTransform* rt = RectTransform::Of(GetGameObject());
  const Canvas* canvas = Canvas::Of(GetGameObject());
  if (!rt) return {};
  Rect r = rt->GetRect();
  // Padding insets the rect, with its width and height fields used for the right and top edges.
  // Insets of 70 and 50 on a 100-wide rect collapse it to zero width at 70 instead of turning it
  // inside out.
  r = Rect::MinMax(r.XMin() + padding_.x, r.YMin() + padding_.y,
                   std::max(r.XMin() + padding_.x, r.XMax() - padding_.width),
                   std::max(r.YMin() + padding_.y, r.YMax() - padding_.height));
  const Vector3 local[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
  // The extremes start inverted so the first corner replaces them. A rotated mask yields its
  // upright bounding box.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& corner : local) {
    const Vector3 world = rt->TransformPoint(corner);
    const Vector2 s = canvas ? canvas->WorldToScreen(world) : world.XY();
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

std::optional<Rect> RectMask2D::ClipFor(const GameObject* object) {
  std::optional<Rect> clip;
  for (const GameObject* g = object; g; g = g->Parent()) {
    for (RectMask2D* mask : g->GetComponents<RectMask2D>()) {
      if (!mask->IsEnabled()) continue;
      const Rect r = mask->ScreenRect();
      clip = clip ? Rect::Intersect(*clip, r) : r;
    }
    // A canvas sorted on its own (an open dropdown's list, a pop-up) draws above everything and
    // is not cut by the masks of what it sits inside.
    if (const Canvas* canvas = g->GetComponent<Canvas>(); canvas && canvas->IsEnabled() && canvas->OverrideSorting())
      break;
  }
  // No value means no enabled mask was met, which callers take as unclipped.
  return clip;
}

}  // namespace platform
