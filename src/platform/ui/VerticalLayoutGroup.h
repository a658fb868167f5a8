#pragma once
// Lays its children out in a column, top to bottom.
#include "platform/ui/LayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace platform
