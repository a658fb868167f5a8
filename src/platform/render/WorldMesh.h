#pragma once
// What the render queue asks of an item drawn among the world sprites, outside any canvas, as
// one mesh (particle effects): where it sorts and what it draws this frame. Components of higher
// modules implement it, so the queue draws them without knowing their kind.
#include <string>

#include "platform/render/DrawMaterial.h"

namespace platform {

class GameObject;
class Mesh;

class WorldMesh {
 public:
  virtual ~WorldMesh() = default;

  // False while disabled or destroyed: the queue skips it.
  virtual bool DrawsAsWorldItem() const = 0;
  virtual const GameObject* WorldObject() const = 0;
  virtual const std::string& WorldSortingLayer() const = 0;
  virtual int WorldSortingOrder() const = 0;
  // The mesh in the object's local space.
  virtual void BuildWorldMesh(Mesh& mesh) const = 0;
  virtual MaterialKind WorldMaterial() const = 0;
};

}  // namespace platform
