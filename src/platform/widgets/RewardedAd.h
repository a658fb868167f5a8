#pragma once
// One loaded rewarded ad. It can be shown once: the desktop stand-in puts a full-screen overlay
// over everything that swallows taps, counts 5 seconds down, grants the reward, then offers a
// close button; closing removes the overlay and fires Closed. A failed opening fires
// FailedToOpen instead. The game holds the ad by shared pointer and destroys it when done.
#include <functional>
#include <memory>
#include <string>
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Ads.h"

namespace platform {

class GameObject;

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  static constexpr double COUNTDOWN_SECONDS = 5;

  RewardedAd(std::string unit, int serial);
  ~RewardedAd();
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  // Loaded, not yet shown and not destroyed.
  bool CanShow() const;
  // Opens the ad; onEarned runs once the countdown is over. Refused (FailedToOpen, a later
  // frame) when the ad cannot be shown.
  void Show(std::function<void()> onEarned);
  bool IsShowing() const;
  // Network and adapter that served the ad, for support logs.
  std::string ResponseInfo() const;
  const std::string& Unit() const { return unit_; }
  // Takes the overlay down without Closed and makes the ad unusable.
  void Destroy();

  Event<> Closed;
  Event<const AdError&> FailedToOpen;

  // Called by the overlay.
  void OverlayEarned();
  void OverlayClosed();
  void OverlayGone();

 private:
  void FailLater(AdError error);

  std::string unit_;
  int serial_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void()> onEarned_;
  Ref<GameObject> overlay_;
};

}  // namespace platform
