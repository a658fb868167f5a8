#pragma once
// What the player state asks of the news page (UIActivity), which sits above it: to deal the
// rival world again. The page registers the answer when it starts; until then the call is logged
// once and skipped, as the page deals the world afresh when it is made.
#include "data/seams/Seam.h"

namespace tuvex {

class UIActivitySeam {
 public:
  // UIActivity::Start on the News screen: the news page resets the rivals' generated data and
  // gathers it again.
  static Seam<void()> start;
};

}  // namespace tuvex
