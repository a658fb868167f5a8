#pragma once
// A value between a minimum and a maximum (whole numbers optionally) set by pressing or
// dragging along it; a fill rect and a handle show it. onValueChanged fires only when the value
// really changes, whether by pointer or by code; a handler may set the value again.
#include "platform/engine/Event.h"
#include "platform/widgets/UISelectable.h"

namespace platform {

class UISlider : public UISelectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

  UISlider() = default;
  UISlider(const UISlider&) = default;

  Event<float> onValueChanged;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // The value is clamped (and rounded) into the new range, firing when that changes it.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  RectTransform* FillRect() const { return fill_.Get(); }
  RectTransform* HandleRect() const { return handle_.Get(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override {}
  std::string TypeName() const override { return "UISlider"; }

 protected:
  void OnEnable() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);
  bool Horizontal() const { return direction_ == Direction::LEFT_TO_RIGHT || direction_ == Direction::RIGHT_TO_LEFT; }
  bool Reversed() const { return direction_ == Direction::RIGHT_TO_LEFT || direction_ == Direction::TOP_TO_BOTTOM; }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LEFT_TO_RIGHT;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace platform
