/*
 * Resizes the component's own rect to its measured content, one axis per layout call, leaving an
 * unconstrained axis as it is.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0, horizontal_); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1, vertical_); }

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  RectTransform* rt = RectTransform::Of(GetGameObject());
  if (!rt || mode == FitMode::UNCONSTRAINED) return;
  const float size =
      mode == FitMode::MIN_SIZE ? LayoutRebuilder::GetMinSize(rt, axis) : LayoutRebuilder::GetPreferredSize(rt, axis);
  // The axis number is cast straight to RectTransform::Axis, so that enum must keep horizontal at
  // 0 and vertical at 1.
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace platform
