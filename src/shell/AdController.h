#pragma once
// The one owner of the rewarded-video ad service for the whole app: it starts the service with
// the game root, always tries to hold one loaded ad, shows it when a feature asks and, when the
// player closes it, pays the reward to the feature that asked (the ladder of the currency bar,
// the segment reroll of the results). Music is paused while an ad is on screen.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Ads.h"

namespace platform {
class RewardedAd;
}

namespace tuvex {

class AdController : public platform::Component {
 public:
  // The ad units of the operator's advertising account are settings; the stand-in serves any.
  static constexpr const char* UNIT_SETTING = "ads.rewarded_unit";
  static constexpr const char* DEFAULT_UNIT = "rewarded-main";

  // When the requester's reward is paid. The ladder pays on closing, even for an ad closed
  // before the service reported the reward; the reroll has always waited for the earned report.
  enum class PayOn { CLOSED, EARNED_AND_CLOSED };

  AdController() = default;
  AdController(const AdController&) = default;

  // The first controller made (later ones leave it in place); null while none lives.
  static AdController* Instance();
  // The unit asked for: the setting, else the stand-in's default.
  static std::string RewardedUnit();

  // The ad held for the next showing, or null.
  std::shared_ptr<platform::RewardedAd> rewardedAd;
  bool isLoading = false;
  // Raised when a new ad is held, so that a shown ladder can offer it at once.
  platform::Event<> AdLoaded;

  // Loads unless a load is running, the held ad can already be shown or is on show.
  void AskForAd();
  // Drops the held ad and loads a fresh one.
  void LoadRewardedAd();
  // Shows the held ad and pays onReward to this requester when it closes; with no ad ready it
  // asks for one and shows nothing (onReward is dropped).
  void ShowRewardedAd(std::function<void()> onReward, PayOn payOn = PayOn::CLOSED);
  bool IsAdReady() const;
  void RegisterReloadHandler(const std::shared_ptr<platform::RewardedAd>& ad);

  std::string TypeName() const override { return "AdController"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClosed();
  void OnFailedToOpen(const platform::AdError& error);
  static void PauseMusic(bool pause);

  // The requester of the ad on show, and whether the service reported its reward.
  std::function<void()> onReward_;
  PayOn payOn_ = PayOn::CLOSED;
  bool earned_ = false;
  // Bumped by each load so that an answer to an abandoned one is dropped.
  int loadSerial_ = 0;
};

}  // namespace tuvex
