#pragma once
// What the segment reroll asks of the rewarded-ad controller (AdController), which the shops
// build above it: show a rewarded ad and run the reward once it is earned. Until the controller
// registers its answer the call is logged once and goes straight to the platform's rewarded-ad
// stand-in: an ad is loaded and shown at once; the reward is granted on its earned answer and
// runs when the ad closes.
#include <functional>
#include <memory>

#include "data/seams/Seam.h"

namespace platform {
class RewardedAd;
}

namespace tuvex {

class AdControllerSeam {
 public:
  // The ad unit the stand-in loads while no controller answers.
  static constexpr const char* REWARDED_UNIT = "rewarded-main";

  // AdController::ShowRewardedAd: shows an ad; onEarned runs when (and only if) its reward is earned.
  static void ShowRewardedAd(std::function<void()> onEarned);

  // The stand-in ad on show while no controller answers (held until it closes), or null.
  static std::shared_ptr<platform::RewardedAd> StandInAd();

  static Seam<void(std::function<void()>)> showRewardedAd;
};

}  // namespace tuvex
