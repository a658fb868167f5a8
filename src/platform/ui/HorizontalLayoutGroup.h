#pragma once
// Lays its children out in a row, left to right.
#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace platform
