#pragma once
// Clips the graphics below it to its own rectangle (axis-aligned in screen pixels), and hides
// taps outside it from everything below. A graphic that is not maskable draws unclipped.
#include <optional>

#include "platform/core/Rect.h"
#include "platform/engine/Component.h"

namespace platform {

class RectMask2D : public Component {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;

  // This mask's rectangle in screen pixels (the bounds of its world corners on screen).
  Rect ScreenRect() const;
  // Insets in canvas units, shrinking the clip (left, bottom, right, top).
  void SetPadding(float left, float bottom, float right, float top) { padding_ = {left, bottom, right, top}; }

  // The intersection of the enabled masks on object and above it, up to the nearest canvas that
  // overrides sorting, or nothing when unclipped.
  static std::optional<Rect> ClipFor(const GameObject* object);

  std::string TypeName() const override { return "RectMask2D"; }

 private:
  Rect padding_;  // x left, y bottom, width right, height top
};

}  // namespace platform
