/*
 * Holds a number within a range and keeps a fill and a handle anchored to show it. Values from
 * code and pointer alike go through Set, which cleans the number, stores it, updates the visuals
 * and then notifies. A pointer position first becomes a 0 to 1 share of the area the handle or
 * fill moves in.
 */
#include "platform/widgets/UISlider.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

float UISlider::Clean(float v) const {
  // NaN would slip through the clamp, so anything not finite becomes the minimum.
  if (!std::isfinite(v)) v = min_;
  // The limits may be given in either order; Clamp needs the smaller one first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void UISlider::Set(float v, bool notify) {
  v = Clean(v);
  // An unchanged value can still need redrawing: 5 in 0 to 10 sits at 0.5, but at 0.25 once the
  // maximum is 20.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(v);
}

void UISlider::SetValue(float v) { Set(v, true); }
void UISlider::SetValueWithoutNotify(float v) { Set(v, false); }

void UISlider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void UISlider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void UISlider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}
void UISlider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

// Reversed limits work too, as both signs cancel: 8 between 10 and 0 gives -2 / -10 = 0.2. Equal
// limits would divide by zero.
float UISlider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void UISlider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * Clamp01(n)); }

void UISlider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}
void UISlider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void UISlider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = Horizontal() ? 0 : 1;
  if (RectTransform* fill = fill_.Get()) {
    Vector2 lo(0, 0), hi(1, 1);
    // A reversed fill grows from the far end: 0.3 spans 0.7 to 1.
    if (Reversed())
      lo[axis] = 1 - n;
    else
      hi[axis] = n;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 lo(0, 0), hi(1, 1);
    lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

void UISlider::SetFromPointer(Vector2 screen) {
  // The area the handle (or fill) moves in; the slider's own rect when it has neither.
  RectTransform* area = OwnRect();
  if (RectTransform* handle = handle_.Get(); handle && handle->ParentRect())
    area = handle->ParentRect();
  else if (RectTransform* fill = fill_.Get(); fill && fill->ParentRect())
    area = fill->ParentRect();
  if (!area) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen);
  if (!local) return;
  const Rect r = area->GetRect();
  const int axis = Horizontal() ? 0 : 1;
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  // With the area starting at -50 and 200 wide, a pointer at 0 gives 0.25, or 0.75 when reversed.
  // Pointers past either end stop at that end.
  float n = Clamp01(((*local)[axis] - (axis == 0 ? r.x : r.y)) / size);
  if (Reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

void UISlider::OnPointerDown(PointerEventData& data) {
  UISelectable::OnPointerDown(data);
  // Asked again because the base method returns nothing to say whether it accepted the press.
  if (!IsInteractable()) return;
  SetFromPointer(data.position);
}

void UISlider::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  SetFromPointer(data.position);
}

void UISlider::OnEnable() {
  UISelectable::OnEnable();
  UpdateVisuals();
}

}  // namespace platform
