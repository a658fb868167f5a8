#pragma once
// Lays its children out in cells of one size, filling rows from the top-left; the column or
// row count can be fixed, else as many columns fit as the width allows.
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) { constraint_ = c; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  std::string TypeName() const override { return "GridLayoutGroup"; }

 private:
  void SetCellsAlongAxis(int axis);

  Vector2 cellSize_ = {100, 100};
  Vector2 spacing_;
  Constraint constraint_ = Constraint::FLEXIBLE;
  int constraintCount_ = 2;
};

}  // namespace platform
