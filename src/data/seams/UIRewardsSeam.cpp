/*
 * Defines the ladder's two hooks, kept apart because redraw refreshes a panel already shown and
 * show brings it up.
 */
#include "data/seams/UIRewardsSeam.h"

namespace tuvex {

Seam<void()> UIRewardsSeam::show{"UIRewards.Show", "called before the rewards ladder registered it: nothing shown"};
Seam<void()> UIRewardsSeam::redraw{"UIRewards.OnEnable",
                                   "called before the rewards ladder registered it: nothing redrawn"};

}  // namespace tuvex
