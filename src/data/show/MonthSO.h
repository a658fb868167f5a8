#pragma once
// The templates of one show type: one show template per week number, 0 to 2 the weekly shows and
// 3 the pay-per-view.
#include <vector>

#include "data/show/ShowSO.h"

namespace tuvex {

struct MonthSO {
  std::vector<ShowSO> shows;
};

}  // namespace tuvex
