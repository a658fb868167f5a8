#pragma once
// What the player state asks of the merch table (UIMerchTable), which sits above it. The table
// registers its answer when it starts; until then the call is logged once and skipped, as no
// merchandise is on a table that does not exist.
#include <cstdint>

#include "data/seams/Seam.h"

namespace tuvex {

class UIMerchTableSeam {
 public:
  // UIMerchTable::ClearID: drops a leaving character's merchandise from the merch table.
  static void ClearID(int32_t characterNumber);

  static Seam<void(int32_t)> clearID;
};

}  // namespace tuvex
