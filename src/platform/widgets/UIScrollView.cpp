/*
 * Moves a content rect within a viewport and keeps its edges, momentum and scrollbars in step.
 * Pointer events set the content position directly; LateUpdate does the rest: it springs back an
 * overshoot, runs inertia down, samples velocity during a drag, and passes changes on to the bars
 * and onValueChanged. Bounds are compared in the viewport's local space, and CalculateOffset gives
 * the correction that drags, the wheel and LateUpdate share. A bar's own change comes back through
 * SyncFromScrollbar, which syncing_ blocks while the view is writing the bars.
 */
#include "platform/widgets/UIScrollView.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UIScrollbar.h"

namespace platform {
namespace {

// The spring past the content's end: the further out, the harder it pulls.
float RubberDelta(float overStretching, float viewSize) {
  // Also keeps the division below from a zero view size.
  if (viewSize <= 0) return 0;
  // The result nears viewSize but does not reach it: in a view of 400, a pull of 100 gives about
  // 48 and a pull of 1000 about 232. The sign follows the pull.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (as game engines' SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // An output that has passed the target is pinned to it; the velocity then works out as 0, so the
  // spring does not swing back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

RectTransform* UIScrollView::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return RectTransform::Of(GetGameObject());
}

void UIScrollView::SetHorizontalScrollbar(UIScrollbar* bar) {
  hbar_ = bar;
  // Makes the next LateUpdate write the new bar even if nothing has moved, without raising
  // onValueChanged.
  havePrev_ = false;
  Listen();
}

void UIScrollView::SetVerticalScrollbar(UIScrollbar* bar) {
  vbar_ = bar;
  havePrev_ = false;
  Listen();
}

// Runs from both setters and from OnEnable, so the listening references record which bar already
// has a handler and enabling again does not add a second one.
void UIScrollView::Listen() {
  Ref<UIScrollView> self(this);
  // The handlers check that the bar is still this view's, so a replaced bar goes quiet.
  if (UIScrollbar* bar = hbar_.Get(); bar && hbarListening_.Get() != bar) {
    hbarListening_ = bar;
    bar->onValueChanged.Add([self, bar](float v) {
      UIScrollView* view = self.Get();
      if (view && view->hbar_.Get() == bar) view->SyncFromScrollbar(0, v);
    });
  }
  if (UIScrollbar* bar = vbar_.Get(); bar && vbarListening_.Get() != bar) {
    vbarListening_ = bar;
    bar->onValueChanged.Add([self, bar](float v) {
      UIScrollView* view = self.Get();
      if (view && view->vbar_.Get() == bar) view->SyncFromScrollbar(1, v);
    });
  }
}

// A clone has no handlers of its own yet. Clearing the references makes its next Listen subscribe,
// where a carried-over one would pass for done.
void UIScrollView::OnCloned(const Component& source, bool keepWorld) {
  hbarListening_ = nullptr;
  vbarListening_ = nullptr;
}

void UIScrollView::SyncFromScrollbar(int axis, float value) {
  if (syncing_) return;
  SetNormalizedAxis(value, axis);
}

Rect UIScrollView::ViewBounds() const {
  RectTransform* view = Viewport();
  return view ? view->GetRect() : Rect();
}

Rect UIScrollView::ContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform* view = Viewport();
  if (!content || !view) return Rect();
  // The corners go through world space, so the content may be scaled or rotated against the
  // viewport; the result is the upright box around them.
  const auto corners = content->WorldCorners();
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const Vector3& c : corners) {
    const Vector3 p = view->InverseTransformPoint(c);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  Rect bounds = Rect::MinMax(x0, y0, x1, y1);
  // Content smaller than the view counts as filling it, placed by its pivot.
  const Rect viewRect = view->GetRect();
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float size = axis == 0 ? bounds.width : bounds.height;
    const float viewSize = axis == 0 ? viewRect.width : viewRect.height;
    // For a view 400 high and content 100 high, the excess is 300. Pivot y 1 lowers the bottom
    // edge by all of it and keeps the top in place; pivot y 0 keeps the bottom and extends the
    // top.
    const float excess = viewSize - size;
    if (excess <= 0) continue;
    if (axis == 0) {
      bounds.x -= excess * pivot.x;
      bounds.width = viewSize;
    } else {
      bounds.y -= excess * pivot.y;
      bounds.height = viewSize;
    }
  }
  return bounds;
}

// Returns the shift that would bring the content, once moved by delta, back over the view; zero
// means no gap. ContentBounds is at least as large as the view, so apart from rounding only one
// edge per axis can fall short. Content whose left edge would land 30 inside the view gives x =
// -30.
Vector2 UIScrollView::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::UNRESTRICTED) return offset;
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  const Vector2 min = content.Min() + delta, max = content.Max() + delta;
  if (horizontal_) {
    if (min.x > view.XMin())
      offset.x = view.XMin() - min.x;
    else if (max.x < view.XMax())
      offset.x = view.XMax() - max.x;
  }
  if (vertical_) {
    if (max.y < view.YMax())
      offset.y = view.YMax() - max.y;
    else if (min.y > view.YMin())
      offset.y = view.YMin() - min.y;
  }
  return offset;
}

void UIScrollView::SetContentPosition(Vector2 anchored) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 p = content->AnchoredPosition();
  // A disabled axis keeps its present value, so callers can pass a full position without checking
  // the axes.
  if (horizontal_) p.x = anchored.x;
  if (vertical_) p.y = anchored.y;
  if (!(p == content->AnchoredPosition())) content->SetAnchoredPosition(p);
}

float UIScrollView::HorizontalNormalizedPosition() const {
  const Rect content = ContentBounds(), view = ViewBounds();
  // Content that fits has no range to divide by, so the answer is just one end or the other.
  if (content.width <= view.width + 1e-3f) return view.XMin() > content.XMin() + 1e-3f ? 1.0f : 0.0f;
  return (view.XMin() - content.XMin()) / (content.width - view.width);
}

float UIScrollView::VerticalNormalizedPosition() const {
  const Rect content = ContentBounds(), view = ViewBounds();
  if (content.height <= view.height + 1e-3f) return view.YMin() > content.YMin() + 1e-3f ? 1.0f : 0.0f;
  // 0 is the bottom of the content and 1 the top. With content 1000 high, a view of 400 and 300
  // hidden below, it is 300 / 600 = 0.5.
  return (view.YMin() - content.YMin()) / (content.height - view.height);
}

void UIScrollView::SetNormalizedPosition(Vector2 p) {
  SetNormalizedAxis(p.x, 0);
  SetNormalizedAxis(p.y, 1);
}

void UIScrollView::SetNormalizedAxis(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || !std::isfinite(value)) return;
  const Rect bounds = ContentBounds(), view = ViewBounds();
  const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
  // The inverse of the normalized position: with 600 hidden and a value of 0.5, the content's
  // lower edge belongs 300 before the view's. The value is not clamped, so one outside 0..1 places
  // the content past its end.
  const float wantedMin = (axis == 0 ? view.XMin() : view.YMin()) - value * hidden;
  const float shift = wantedMin - (axis == 0 ? bounds.XMin() : bounds.YMin());
  if (std::fabs(shift) < 1e-4f) return;
  Vector2 p = content->AnchoredPosition();
  p[axis] += shift;
  content->SetAnchoredPosition(p);
  // Otherwise a fling still running would carry the content away from the position just set.
  velocity_[axis] = 0;
}

void UIScrollView::OnInitializePotentialDrag(PointerEventData& data) {
  // A press alone stops a fling, before any drag begins.
  velocity_ = {};
  // A press on a nested view stops the outer one too.
  EventSystem::ForwardToParent(GetGameObject(), data, EventSystem::DragPhase::INITIALIZE);
}

void UIScrollView::OnBeginDrag(PointerEventData& data) {
  routeToParent_ = false;
  const Vector2 moved = data.position - data.pressPosition;
  // A view with one axis offers a drag that runs mostly across it to its parents: 10 across and 30
  // up leaves a horizontal view. If ForwardToParent returns false, this view handles the drag
  // itself.
  if ((horizontal_ != vertical_) && ((horizontal_ && std::fabs(moved.y) > std::fabs(moved.x)) ||
                                     (vertical_ && std::fabs(moved.x) > std::fabs(moved.y)))) {
    routeToParent_ = EventSystem::ForwardToParent(GetGameObject(), data, EventSystem::DragPhase::BEGIN);
    if (routeToParent_) return;
  }
  if (!IsActiveAndEnabled()) return;
  RectTransform* view = Viewport();
  RectTransform* content = content_.Get();
  if (!view || !content) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position);
  if (!local) return;
  pointerStart_ = *local;
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
  onBeginDrag.Invoke();
}

void UIScrollView::OnDrag(PointerEventData& data) {
  if (routeToParent_) {
    EventSystem::ForwardToParent(GetGameObject(), data, EventSystem::DragPhase::DRAG);
    return;
  }
  if (!dragging_ || !IsActiveAndEnabled()) return;
  RectTransform* view = Viewport();
  RectTransform* content = content_.Get();
  if (!view || !content) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(view, data.position);
  if (!local) return;
  // Measured from the start of the drag, not from the last event, so the rubber band's reduction
  // does not build up from one event to the next.
  Vector2 position = contentStart_ + (*local - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movement_ == MovementType::ELASTIC) {
    const Rect viewRect = ViewBounds();
    // The position now sits at the edge, and this gives part of the overshoot back. Pulled 100 too
    // far in a view of 400, the offset is -100 and RubberDelta about -48, so the content rests
    // about 48 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewRect.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewRect.height);
  }
  SetContentPosition(position);
  onDrag.Invoke(data.position);
}

void UIScrollView::OnEndDrag(PointerEventData& data) {
  if (routeToParent_) {
    EventSystem::ForwardToParent(GetGameObject(), data, EventSystem::DragPhase::END);
    routeToParent_ = false;
    return;
  }
  if (!dragging_) return;
  // velocity_ is left as LateUpdate last sampled it, and that is what carries the fling on.
  dragging_ = false;
  onEndDrag.Invoke();
}

void UIScrollView::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content_) return;
  Vector2 delta = data.scrollDelta;
  // Wheel up shows what lies above: the content moves down.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    // A view with one axis follows whichever wheel direction is stronger, so a vertical wheel can
    // scroll a horizontal view.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->AnchoredPosition() + delta * sensitivity_;
  // Only CLAMPED is corrected here; an ELASTIC overshoot is left for the spring in LateUpdate.
  if (movement_ == MovementType::CLAMPED) position += CalculateOffset(position - content_->AnchoredPosition());
  scrolling_ = true;
  SetContentPosition(position);
}

void UIScrollView::OnEnable() {
  havePrev_ = false;
  Listen();
}

void UIScrollView::OnDisable() {
  dragging_ = false;
  routeToParent_ = false;
  velocity_ = {};
}

void UIScrollView::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float dt = static_cast<float>(UnscaledDeltaTime());
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (!AxisEnabled(axis)) {
        velocity_[axis] = 0;
        continue;
      }
      if (movement_ == MovementType::ELASTIC && offset[axis] != 0) {
        float speed = velocity_[axis];
        // Wheel steps since the last pass soften the spring to three times the time, so it does
        // not fight the wheel as hard.
        const float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising to the power of dt makes the decay independent of the frame rate: two frames of
        // dt / 2 slow it as much as one of dt.
        velocity_[axis] *= std::pow(deceleration_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == MovementType::CLAMPED) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 fresh = (content->AnchoredPosition() - prevPosition_) / dt;
    // Blends in the newest speed by dt * 10, about 16% at 0.016 s and all of it from 0.1 s up. One
    // jerky frame counts for little, and holding still before release lets the fling die away.
    velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  const Rect contentBounds = ContentBounds(), view = ViewBounds();
  if (!havePrev_ || !(contentBounds == prevContent_) || !(view == prevView_) ||
      !(content->AnchoredPosition() == prevPosition_)) {
    // The offset is worked out again because the content may have moved above.
    UpdateScrollbars(CalculateOffset({}));
    // Skipped on the first pass after enabling or a change of bar, when there is no earlier state
    // to compare with.
    if (havePrev_) onValueChanged.Invoke(NormalizedPosition());
    prevContent_ = contentBounds;
    prevView_ = view;
    havePrev_ = true;
  }
  prevPosition_ = content->AnchoredPosition();
  scrolling_ = false;
}

void UIScrollView::UpdateScrollbars(Vector2 offset) {
  // While this is set, SyncFromScrollbar ignores the bars, so writing them cannot move the
  // content.
  syncing_ = true;
  const Rect content = ContentBounds(), view = ViewBounds();
  if (UIScrollbar* bar = hbar_.Get()) {
    // The handle shows the visible share and shrinks with overshoot: a view of 400 over content of
    // 1000 gives 0.4, and 0.3 when pulled 100 past the end. Empty content gives a full handle.
    bar->SetSize(content.width > 0 ? Clamp01((view.width - std::fabs(offset.x)) / content.width) : 1);
    bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
    if (visibility_ == ScrollbarVisibility::AUTO_HIDE)
      bar->GetGameObject()->SetActive(content.width > view.width + 0.01f);
  }
  if (UIScrollbar* bar = vbar_.Get()) {
    bar->SetSize(content.height > 0 ? Clamp01((view.height - std::fabs(offset.y)) / content.height) : 1);
    bar->SetValueWithoutNotify(VerticalNormalizedPosition());
    if (visibility_ == ScrollbarVisibility::AUTO_HIDE)
      bar->GetGameObject()->SetActive(content.height > view.height + 0.01f);
  }
  syncing_ = false;
}

}  // namespace platform
