#pragma once
// What the segment reroll asks of the rewarded-ad controller (AdController), which the shops
// build above it: show a rewarded ad and run the reward once it is earned. Until the controller
// registers its answer the call is logged once and goes straight to the platform's rewarded-ad
// stand-in: an ad is loaded and shown at once, and the reward runs on its earned answer.
#include <functional>

#include "data/seams/Seam.h"

namespace tuvex {

class AdControllerSeam {
 public:
  // The ad unit the stand-in loads while no controller answers.
  static constexpr const char* REWARDED_UNIT = "rewarded-main";

  // AdController::ShowRewardedAd: shows an ad; onEarned runs when (and only if) its reward is earned.
  static void ShowRewardedAd(std::function<void()> onEarned);

  static Seam<void(std::function<void()>)> showRewardedAd;
};

}  // namespace tuvex
