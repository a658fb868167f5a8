/*
 * Runs every layout pass through the inherited along-axis helpers, with axis 0 for widths and 1
 * for heights and the same true flag for a column.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace platform
