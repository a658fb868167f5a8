#pragma once
// An outline around a graphic: four copies of its mesh in the outline colour, shifted by the
// effect distance to each diagonal, drawn beneath it. Text and sprites keep their shape's edge.
#include "platform/core/Math.h"
#include "platform/render/MeshModifier.h"

namespace platform {

class UIOutline : public MeshModifier {
 public:
  UIOutline() = default;
  UIOutline(const UIOutline&) = default;

  const Color& EffectColor() const { return effectColor_; }
  void SetEffectColor(const Color& c) { effectColor_ = c; }
  // In the graphic's local units; the sign of each axis does not matter.
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d) { effectDistance_ = d; }
  // Whether the copies keep the graphic's own alpha (a fading label fades its outline too).
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

  void ModifyMesh(Mesh& mesh, const Graphic& graphic) const override;

  std::string TypeName() const override { return "UIOutline"; }

 private:
  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, 1};
  bool useGraphicAlpha_ = true;
};

}  // namespace platform
