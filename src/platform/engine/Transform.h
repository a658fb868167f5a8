#pragma once
// Where an object sits: local position, rotation and scale relative to the nearest ancestor
// that has a transform, and the world placement they compose to. Re-parenting with keepWorld
// keeps the world placement (a zero scale axis collapses and stays zero).
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  // The transform (plain or rect) of an object, or null when it has none.
  static Transform* Of(const GameObject* object);
  // The nearest transform above this one in the object tree.
  Transform* ParentTransform() const;

  virtual Vector3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The product of the scales up the chain (exact without rotated non-uniform scales).
  Vector3 LossyScale() const;

  // Local point of this transform to world, and back. The inverse maps through a zero scale
  // axis to 0 on that axis.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
  // Like a point, without the translation (scale and rotation only).
  Vector3 TransformVector(Vector3 local) const;

  // Turns by angle degrees about axis in local space (axis shorter than 1e-5: no turn).
  void Rotate(Vector3 axis, float angle);
  void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
  void Translate(Vector3 world) { SetPosition(Position() + world); }

  std::string TypeName() const override { return "Transform"; }

 protected:
  void OnBeforeParentChange(bool keepWorld) override;
  void OnParentChanged(bool keepWorld) override;
  void OnCloned(const Component& source, bool keepWorld) override;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();

 private:
  struct WorldPlacement {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  void ApplyWorld(const WorldPlacement& world);
  WorldPlacement savedWorld_;
};

}  // namespace platform
