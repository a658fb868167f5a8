#pragma once
// The common part of the layout groups: padding, child alignment, the list of children that
// take part (active, with a rect transform, not ignoring layout), and the sizes the group itself
// reports to the layout above it.
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

enum class TextAnchor {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }

  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  void CalculateLayoutInputHorizontal() override;

 protected:
  RectTransform* Rect() const;
  const std::vector<RectTransform*>& Children() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of this size (padding excluded) starts along axis, by the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // Places child at pos from the top-left inner corner along axis, with size (or its own size
  // when size < 0).
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UPPER_LEFT;

 private:
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

// A row or a column: children one after another along the main axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool ChildControlWidth() const { return controlWidth_; }
  bool ChildControlHeight() const { return controlHeight_; }
  void SetChildControlWidth(bool on) { controlWidth_ = on; }
  void SetChildControlHeight(bool on) { controlHeight_ = on; }
  bool ChildForceExpandWidth() const { return expandWidth_; }
  bool ChildForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandWidth(bool on) { expandWidth_ = on; }
  void SetChildForceExpandHeight(bool on) { expandHeight_ = on; }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float spacing_ = 0;
  bool controlWidth_ = true;
  bool controlHeight_ = true;
  bool expandWidth_ = true;
  bool expandHeight_ = true;

 private:
  void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& preferred,
                     float& flexible) const;
};

}  // namespace platform
