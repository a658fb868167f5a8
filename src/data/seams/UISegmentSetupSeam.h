#pragma once
// What the player state asks of the segment setup screen (UISegmentSetup), which sits above it.
// The screen registers its answer when it starts; until then the call is logged once and
// skipped, as there are no booking card lists to rebuild while it is shut.
#include "data/seams/Seam.h"

namespace tuvex {

class UISegmentSetupSeam {
 public:
  // UISegmentSetup::isDataChanged = true: the booking card lists must be rebuilt.
  static void SetDataChanged();

  static Seam<void()> setDataChanged;
};

}  // namespace tuvex
