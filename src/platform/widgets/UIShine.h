#pragma once
// An angled band of light across a graphic, soft on both sides, following its shape (drawn with
// the graphic's own texture, so transparent parts stay clear). Location 0..1 sweeps the band
// across the graphic; a tween on it makes the glint pass over a card or button.
#include "platform/core/Math.h"
#include "platform/render/MeshModifier.h"

namespace platform {

class UIShine : public MeshModifier {
 public:
  UIShine() = default;
  UIShine(const UIShine&) = default;

  // 0: just before the graphic's leading corner, 1: just past the far one.
  float Location() const { return location_; }
  void SetLocation(float t) { location_ = t; }
  // The band's width as a part of the sweep (0..1).
  float Width() const { return width_; }
  void SetWidth(float w) { width_ = Clamp01(w); }
  // Degrees from the vertical, counter-clockwise.
  float Angle() const { return angle_; }
  void SetAngle(float degrees) { angle_ = degrees; }
  // The band's colour at its centre; its alpha is its strength.
  const Color& ShineColor() const { return color_; }
  void SetShineColor(const Color& c) { color_ = c; }

  void ModifyMesh(Mesh& mesh, const Graphic& graphic) const override;

  std::string TypeName() const override { return "UIShine"; }

 private:
  float location_ = 0.5f;
  float width_ = 0.25f;
  float angle_ = 20;
  Color color_{1, 1, 1, 0.6f};
};

}  // namespace platform
