#pragma once
// A viewport onto a larger content rect that the player drags (or flings: the content keeps
// moving and slows down) along its enabled axes. Past the content's end it stretches
// elastically and springs back, or stops (clamped). normalizedPosition reads and sets where the
// view stands: 0 at the bottom (or left), 1 at the top (or right). Scroll bars follow and drive
// it. Drags that start on its children reach it (a button in a list passes its drag on); a
// nested view passes a drag across its axis to the view around it.
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIScrollbar.h"

namespace platform {

class RectTransform;
class UIScrollbar;

class UIScrollView : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };
  enum class ScrollbarVisibility { PERMANENT, AUTO_HIDE };

  UIScrollView() = default;
  UIScrollView(const UIScrollView&) = default;

  // The normalized position after any change (drag, inertia, code).
  Event<Vector2> onValueChanged;
  Event<> onBeginDrag;
  Event<Vector2> onDrag;  // pointer position, screen pixels
  Event<> onEndDrag;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The clipping rect the content moves in; its own rect when unset.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType Movement() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  // Seconds the spring-back takes (roughly).
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = std::max(0.0f, e); }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Share of the speed left after one second.
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = Clamp01(r); }
  // Units per wheel line.
  float ScrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float s) { sensitivity_ = s; }

  void SetHorizontalScrollbar(UIScrollbar* bar);
  void SetVerticalScrollbar(UIScrollbar* bar);
  UIScrollbar* HorizontalScrollbar() const { return hbar_.Get(); }
  UIScrollbar* VerticalScrollbar() const { return vbar_.Get(); }
  void SetScrollbarVisibility(ScrollbarVisibility v) { visibility_ = v; }

  // Units per second of the content.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float HorizontalNormalizedPosition() const;
  float VerticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  // The content's and the view's rects in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  std::string TypeName() const override { return "UIScrollView"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  // A copy's scroll bars have no listeners yet: they are added when it wakes.
  void OnCloned(const Component& source, bool keepWorld) override;

 private:
  void SetNormalizedAxis(float value, int axis);
  // How far the content must move so that it covers the view again after moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 anchored);
  void UpdateScrollbars(Vector2 offset);
  void SyncFromScrollbar(int axis, float value);
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<UIScrollbar> hbar_, vbar_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::ELASTIC;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 60;
  ScrollbarVisibility visibility_ = ScrollbarVisibility::PERMANENT;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  // A drag across a nested view's axis goes to the view around it.
  bool routeToParent_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  Rect prevContent_, prevView_;
  bool havePrev_ = false;
  bool syncing_ = false;
  Ref<UIScrollbar> hbarListening_, vbarListening_;
  void Listen();
};

}  // namespace platform
