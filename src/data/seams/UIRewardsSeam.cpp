#include "data/seams/UIRewardsSeam.h"

namespace tuvex {

Seam<void()> UIRewardsSeam::show{"UIRewards.Show", "called before the rewards ladder registered it: nothing shown"};
Seam<void()> UIRewardsSeam::redraw{"UIRewards.OnEnable",
                                   "called before the rewards ladder registered it: nothing redrawn"};

void UIRewardsSeam::Show() { show.Call(); }

void UIRewardsSeam::Redraw() { redraw.Call(); }

}  // namespace tuvex
