#pragma once
// The transform of every UI element: a rectangle placed in its parent's rectangle by anchors
// (0..1 of the parent), a pivot (0..1 of itself), the pivot's offset from the anchors
// (anchoredPosition) and the size beyond the anchors' span (sizeDelta). Positions are in the
// parent's local units; a canvas root's units are canvas units.
#include <array>

#include "platform/engine/Transform.h"

namespace platform {

class RectTransform : public Transform {
 public:
  enum class Axis { HORIZONTAL = 0, VERTICAL = 1 };
  enum class Edge { LEFT, RIGHT, TOP, BOTTOM };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  static RectTransform* Of(const GameObject* object);
  // A new object under parent with a rect transform (the usual way to make a UI element).
  static RectTransform* Create(std::string name, GameObject* parent);
  // The parent's rect transform, or null at a root.
  RectTransform* ParentRect() const;

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // Stretches to fill the parent (anchors 0..1, zero offsets).
  void Stretch();
  // Anchors and pivot at one point of the parent, with this size, at anchoredPosition.
  void Place(Vector2 anchorAndPivot, Vector2 anchoredPosition, Vector2 size);

  // Its own rectangle in its local space (lower-left = -pivot * size).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Keeps the anchors, sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge, inset from it, with this size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in local and world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  // Local position derives from the anchors inside the parent's rect; setting it moves the
  // anchored position.
  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;
  Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }

  std::string TypeName() const override { return "RectTransform"; }

 private:
  // The anchor reference point in the parent's local space (the parent's rect, or a point at
  // the origin for a root).
  Vector2 AnchorReference() const;

  Vector2 anchorMin_ = Vector2::Half();
  Vector2 anchorMax_ = Vector2::Half();
  Vector2 pivot_ = Vector2::Half();
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_ = {100, 100};
};

}  // namespace platform
