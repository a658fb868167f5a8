#pragma once
// A scroll bar: a handle whose length shows how much of the content is in view and whose place
// shows (and, dragged, sets) the position, 0..1 in its direction. A press beside the handle
// pages towards the press.
#include "platform/engine/Event.h"
#include "platform/widgets/UISelectable.h"

namespace platform {

class UIScrollbar : public UISelectable,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IInitializePotentialDragHandler {
 public:
  enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

  UIScrollbar() = default;
  UIScrollbar(const UIScrollbar&) = default;

  Event<float> onValueChanged;

  float Value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The handle's share of the bar, 0..1.
  float Size() const { return size_; }
  void SetSize(float s);
  // 0 or 1 for a continuous bar; otherwise the value snaps to that many positions.
  int NumberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);
  void SetHandleRect(RectTransform* handle);
  RectTransform* HandleRect() const { return handle_.Get(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override {}
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  std::string TypeName() const override { return "UIScrollbar"; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  RectTransform* Container() const;
  int Axis() const {
    return (direction_ == Direction::LEFT_TO_RIGHT || direction_ == Direction::RIGHT_TO_LEFT) ? 0 : 1;
  }
  bool Reversed() const { return direction_ == Direction::RIGHT_TO_LEFT || direction_ == Direction::TOP_TO_BOTTOM; }

  float value_ = 0;
  float size_ = 0.2f;
  int steps_ = 0;
  Direction direction_ = Direction::LEFT_TO_RIGHT;
  Ref<RectTransform> handle_;
  float dragOffset_ = 0;
  bool draggingHandle_ = false;
};

}  // namespace platform
