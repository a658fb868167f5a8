/*
 * Keeps one rewarded ad at hand and runs it from load to payment. Start initializes the service
 * and asks for the first ad; each answer is checked against the number of the latest load before
 * its ad is held. Showing an ad stores the requester's callback and pauses the music, and the
 * closed or failed event clears that callback, loads the next ad and resumes the music. Callbacks
 * reach the controller through a Ref, so one that arrives after its destruction does not touch it.
 */
#include "shell/AdController.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/system/Settings.h"
#include "platform/widgets/RewardedAd.h"
#include "shell/SoundController.h"

namespace tuvex {
namespace {

platform::Ref<AdController>& Registered() {
  static platform::Ref<AdController> instance;
  return instance;
}

}  // namespace

AdController* AdController::Instance() { return Registered().Get(); }

std::string AdController::RewardedUnit() { return platform::Settings::GetString(UNIT_SETTING, DEFAULT_UNIT); }

void AdController::Awake() {
  if (!Registered().Get()) Registered() = this;
}

void AdController::OnDestroy() {
  // Only the registered controller empties the slot; the end of a duplicate leaves the first one
  // in place.
  if (Registered().Get() == this) Registered() = nullptr;
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd.reset();
}

void AdController::Start() {
  platform::Ref<AdController> self(this);
  platform::Ads::Initialize([self](const platform::Ads::AdapterStatus& adapters) {
    for (const auto& [name, ready] : adapters)
      platform::Log("Adapter: " + name + (ready ? " is initialized." : " not ready."));
    if (AdController* ads = self.Get()) ads->LoadRewardedAd();
  });
}

bool AdController::IsAdReady() const { return rewardedAd && rewardedAd->CanShow(); }

void AdController::AskForAd() {
  // An ad on show is not ready either, yet it must stay held until it closes and pays.
  if (isLoading || IsAdReady() || (rewardedAd && rewardedAd->IsShowing())) return;
  LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  isLoading = true;
  // If load 3 is still running when load 4 starts, the answer to 3 no longer matches: its ad is
  // destroyed, and isLoading stays true because 4 is still awaited.
  const int serial = ++loadSerial_;
  platform::Ref<AdController> self(this);
  platform::Ads::LoadRewarded(RewardedUnit(), [self, serial](std::shared_ptr<platform::RewardedAd> ad,
                                                             std::optional<platform::AdError> error) {
    AdController* ads = self.Get();
    if (!ads || serial != ads->loadSerial_) {
      if (ad) ad->Destroy();
      return;
    }
    // Cleared on failure too. There is no retry here, but the next AskForAd can then start a load.
    ads->isLoading = false;
    if (error || !ad) {
      platform::LogError("Rewarded ad failed to load an ad with error : " + (error ? error->message : "no ad"));
      return;
    }
    platform::Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
    // The ad is held and its handlers are attached before AdLoaded is raised, so a listener can
    // show it at once.
    ads->rewardedAd = ad;
    ads->RegisterReloadHandler(ad);
    ads->AdLoaded.Invoke();
  });
}

void AdController::RegisterReloadHandler(const std::shared_ptr<platform::RewardedAd>& ad) {
  platform::Ref<AdController> self(this);
  ad->Closed.Add([self] {
    if (AdController* ads = self.Get()) ads->OnClosed();
  });
  ad->FailedToOpen.Add([self](const platform::AdError& error) {
    if (AdController* ads = self.Get()) ads->OnFailedToOpen(error);
  });
}

void AdController::ShowRewardedAd(std::function<void()> onReward, PayOn payOn) {
  if (!IsAdReady()) {
    platform::Log("AdController: no rewarded ad ready; a load is asked for and nothing is shown");
    AskForAd();
    return;
  }
  onReward_ = std::move(onReward);
  payOn_ = payOn;
  // Reset for each showing, so that a reward earned with the previous ad cannot pay for this one.
  earned_ = false;
  PauseMusic(true);
  platform::Ref<AdController> self(this);
  rewardedAd->Show([self] {
    if (AdController* ads = self.Get()) ads->earned_ = true;
  });
}

void AdController::OnClosed() {
  platform::Log("Rewarded Ad full screen content closed.");
  // The reward goes to the feature that asked, whatever screen is current now: an ad of the
  // ladder closed on the results must not run a stale reroll.
  std::function<void()> reward = std::exchange(onReward_, nullptr);
  const bool pays = payOn_ == PayOn::CLOSED || earned_;
  // The closing ad is kept alive by the service while it reports; it can be dropped here.
  LoadRewardedAd();
  if (reward && pays) {
    reward();
  } else if (reward) {
    platform::Log("AdController: the ad closed before its reward was earned; this requester is not paid");
  }
  PauseMusic(false);
}

void AdController::OnFailedToOpen(const platform::AdError& error) {
  platform::LogError("Rewarded ad failed to open full screen content with error : " + error.message);
  // The requester is dropped unpaid, whatever its PayOn, because the ad never opened.
  onReward_ = nullptr;
  LoadRewardedAd();
  PauseMusic(false);
}

void AdController::PauseMusic(bool pause) {
  SoundController* sound = SoundController::Instance();
  if (!sound) return;
  if (pause) {
    sound->PauseMusic();
  } else {
    sound->ResumeMusic();
  }
}

}  // namespace tuvex
