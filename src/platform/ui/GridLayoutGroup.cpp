/*
 * Sizes and places children in uniform cells, in two passes that depend on each other. The
 * horizontal pass gathers the children and reports a width, then gives each child its cell size.
 * The vertical pass reads the width the rect ended up with to count rows, and only then are the
 * cells positioned on both axes. Running the height step before the width is set would count
 * columns from an old width.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(Children().size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint_ == Constraint::FIXED_COLUMN_COUNT) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FIXED_ROW_COUNT) {
    // Rounds up in integers: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. constraintCount_
    // is kept at 1 or more by its setter, so the division is valid.
    minColumns = preferredColumns = (n + constraintCount_ - 1) / constraintCount_;
  } else {
    minColumns = 1;
    // With no fixed count the preferred shape is roughly square, so 7 children ask for ceil(2.65)
    // = 3 columns, while one column is the least accepted.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  // Each column is counted with a spacing after it, and the last one is taken off again. Three
  // 100-wide cells with spacing 10 and no padding give 110 * 3 - 10 = 320. The flexible value of
  // -1 means no opinion.
  SetLayoutInputForAxis(padding_.Horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        padding_.Horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(Children().size());
  int minRows = 0;
  if (constraint_ == Constraint::FIXED_COLUMN_COUNT) {
    minRows = (n + constraintCount_ - 1) / constraintCount_;
  } else if (constraint_ == Constraint::FIXED_ROW_COUNT) {
    minRows = constraintCount_;
  } else {
    const RectTransform* rt = Rect();
    const float width = rt ? rt->GetRect().width : 0;
    // Adding one spacing makes up for the last column having none after it: a width of 320 gives
    // (320 + 10) / 110 = 3 columns. The 0.001 keeps float rounding from losing a column that fits
    // exactly.
    const int columns = std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                                (cellSize_.x + spacing_.x))));
    minRows = (n + columns - 1) / columns;
  }
  const float minSpace = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = Children();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Widths first: every cell gets the cell size; placement waits for the vertical pass.
    for (RectTransform* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      // Height is set along with width, before the rebuilder descends, so a child that is itself a
      // group lays out its contents in the final cell.
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const RectTransform* rt = Rect();
  if (!rt || n == 0) return;
  const Vector2 size = rt->GetRect().Size();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FIXED_COLUMN_COUNT) {
    cellsX = constraintCount_;
    if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FIXED_ROW_COUNT) {
    cellsY = constraintCount_;
    if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = cellSize_.x + spacing_.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.x - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.y - padding_.Vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  const int perRow = cellsX;
  const int actualX = std::clamp(cellsX, 1, n);
  // Alignment uses only the rows that can be occupied. With a fixed count of 3 rows and 4 children
  // there are 2 columns, so actualY drops from 3 to 2.
  const int actualY = std::clamp(cellsY, 1, (n + perRow - 1) / perRow);
  const Vector2 required = {actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                            actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  const Vector2 start = {GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    const int x = i % perRow, y = i / perRow;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace platform
