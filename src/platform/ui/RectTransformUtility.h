#pragma once
// Screen-point tests against rect transforms, for widgets that turn a pointer position into
// their own coordinates (sliders, scroll views, links in labels).
#include <optional>

#include "platform/core/Math.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The screen pixel (origin bottom-left) on rect's plane in its local space; the camera is
  // the one its canvas draws through (null for overlay), found when not given.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen);
  static bool RectContainsScreenPoint(const RectTransform* rect, Vector2 screen);
  // A world point of rect's canvas to the screen.
  static Vector2 WorldToScreenPoint(const RectTransform* rect, Vector3 world);
  // The screen-pixel bounds of rect's world corners.
  static Rect ScreenBounds(const RectTransform* rect);
};

}  // namespace platform
