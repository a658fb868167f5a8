/*
 * Composes local placements into world placements by walking up the tree on each call; no world
 * value is cached between calls. Going to world space applies scale, then rotation, then position
 * at each level, and the inverse undoes them from the topmost ancestor down. World setters convert
 * through the parent and store local values. For a parent change with keepWorld,
 * OnBeforeParentChange must run under the old parent and OnParentChanged under the new one, with
 * savedWorld_ carrying the placement across.
 */
#include "platform/engine/Transform.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {
namespace {
// Gives 0 instead of infinity for a scale near zero, so a collapsed axis yields 0 and not an
// infinite or NaN coordinate.
float SafeInverse(float s) { return std::fabs(s) < 1e-12f ? 0.0f : 1.0f / s; }
Vector3 InverseScale(Vector3 v, Vector3 s) {
  return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)};
}
}  // namespace

Transform* Transform::Of(const GameObject* object) { return object ? object->GetComponent<Transform>() : nullptr; }

Transform* Transform::ParentTransform() const {
  const GameObject* g = GetGameObject();
  // Ancestors without a transform are skipped, so they add nothing to the placement.
  for (GameObject* p = g ? g->Parent() : nullptr; p; p = p->Parent()) {
    if (Transform* t = p->GetComponent<Transform>()) return t;
  }
  return nullptr;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const Transform* t = this; t; t = t->ParentTransform()) {
    // With position (5,0,0), scale 2 and no rotation, local (1,0,0) becomes (7,0,0) in the
    // parent's space.
    p = t->LocalPosition() + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  }
  return p;
}

Vector3 Transform::TransformVector(Vector3 v) const {
  for (const Transform* t = this; t; t = t->ParentTransform())
    v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
  return v;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->ParentTransform()) chain.push_back(t);
  // The chain was gathered from this transform upwards, so it is walked backwards: the outermost
  // step of TransformPoint must be undone first. In the example there, (7 - 5) / 2 gives back 1.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    p = InverseScale(Quaternion::Inverse(t->localRotation_) * (p - t->LocalPosition()), t->localScale_);
  }
  return p;
}

Vector3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  Quaternion q = localRotation_;
  // Ancestors multiply on the left, because their rotation applies after the child's.
  for (const Transform* t = ParentTransform(); t; t = t->ParentTransform()) q = t->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parent = ParentTransform();
  localRotation_ = (parent ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = ParentTransform(); t; t = t->ParentTransform()) s = Vector3::Scale(s, t->localScale_);
  return s;
}

void Transform::Rotate(Vector3 axis, float angle) {
  if (axis.Length() < 1e-5f) return;
  SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
}

void Transform::ApplyWorld(const WorldPlacement& world) {
  SetRotation(world.rotation);
  const Transform* parent = ParentTransform();
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  // A world scale of 4 under a parent scale of 2 is stored as 2.
  localScale_ = InverseScale(world.scale, parentScale);
  SetPosition(world.position);
}

void Transform::OnBeforeParentChange(bool keepWorld) {
  if (keepWorld) savedWorld_ = {Position(), Rotation(), LossyScale()};
}

void Transform::OnParentChanged(bool keepWorld) {
  if (keepWorld) ApplyWorld(savedWorld_);
}

void Transform::OnCloned(const Component& source, bool keepWorld) {
  // Without keepWorld the clone's local values stay as they are; otherwise it takes the source's
  // world placement, recomputed for its own parent.
  if (!keepWorld) return;
  if (const auto* t = dynamic_cast<const Transform*>(&source))
    ApplyWorld({t->Position(), t->Rotation(), t->LossyScale()});
}

}  // namespace platform
