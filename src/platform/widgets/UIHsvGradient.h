#pragma once
// The colour picker's two pictures, drawn with vertex colours so they need no texture: the
// saturation/value square for one hue (saturation left to right, value bottom to top) and the
// hue bar (the full circle of hues, bottom to top or left to right).
#include "platform/ui/Graphic.h"

namespace platform {

class UIHsvGradient : public Graphic {
 public:
  enum class Kind { SATURATION_VALUE, HUE_VERTICAL, HUE_HORIZONTAL };

  UIHsvGradient() = default;
  UIHsvGradient(const UIHsvGradient&) = default;

  Kind GetKind() const { return kind_; }
  void SetKind(Kind kind) { kind_ = kind; }
  // The square's hue, 0..1.
  float Hue() const { return hue_; }
  void SetHue(float hue) { hue_ = hue; }

  void PopulateMesh(Mesh& mesh) const override;
  std::string TypeName() const override { return "UIHsvGradient"; }

 private:
  Kind kind_ = Kind::SATURATION_VALUE;
  float hue_ = 0;
};

}  // namespace platform
