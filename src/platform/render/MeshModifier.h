#pragma once
// The base of the mesh effects put next to a graphic (outline, gradient, shine): after the
// graphic fills its mesh, each enabled effect on the same object reworks it, in the order added.
#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

class Graphic;

class MeshModifier : public Component {
 public:
  MeshModifier() = default;
  MeshModifier(const MeshModifier&) = default;

  // Reworks mesh (the graphic's triangles in its local space) in place.
  virtual void ModifyMesh(Mesh& mesh, const Graphic& graphic) const = 0;

  std::string TypeName() const override { return "MeshModifier"; }
};

}  // namespace platform
