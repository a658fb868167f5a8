/*
 * Works out where a UI rectangle lies from its parent's size, its anchors, pivot, anchored
 * position and size delta. Nothing derived is stored: GetRect and AnchorReference climb through
 * the parents on each call, so a changed parent shows up at the next read. The setters go the
 * other way, turning a wanted position, edge or size back into the stored fields.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
  GameObject* object = CreateObject(std::move(name), parent);
  return object ? object->AddComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
  const GameObject* g = GetGameObject();
  return g ? Of(g->Parent()) : nullptr;
}

Rect RectTransform::GetRect() const {
  const RectTransform* parent = ParentRect();
  // A root has no parent size, so its size is just sizeDelta_. Otherwise a parent 800 wide,
  // anchors 0 to 1 and a delta of -20 give a width of 780, and pivot 0.5 puts x at -390.
  const Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2{};
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  const Rect pr = parent->GetRect();
  // The pivot picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0.5 give 0.5
  // of the parent.
  const Vector2 point = {anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return pr.Min() + Vector2::Scale(pr.Size(), point);
}

Vector3 RectTransform::LocalPosition() const {
  const Vector2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // Inverse of LocalPosition under the present anchors, pivot and parent size; changing those
  // afterwards moves the element.
  anchoredPosition_ = position.XY() - AnchorReference();
  localPosition_.z = position.z;
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  // Moves the lower-left corner and leaves the upper-right one. With position 10, size delta 100
  // and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size delta 80 and
  // position 20, so the maximum stays 60.
  const Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 anchoredPosition, Vector2 size) {
  anchorMin_ = anchorMax_ = pivot_ = anchorAndPivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = size;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->GetRect().Size()[a] : 0;
  // Takes off what the anchors already span: for size 300 in a parent of 800 with anchors 0 to
  // 0.5, the delta is -100.
  sizeDelta_[a] = size - parentSize * (anchorMax_[a] - anchorMin_[a]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::TOP || edge == Edge::BOTTOM) ? 1 : 0;
  const bool end = edge == Edge::TOP || edge == Edge::RIGHT;
  const float anchor = end ? 1.0f : 0.0f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // The inset counts inwards, hence negative from the right or top: inset 10, size 100 and pivot
  // 0.5 give -60, which leaves the far side at -10. The other axis is untouched.
  anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin()), Vector3(r.XMin(), r.YMax()), Vector3(r.XMax(), r.YMax()),
          Vector3(r.XMax(), r.YMin())};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  auto corners = LocalCorners();
  for (auto& c : corners) c = TransformPoint(c);
  return corners;
}

}  // namespace platform
