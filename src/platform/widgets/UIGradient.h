#pragma once
// A two-colour gradient laid over a graphic: each vertex's colour is multiplied by the blend of
// the two colours at its place across the mesh's bounds, top to bottom or left to right.
#include "platform/core/Math.h"
#include "platform/render/MeshModifier.h"

namespace platform {

class UIGradient : public MeshModifier {
 public:
  enum class Direction { VERTICAL, HORIZONTAL };

  UIGradient() = default;
  UIGradient(const UIGradient&) = default;

  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }
  // Vertical: from is the top, to the bottom. Horizontal: from is the left, to the right.
  const Color& From() const { return from_; }
  const Color& To() const { return to_; }
  void SetColors(const Color& from, const Color& to) {
    from_ = from;
    to_ = to;
  }

  void ModifyMesh(Mesh& mesh, const Graphic& graphic) const override;

  std::string TypeName() const override { return "UIGradient"; }

 private:
  Direction direction_ = Direction::VERTICAL;
  Color from_ = Color::White();
  Color to_ = Color::Black();
};

}  // namespace platform
