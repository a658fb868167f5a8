/*
 * Turns the sizes of children into a group's own size request, and later turns the group's real
 * size into child positions. For each axis the request must be computed first, because the placing
 * step reads back the totals stored by SetLayoutInputForAxis. Rows and columns share one
 * algorithm, where axis and isVertical together tell whether children follow one another or lie
 * side by side across the group. GetChildSizes feeds both steps, so they see children by the same
 * rules.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Mathf.Clamp order: below min gives min, else above max gives max.
float ClampOrdered(float v, float lo, float hi) {
  // The low bound is tested first because lo may exceed hi: a child with minimum 80 in a group 50
  // wide gets 80. std::clamp is undefined for such bounds.
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

RectTransform* LayoutGroup::Rect() const { return RectTransform::Of(GetGameObject()); }

// This is the only place the child list is refilled. The vertical calculation and both placing
// passes reuse it, so an override has to call this before it uses Children().
void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  const GameObject* g = GetGameObject();
  if (!g) return;
  const int n = g->ChildCount();
  for (int i = 0; i < n; ++i) {
    GameObject* child = g->GetChild(i);
    if (!child || !child->ActiveInHierarchy()) continue;
    RectTransform* rt = RectTransform::Of(child);
    if (!rt || LayoutRebuilder::IgnoresLayout(child)) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(alignment_);
  // Relies on TextAnchor being declared row by row, three to a row. MIDDLE_RIGHT is 5, giving 5 %
  // 3 = 2 and so 1.0 across, and 5 / 3 = 1 and so 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const RectTransform* rt = Rect();
  const float available = rt ? rt->GetRect().Size()[axis] : 0;
  // With width 300, padding 10 left and 20 right, and centred content of 170, the start is 10 +
  // (300 - 200) * 0.5 = 60. Content that is too large makes the difference negative, so centred
  // content spills over both ends.
  return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  if (size < 0) size = child->SizeDelta()[axis];
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::LEFT : RectTransform::Edge::TOP, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!control) {
    // An uncontrolled child keeps its size, so its minimum and preferred sizes are the same and it
    // cannot be squeezed.
    min = preferred = child->SizeDelta()[axis];
    flexible = 0;
  } else {
    min = LayoutRebuilder::GetMinSize(child, axis);
    preferred = LayoutRebuilder::GetPreferredSize(child, axis);
    flexible = LayoutRebuilder::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives even an uncontrolled child a share of the surplus; its slot grows while
  // the child itself does not.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : Children()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the group the largest child decides; along it sizes add up. For children of 50 and
      // 70 with spacing 10 and padding 20, that is 90 across and 150 along.
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !Children().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // The interpolation in SetChildrenAlongAxis needs a preferred total that is not below the
  // minimum.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* rt = Rect();
  if (!rt) return;
  const float size = rt->GetRect().Size()[axis];
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  if (alongOtherAxis) {
    const float inner = size - padding;
    for (RectTransform* child : Children()) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, control, expand, min, preferred, flexible);
      // A flexible child may fill the whole inner space, others stop at their preferred size, and
      // neither goes below its minimum.
      const float required = ClampOrdered(inner, min, flexible > 0 ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding_.left : padding_.top;
  float flexibleMultiplier = 0;
  const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
  const float totalMin = axis == 0 ? MinWidth() : MinHeight();
  const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) {
      // Nobody takes the surplus, so the whole run of children is moved by the alignment. Padding
      // is subtracted because GetStartOffset adds it again.
      pos = GetStartOffset(axis, totalPreferred - padding);
    } else {
      flexibleMultiplier = surplus / totalFlexible;
    }
  }
  float minMaxLerp = 0;
  // Between the two totals, all children shrink by the same fraction: minimum 100, preferred 200
  // and size 150 give 0.5, halfway for each. The check avoids dividing by zero when the totals are
  // equal.
  if (totalMin != totalPreferred) minMaxLerp = Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (RectTransform* child : Children()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, control, expand, min, preferred, flexible);
    // Flexible space comes on top of the preferred size: a surplus of 60 over a flexible total of
    // 3 adds 20 per unit.
    const float childSize = LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      // Aligns the child inside its slot: a child of 80 in a slot of 120 is moved by 20 when
      // centred.
      const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace platform
