#pragma once
// The currency bar at the top of the career screens: the three amounts, the badges with the
// unread inbox messages, the achievements waiting to be claimed and the rewarded-advertisement
// steps still open, the amount the next step pays, and the shop shortcut. The screen manager
// opens and closes it per screen; while open it checks once a second whether the twelve-hour
// advertisement period has ended, and starts a new one when it has.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace platform {
class KeyValueStore;
}

namespace tuvex {

class HUDController : public platform::Component {
 public:
  // The name of the repeated once-a-second call.
  static constexpr const char* UPDATE_TIME = "UpdateTime";
  static constexpr int STEPS = 8;
  static constexpr int64_t PERIOD_SECONDS = 43200;
  // The cash each advertisement step of a period pays, and the smaller ladder used before the
  // collection has loaded.
  static constexpr std::array<int, STEPS> TIERS{2500, 1250, 1250, 1250, 1250, 1250, 1250, 3750};
  static constexpr std::array<int, STEPS> FIRST_TIERS{1000, 500, 500, 500, 500, 500, 500, 1500};
  static constexpr const char* NO_REWARDS = "<color=white>Rewards</color>";

  HUDController() = default;
  HUDController(const HUDController&) = default;

  // The game's one currency bar while it lives (the game root's HUDController).
  static HUDController* Instance();

  // The steps of the period still open: the zero entries of "RewardsViewed". A stored list of
  // any other length than eight is damaged; it is deleted (all steps open) and logged.
  static int OpenSteps(platform::KeyValueStore& store);
  // The amount caption for r open steps: the ladder's step 9 - r, or the plain caption at 0.
  static std::string RewardsCaption(int open, bool collectionLoaded);
  // The end of the advertisement period that holds server time s (seconds since 1970 UTC): the
  // next noon or midnight UTC after it.
  static int64_t NextBoundary(int64_t serverTime);
  // The server's clock in seconds since 1970 UTC (the catalogue loader's one clock).
  static int64_t ServerTime();

  // The bar itself: open exactly while it is active.
  platform::Ref<platform::GameObject> hud;
  platform::Ref<platform::UILabel> cash;
  platform::Ref<platform::UILabel> token;
  platform::Ref<platform::UILabel> gimmick;
  platform::Ref<platform::GameObject> particles;
  platform::Ref<platform::UILabel> unreadInbox, unreadAchievements, unreadRewards;
  platform::Ref<platform::UILabel> currentRewards;
  platform::Ref<platform::GameObject> fullInbox, fullAchievements, fullRewards;
  platform::Ref<platform::GameObject> shimmerRewards;
  std::vector<platform::Ref<platform::UIButton>> buttons;
  platform::Ref<platform::UIButton> shopShortcut;
  platform::Ref<platform::GameObject> shopPlus, otherPlus;
  // The number of unread inbox messages (the inbox check keeps it; none before it ran).
  int unreadCount = 0;

  // Outside the tutorial: shows the bar, redraws it and starts the once-a-second check, the
  // first at once. Opening an open bar starts no second check.
  void Open();
  // Hides the bar and stops the check.
  void Close();
  bool IsOpen() const;
  // Every button of the bar off (and the sparkles shrunk away), or on again.
  void Disable();
  void Enable();
  // Redraws badges, amount and shortcut while the bar is open.
  void HUDUpdate();
  // The once-a-second check while the bar is open.
  void UpdateTime();
  // Starts a new advertisement period when the one holding serverTime has ended.
  void UpdateTimer(int64_t serverTime);
  int64_t RemainingTime() const { return remainingTime_; }
  void SetRemainingTime(int64_t value) { remainingTime_ = value; }
  // Writes the player's three amounts (cash as the bar shows it while it counts) into the bar.
  void ShowAmounts();

  std::string TypeName() const override { return "HUDController"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int64_t remainingTime_ = 0;
  platform::EventToken hudChanged_ = 0;
};

}  // namespace tuvex
