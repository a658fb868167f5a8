#pragma once
// The desktop stand-in's full-screen ad: a top-most canvas that dims the screen and takes every
// tap, a panel reading "Ad" with a countdown, then a close button. It runs on unscaled time so a
// paused game still gets through the ad.
#include <memory>
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class RewardedAd;
class UILabel;
class UIButton;

class RewardedAdOverlay : public Component {
 public:
  static constexpr int SORT_ORDER = 30000;

  RewardedAdOverlay() = default;
  RewardedAdOverlay(const RewardedAdOverlay&) = default;

  // Builds the overlay as a new root object for ad; the overlay owns nothing of the ad.
  static RewardedAdOverlay* Create(const std::shared_ptr<RewardedAd>& ad, double seconds);

  double Remaining() const { return remaining_; }
  bool Earned() const { return earned_; }
  std::string TypeName() const override { return "RewardedAdOverlay"; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateCountdown();
  void Close();

  std::weak_ptr<RewardedAd> ad_;
  Ref<UILabel> countdown_;
  Ref<UIButton> close_;
  double remaining_ = 0;
  bool earned_ = false;
  bool closed_ = false;
};

}  // namespace platform
