/*
 * Converts between screen pixels and a rect's local space by way of the canvas the rect belongs
 * to. Where no canvas is found, world units are taken as pixels in both directions.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screen) {
  if (!rect) return std::nullopt;
  const Canvas* canvas = Canvas::Of(rect->GetGameObject());
  const Vector3 world = canvas ? canvas->ScreenToWorld(screen) : Vector3(screen);
  return rect->InverseTransformPoint(world).XY();
}

bool RectTransformUtility::RectContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
  // A null rect yields no local point and so counts as not hit. The test runs in local space, so a
  // rotated rect is tested by its true shape, not its screen bounds.
  auto local = ScreenPointToLocalPointInRectangle(rect, screen);
  return local && rect->GetRect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, Vector3 world) {
  const Canvas* canvas = rect ? Canvas::Of(rect->GetGameObject()) : nullptr;
  return canvas ? canvas->WorldToScreen(world) : world.XY();
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
  if (!rect) return {};
  // Starts inside out, so the first corner sets all four limits.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : rect->WorldCorners()) {
    const Vector2 s = WorldToScreenPoint(rect, c);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace platform
