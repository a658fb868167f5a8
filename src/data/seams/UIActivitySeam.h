#pragma once
// What the player state asks of the news page (UIActivity), which sits above it. The page
// registers each answer when it starts; until then each call is logged once and skipped, as the
// page gathers its news afresh whenever it opens.
#include "data/seams/Seam.h"

namespace tuvex {

class UIActivitySeam {
 public:
  // UIActivity::isFedGenerated = false: the rival news must be generated afresh.
  static void ClearFedGenerated();
  // UIActivity::Start on the News screen: the news page resets the rivals' generated data and
  // gathers it again.
  static void Start();

  static Seam<void()> clearFedGenerated;
  static Seam<void()> start;
};

}  // namespace tuvex
