#pragma once
// What the currency bar asks of the rewarded-advertisement ladder (UIRewards), a panel of the
// bar built by the shops above the shell. The ladder registers its answers when it starts; until
// then each call is logged once and nothing is shown.
#include "data/seams/Seam.h"

namespace tuvex {

class UIRewardsSeam {
 public:
  // Shows the ladder panel (the bar's rewards button).
  static Seam<void()> show;
  // UIRewards' show handler, run when a new advertisement period starts: the panel redraws
  // itself while it is shown.
  static Seam<void()> redraw;
};

}  // namespace tuvex
