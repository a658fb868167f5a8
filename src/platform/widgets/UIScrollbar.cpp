/*
 * Keeps a position from 0 to 1 and turns presses and drags on the bar into new positions. Pointer
 * input ends in SetValue, and Set stores the clamped number, places the handle and only then tells
 * listeners. The handle is placed by anchors within its parent, so the pointer maths measures in
 * that same parent rect.
 */
#include "platform/widgets/UIScrollbar.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

// Snapping happens on reading, while value_ keeps the unrounded number: with 5 steps, 0.3 gives
// round(1.2) / 4 = 0.25.
float UIScrollbar::Value() const {
  if (steps_ > 1) return std::round(value_ * (steps_ - 1)) / (steps_ - 1);
  return value_;
}

void UIScrollbar::Set(float v, bool notify) {
  if (!std::isfinite(v)) v = 0;
  const float before = Value();
  value_ = Clamp01(v);
  UpdateVisuals();
  // Snapped values are compared, so moving from 0.3 to 0.35 with 5 steps stays at 0.25 and fires
  // nothing.
  if (notify && Value() != before) onValueChanged.Invoke(Value());
}

void UIScrollbar::SetValue(float v) { Set(v, true); }
void UIScrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void UIScrollbar::SetSize(float s) {
  size_ = std::isfinite(s) ? Clamp01(s) : 0;
  UpdateVisuals();
}

void UIScrollbar::SetNumberOfSteps(int n) {
  steps_ = std::max(0, n);
  Set(value_, true);
}

void UIScrollbar::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void UIScrollbar::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

RectTransform* UIScrollbar::Container() const {
  if (RectTransform* h = handle_.Get(); h && h->ParentRect()) return h->ParentRect();
  return OwnRect();
}

void UIScrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.Get();
  if (!handle) return;
  const int axis = Axis();
  // The handle travels over what its own length leaves free: value 0.25 and size 0.2 span 0.2 to
  // 0.4, or 0.6 to 0.8 when reversed.
  float start = Value() * (1 - size_);
  if (Reversed()) start = 1 - Value() * (1 - size_) - size_;
  Vector2 lo(0, 0), hi(1, 1);
  lo[axis] = start;
  hi[axis] = start + size_;
  handle->SetAnchors(lo, hi);
}

void UIScrollbar::OnPointerDown(PointerEventData& data) {
  UISelectable::OnPointerDown(data);
  draggingHandle_ = false;
  if (!IsInteractable()) return;
  RectTransform* handle = handle_.Get();
  RectTransform* container = Container();
  if (!handle || !container) return;
  const int axis = Axis();
  if (auto inHandle = RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, data.position);
      inHandle && handle->GetRect().Contains(*inHandle)) {
    // Remembers where the handle was gripped, so that OnDrag doesn't pull its centre to the
    // pointer.
    dragOffset_ = (*inHandle)[axis] - handle->GetRect().Center()[axis];
    draggingHandle_ = true;
    return;
  }
  // Beside the handle: one page towards the press.
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position);
  if (!local) return;
  // The handle's centre is converted into the container's space, because the press was measured
  // there.
  const Vector3 handleCentre =
      container->InverseTransformPoint(handle->TransformPoint(Vector3(handle->GetRect().Center())));
  const bool towardsEnd = ((*local)[axis] > (axis == 0 ? handleCentre.x : handleCentre.y)) != Reversed();
  const float page = size_ > 0 ? size_ : 0.1f;
  SetValue(Value() + (towardsEnd ? page : -page));
  dragOffset_ = 0;
}

void UIScrollbar::OnBeginDrag(PointerEventData& data) {
  if (!draggingHandle_) dragOffset_ = 0;
}

void UIScrollbar::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  RectTransform* container = Container();
  if (!container) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position);
  if (!local) return;
  const int axis = Axis();
  const Rect r = container->GetRect();
  const float length = axis == 0 ? r.width : r.height;
  const float remaining = length * (1 - size_);
  // A handle that fills the bar has nowhere to go, and the division below would fail.
  if (remaining <= 0) return;
  // With length 100, size 0.2 and the pointer 50 along, the handle starts at 40 of 80 free units,
  // giving 0.5.
  const float handleStart = (*local)[axis] - dragOffset_ - (axis == 0 ? r.x : r.y) - length * size_ / 2;
  float v = handleStart / remaining;
  if (Reversed()) v = 1 - v;
  SetValue(v);
}

void UIScrollbar::OnEnable() {
  UISelectable::OnEnable();
  UpdateVisuals();
}

}  // namespace platform
