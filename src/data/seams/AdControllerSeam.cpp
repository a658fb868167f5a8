#include "data/seams/AdControllerSeam.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/widgets/Ads.h"
#include "platform/widgets/RewardedAd.h"

namespace tuvex {
namespace {

// The one stand-in ad on show; held until it closes, replaced by the next.
std::shared_ptr<platform::RewardedAd>& Held() {
  static std::shared_ptr<platform::RewardedAd> held;
  return held;
}

void ShowStandIn(std::function<void()> onEarned) {
  platform::Ads::LoadRewarded(AdControllerSeam::REWARDED_UNIT, [onEarned = std::move(onEarned)](
                                                                   std::shared_ptr<platform::RewardedAd> ad,
                                                                   std::optional<platform::AdError> error) mutable {
    if (error || !ad) {
      platform::Log("AdControllerSeam: no rewarded ad ({}); no reward", error ? error->message : "none loaded");
      return;
    }
    Held() = ad;
    std::weak_ptr<platform::RewardedAd> weak = ad;
    ad->Closed.Add([weak] {
      if (Held() == weak.lock()) Held().reset();
    });
    ad->FailedToOpen.Add([](const platform::AdError& failure) {
      platform::Log("AdControllerSeam: the rewarded ad did not open ({}); no reward", failure.message);
    });
    ad->Show(std::move(onEarned));
  });
}

}  // namespace

Seam<void(std::function<void()>)> AdControllerSeam::showRewardedAd{
    "AdController.ShowRewardedAd", "asked before the ad controller registered it: the platform's stand-in ad is shown"};

void AdControllerSeam::ShowRewardedAd(std::function<void()> onEarned) {
  if (showRewardedAd.IsRegistered()) return showRewardedAd.Call(std::move(onEarned));
  showRewardedAd.Call(nullptr);  // logs the missing answer once
  ShowStandIn(std::move(onEarned));
}

}  // namespace tuvex
