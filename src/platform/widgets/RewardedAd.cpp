/*
 * Takes a rewarded ad through its one showing: Show spends it and creates the overlay, which
 * reports back through OverlayEarned, OverlayClosed and OverlayGone. Closed and FailedToOpen go
 * out through Services with only a weak pointer, so an ad dropped in the meantime fires nothing.
 * The ad must be owned by a shared_ptr, because Show passes shared_from_this to the overlay.
 */
#include "platform/widgets/RewardedAd.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "platform/widgets/RewardedAdOverlay.h"

namespace platform {

RewardedAd::RewardedAd(std::string unit, int serial) : unit_(std::move(unit)), serial_(serial) {}

RewardedAd::~RewardedAd() {
  // An overlay left behind by a dropped ad still closes itself; it only loses its owner.
  overlay_ = nullptr;
}

bool RewardedAd::CanShow() const { return !shown_ && !destroyed_; }

bool RewardedAd::IsShowing() const { return static_cast<bool>(overlay_); }

void RewardedAd::Show(std::function<void()> onEarned) {
  if (destroyed_) {
    FailLater({Ads::ERROR_OPEN_FAILED, "the ad was destroyed"});
    return;
  }
  if (shown_) {
    FailLater({Ads::ERROR_ALREADY_USED, "the ad was already shown"});
    return;
  }
  // Set before the checks below, so a showing that fails on the setting or for lack of an engine
  // still spends the ad, and the next Show reports ERROR_ALREADY_USED.
  shown_ = true;
  if (Settings::GetBool("ads.fail_open", false)) {
    FailLater({Ads::ERROR_OPEN_FAILED, "could not open (ads.fail_open is set)"});
    return;
  }
  if (!Engine::TryCurrent()) {
    FailLater({Ads::ERROR_OPEN_FAILED, "no engine to show the ad on"});
    return;
  }
  onEarned_ = std::move(onEarned);
  RewardedAdOverlay* overlay = RewardedAdOverlay::Create(shared_from_this(), COUNTDOWN_SECONDS);
  overlay_ = overlay ? overlay->GetGameObject() : nullptr;
  Log("ads: showing rewarded ad {}", serial_);
}

std::string RewardedAd::ResponseInfo() const {
  return "adapter=DesktopStandIn unit=" + unit_ + " response=" + std::to_string(serial_);
}

void RewardedAd::Destroy() {
  // Also silences a Closed that is already posted, since that closure tests the flag when it runs.
  destroyed_ = true;
  onEarned_ = nullptr;
  if (GameObject* overlay = overlay_.Get()) platform::Destroy(overlay);
  overlay_ = nullptr;
}

void RewardedAd::OverlayEarned() {
  Log("ads: reward earned on ad {}", serial_);
  // Moved out first, so the reward runs at most once and the callback may call Destroy without
  // clearing the function being run.
  auto earned = std::move(onEarned_);
  onEarned_ = nullptr;
  if (earned) ErrorBoundary::Run("ad reward callback", nullptr, earned);
}

void RewardedAd::OverlayClosed() {
  overlay_ = nullptr;
  if (destroyed_) return;
  // The close tap is the asking call here: the game hears of it in the frame's async pass.
  std::weak_ptr<RewardedAd> self = weak_from_this();
  Services::Post([self] {
    if (auto ad = self.lock(); ad && !ad->destroyed_) ad->Closed.Invoke();
  });
}

void RewardedAd::OverlayGone() { overlay_ = nullptr; }

void RewardedAd::FailLater(AdError error) {
  LogWarning("ads: rewarded ad {} failed to open: {}", serial_, error.message);
  std::weak_ptr<RewardedAd> self = weak_from_this();
  Services::Post([self, error = std::move(error)] {
    // Unlike Closed, this does not test destroyed_, because Show on a destroyed ad has to report
    // its failure here.
    if (auto ad = self.lock()) ad->FailedToOpen.Invoke(error);
  });
}

}  // namespace platform
