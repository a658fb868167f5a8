#pragma once
// Clips its object's drawing to a target rectangle (by default the enclosing scroll view's),
// half a second after its first frame, once the layout has settled.
#include "platform/core/Rect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform {
class Graphic;
class RectTransform;
}  // namespace platform

namespace tuvex {

class ClipRectToTarget : public platform::Component {
 public:
  static constexpr double DELAY = 0.5;

  ClipRectToTarget() = default;
  ClipRectToTarget(const ClipRectToTarget&) = default;

  platform::Ref<platform::RectTransform> target;

  // target's rectangle in its root canvas: offset by its own local position and its ancestors'
  // up to the root canvas (scales and rotations ignored).
  static platform::Rect RectInRootCanvas(const platform::RectTransform* target);
  // Applies the clip now.
  void Clip();

  std::string TypeName() const override { return "ClipRectToTarget"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static platform::Routine ClipLater(ClipRectToTarget* self);
  platform::Ref<platform::Graphic> renderer_;
};

}  // namespace tuvex
