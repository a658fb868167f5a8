#include "data/seams/AdControllerSeam.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/widgets/Ads.h"
#include "platform/widgets/RewardedAd.h"

namespace tuvex {
namespace {

std::shared_ptr<platform::RewardedAd>& Held() {
  static std::shared_ptr<platform::RewardedAd> held;
  return held;
}

void ShowStandIn(std::function<void()> onEarned) {
  platform::Ads::LoadRewarded(AdControllerSeam::REWARDED_UNIT, [onEarned = std::move(onEarned)](
                                                                   std::shared_ptr<platform::RewardedAd> ad,
                                                                   std::optional<platform::AdError> error) {
    if (error || !ad) {
      platform::Log("AdControllerSeam: no rewarded ad ({}); no reward", error ? error->message : "none loaded");
      return;
    }
    Held() = ad;
    // The reward is granted once it is earned and handed over when the ad closes, so that what it
    // grants starts on the screen the ad leaves; an ad closed before its reward grants nothing.
    auto earned = std::make_shared<bool>(false);
    std::weak_ptr<platform::RewardedAd> weak = ad;
    ad->Closed.Add([weak, earned, onEarned] {
      if (Held() == weak.lock()) Held().reset();
      if (!*earned) return platform::Log("AdControllerSeam: the rewarded ad closed before its reward; no reward");
      if (onEarned) onEarned();
    });
    ad->FailedToOpen.Add([](const platform::AdError& failure) {
      platform::Log("AdControllerSeam: the rewarded ad did not open ({}); no reward", failure.message);
    });
    ad->Show([earned] { *earned = true; });
  });
}

}  // namespace

Seam<void(std::function<void()>)> AdControllerSeam::showRewardedAd{
    "AdController.ShowRewardedAd", "asked before the ad controller registered it: the platform's stand-in ad is shown"};

std::shared_ptr<platform::RewardedAd> AdControllerSeam::StandInAd() { return Held(); }

void AdControllerSeam::ShowRewardedAd(std::function<void()> onEarned) {
  if (showRewardedAd.IsRegistered()) return showRewardedAd.Call(std::move(onEarned));
  showRewardedAd.Call(nullptr);  // logs the missing answer once
  ShowStandIn(std::move(onEarned));
}

}  // namespace tuvex
