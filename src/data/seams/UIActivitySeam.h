#pragma once
// What the player state asks of the news page (UIActivity), which sits above it. The page
// registers each answer when it starts; until then each call is logged once and skipped, as the
// page gathers its news afresh whenever it opens.
#include <cstdint>
#include <string>

#include "data/seams/Seam.h"

namespace tuvex {

class UIActivitySeam {
 public:
  // UIActivity::currentFed: the federation the news page shows, 0 the player's own, 1 to 3 a
  // rival (0 before the page registered it).
  static Seam<int32_t()> currentFed;
  // UIActivity::names / fenames: the generic male (or female) name at (rival - 1, index); ""
  // outside the tables or before the page registered them.
  static Seam<std::string(bool, int32_t, int32_t)> genericName;
  // UIActivity::isFedGenerated = false: the rival news must be generated afresh.
  static Seam<void()> clearFedGenerated;
  // UIActivity::Start on the News screen: the news page resets the rivals' generated data and
  // gathers it again.
  static Seam<void()> start;
};

}  // namespace tuvex
