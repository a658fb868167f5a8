#pragma once
// The HSV colour picker (the player's own colour scheme): a saturation/value square and a hue
// bar beside it. Pressing or dragging on either sets the colour and fires onColorChanged when
// the colour really changes; a drag that began on one area keeps working that area even when it
// strays outside. SetColor places the picker without firing. Grey colours keep the hue the
// picker had, so dragging back into colour does not jump to red.
#include <string>
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventHandlers.h"
#include "platform/engine/Ref.h"

namespace platform {

class RectTransform;
class UIHsvGradient;

class UIColorPicker : public Component, public IPointerDownHandler, public IDragHandler, public IEndDragHandler {
 public:
  static constexpr float HUE_BAR_WIDTH = 80;
  static constexpr float GAP = 24;

  UIColorPicker() = default;
  UIColorPicker(const UIColorPicker&) = default;

  // Builds the picker: "Name/SaturationValue" (+ "/Handle"), "Name/Hue" (+ "/Handle").
  static UIColorPicker* Create(GameObject* parent, const std::string& name, Vector2 size = {640, 540});

  // h in [0, 1), s and v in [0, 1]; alpha is left as it is.
  static Color HsvToRgb(float h, float s, float v, float alpha = 1);
  // Hue of a grey is 0.
  static Vector3 RgbToHsv(const Color& color);

  Color GetColor() const;
  void SetColor(const Color& color);
  // h wraps into [0, 1); s and v are clamped. Fires like a drag.
  void SetHsv(float h, float s, float v);
  float Hue() const { return hue_; }
  float Saturation() const { return saturation_; }
  float Value() const { return value_; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  Event<Color> onColorChanged;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  std::string TypeName() const override { return "UIColorPicker"; }

 protected:
  void OnEnable() override;

 private:
  enum class Area { NONE, SATURATION_VALUE, HUE };

  void Assign(float h, float s, float v, bool notify);
  // Applies a pointer position to the area being worked.
  void Apply(Vector2 screen);
  bool Contains(const UIHsvGradient* area, Vector2 screen) const;
  void UpdateVisuals();

  Ref<UIHsvGradient> square_;
  Ref<UIHsvGradient> hueBar_;
  Ref<RectTransform> squareHandle_;
  Ref<RectTransform> hueHandle_;
  float hue_ = 0;
  float saturation_ = 0;
  float value_ = 1;
  float alpha_ = 1;
  bool interactable_ = true;
  Area active_ = Area::NONE;
};

}  // namespace platform
