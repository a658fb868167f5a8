// The currency bar: the reward ladder, the badges, the shop shortcut and the twelve-hour
// advertisement period on UTC boundaries.
#include "shell/HUDController.h"

#include <gtest/gtest.h>

#include "data/cards/Achievement.h"
#include "data/seams/UIRewardsSeam.h"
#include "platform/system/KeyValueStore.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

// Seconds since 1970 UTC of a day's time (2026-12-30 is day 20817).
constexpr int64_t DAY = 20817LL * 86400;
// Hours may run past 24 to reach later days: At(24) is the next midnight and At(36) the noon after
// that.
constexpr int64_t At(int hours, int minutes = 0, int seconds = 0) {
  return DAY + hours * 3600 + minutes * 60 + seconds;
}

// Boundaries lie 43200 seconds apart and the result is strictly later than the time given: At(11,
// 59, 59) gives At(12), but At(12) itself gives At(24). A period that starts on a boundary
// therefore lasts its full twelve hours.
TEST(HUDControllerRules, NextBoundaryIsTheNextNoonOrMidnightUtc) {
  struct Case {
    int64_t server;
    int64_t boundary;
  };
  const Case cases[] = {
      {At(10, 30, 20), At(12)},                        // the same day's noon
      {At(15), At(24)},                                // past noon: the next midnight
      {At(14), At(24)},         {At(23, 30), At(36)},  // late evening: the next day's noon
      {At(12), At(24)},                                // exactly on a boundary: the next one
      {At(0), At(12)},          {At(11, 59, 59), At(12)},
  };
  for (const Case& c : cases) {
    // The trace prints seconds into the day, so a failing 10:30:20 case shows as 37820 and not as
    // a ten-digit time.
    SCOPED_TRACE(c.server - DAY);
    EXPECT_EQ(HUDController::NextBoundary(c.server), c.boundary);
  }
}

// The first argument is the number of steps still open, as OpenSteps() returns it, so 8 stands for
// the first step and 1 for the last. The second tells whether the player has cards: without them
// the first step shows 1000 instead of 2500 and the last 1500 instead of 3750. Amounts do not
// simply rise along the ladder, as 2500 is followed by 1250.
TEST(HUDControllerRules, RewardLadderCaptions) {
  EXPECT_EQ(HUDController::RewardsCaption(8, true), "<size=20>+$ 2500</size>");
  EXPECT_EQ(HUDController::RewardsCaption(1, true), "<size=20>+$ 3750</size>");
  EXPECT_EQ(HUDController::RewardsCaption(7, true), "<size=20>+$ 1250</size>");
  EXPECT_EQ(HUDController::RewardsCaption(8, false), "<size=20>+$ 1000</size>");
  EXPECT_EQ(HUDController::RewardsCaption(1, false), "<size=20>+$ 1500</size>");
  // With no step open there is no amount to name, so the caption falls back to a plain label.
  EXPECT_EQ(HUDController::RewardsCaption(0, true), "<color=white>Rewards</color>");
}

// The list holds one byte per step, and a step is open while its byte is zero: two ones among
// eight leave 6 open.
TEST(HUDControllerRules, OpenStepsAndADamagedList) {
  auto store = platform::KeyValueStore::OpenInMemory();
  EXPECT_EQ(HUDController::OpenSteps(*store), 8) << "nothing stored: every step open";
  store->SetBytes("RewardsViewed", {1, 1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(HUDController::OpenSteps(*store), 6);
  store->SetBytes("RewardsViewed", {1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(HUDController::OpenSteps(*store), 0);
  // Three bytes cannot describe eight steps, so they are not counted as three used ones: the key
  // is removed and the whole ladder is open.
  store->SetBytes("RewardsViewed", {1, 1, 1});
  EXPECT_EQ(HUDController::OpenSteps(*store), 8);
  EXPECT_FALSE(store->HasKey("RewardsViewed")) << "a damaged list is reset";
  // A list that is too long gets the same answer as one that is too short, even though all of its
  // bytes are ones.
  store->SetBytes("RewardsViewed", std::vector<uint8_t>(12, 1));
  EXPECT_EQ(HUDController::OpenSteps(*store), 8);
}

class HUDControllerTest : public ShellTest {
 protected:
  HUDController& Hud() { return *HUDController::Instance(); }
  // The bar reads this same store, so a value set here shows at the next HUDUpdate().
  platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }
};

TEST_F(HUDControllerTest, BadgesAndAmount) {
  controller->Open(ScreenType::MainCalendar);
  Frames();
  ASSERT_TRUE(HudOpen());
  Hud().unreadCount = 3;
  // Badges are worked out from the current counts and the store when HUDUpdate() runs, so it has
  // to follow each change before the labels are read.
  Hud().HUDUpdate();
  EXPECT_EQ(Hud().unreadInbox->Text(), "3");
  EXPECT_TRUE(Hud().fullInbox->ActiveSelf());
  EXPECT_EQ(Hud().unreadAchievements->Text(), "");
  EXPECT_FALSE(Hud().fullAchievements->ActiveSelf());
  // The particles may not exist at this point, so a null reference passes as well as an inactive
  // object.
  EXPECT_FALSE(Hud().particles.Get() && Hud().particles->ActiveSelf());
  // Nothing used this period: the first step's amount (the collection is not loaded here).
  EXPECT_EQ(Hud().currentRewards->Text(), HUDController::RewardsCaption(8, !player->MyCards().empty()));
  EXPECT_EQ(Hud().unreadRewards->Text(), "8");
  EXPECT_TRUE(Hud().fullRewards->ActiveSelf());
  EXPECT_TRUE(Hud().shimmerRewards->ActiveSelf());
  Store().SetBytes("RewardsViewed", std::vector<uint8_t>(8, 1));
  Hud().HUDUpdate();
  EXPECT_EQ(Hud().currentRewards->Text(), "<color=white>Rewards</color>");
  EXPECT_EQ(Hud().unreadRewards->Text(), "");
  EXPECT_FALSE(Hud().fullRewards->ActiveSelf());
  EXPECT_FALSE(Hud().shimmerRewards->ActiveSelf());
  // A count of zero clears the text instead of showing "0".
  Hud().unreadCount = 0;
  Hud().HUDUpdate();
  EXPECT_EQ(Hud().unreadInbox->Text(), "");
  EXPECT_FALSE(Hud().fullInbox->ActiveSelf());
}

TEST_F(HUDControllerTest, AchievementsBadgeCountsTheFinishedUnclaimedOnes) {
  controller->Open(ScreenType::MainCalendar);
  Frames();
  auto& achievements = player->MyAchievements();
  // Assigning through the map's index replaces an entry of the same type, so progress the player
  // already had there does not matter.
  const auto add = [&](AchievementType type, int current, int goal, bool claimed) {
    Achievement a;
    a.type = type;
    a.current = current;
    a.goal = goal;
    a.claimed = claimed;
    achievements[type] = a;
  };
  // Two of these four count: 3 of 3, and 9 of 5, because going past the goal is still finished.
  // The 5 of 5 is already claimed and the 1 of 5 is not finished.
  add(AchievementType::GotAPrice, 3, 3, false);
  add(AchievementType::RaiseStakes, 9, 5, false);
  add(AchievementType::Freshmaker, 5, 5, true);
  add(AchievementType::StackedCard, 1, 5, false);
  Hud().HUDUpdate();
  EXPECT_EQ(Hud().unreadAchievements->Text(), "2");
  EXPECT_TRUE(Hud().fullAchievements->ActiveSelf());
  ASSERT_NE(Hud().particles.Get(), nullptr);
  EXPECT_TRUE(Hud().particles->ActiveSelf()) << "sparkles while achievements wait";
  fakes->tutorial = true;
  Hud().HUDUpdate();
  EXPECT_FALSE(Hud().particles->ActiveSelf()) << "but not during the tutorial";
  EXPECT_EQ(Hud().unreadAchievements->Text(), "2");
}

TEST_F(HUDControllerTest, RewardsButtonShowsTheLadder) {
  int shown = 0;
  UIRewardsSeam::show.Register([&shown] { ++shown; });
  controller->Open(ScreenType::MainCalendar);
  Frames();
  platform::GameObject* button = engine->FindPath("Canvas/SafeArea/HUD/Rewards");
  ASSERT_NE(button, nullptr);
  // No frame runs between the click and the check of the count, so the handler has to be called
  // within Click() itself.
  button->GetComponent<platform::UIButton>()->Click();
  UIRewardsSeam::show.Unregister();
  EXPECT_EQ(shown, 1);
}

TEST_F(HUDControllerTest, ShopShortcutOnlyOnTheCalendarOutsideTheTutorial) {
  controller->Open(ScreenType::MainCalendar);
  Frames();
  EXPECT_TRUE(Hud().shopShortcut->IsInteractable());
  EXPECT_TRUE(Hud().shopPlus->ActiveSelf());
  controller->Open(ScreenType::ChampSelect);
  Frames();
  // The bar stays open on this screen, so the checks below are about the shortcut being off and
  // not about a closed bar.
  ASSERT_TRUE(HudOpen());
  EXPECT_FALSE(Hud().shopShortcut->IsInteractable());
  EXPECT_FALSE(Hud().shopPlus->ActiveSelf());
  EXPECT_FALSE(Hud().otherPlus->ActiveSelf());
  controller->Open(ScreenType::MainCalendar);
  fakes->tutorial = true;
  Hud().HUDUpdate();
  EXPECT_FALSE(Hud().shopShortcut->IsInteractable());
}

TEST_F(HUDControllerTest, DuringTheTutorialOpenLeavesTheBarClosed) {
  fakes->tutorial = true;
  // Closed first, so that IsOpen() tells what Open() did and not the state left by the set-up.
  Hud().Close();
  Hud().Open();
  EXPECT_FALSE(Hud().IsOpen());
}

TEST_F(HUDControllerTest, DisableHoldsUntilEnable) {
  controller->Open(ScreenType::MainCalendar);
  Frames();
  Hud().Disable();
  for (auto& button : Hud().buttons) EXPECT_FALSE(button->IsInteractable());
  Hud().Close();
  Hud().Open();
  EXPECT_FALSE(Hud().buttons.front()->IsInteractable()) << "disabled buttons stay so across Open and Close";
  Hud().Enable();
  for (auto& button : Hud().buttons) EXPECT_TRUE(button->IsInteractable());
}

// UpdateTimer() compares the time it is given with the end stored in AdsTimer. Once that end has
// passed, it stores the next boundary as the new end and removes RewardsViewed, which OpenSteps()
// reads as eight open steps. The three calls build on each other: the end stored by one is what
// the next is compared with.
TEST_F(HUDControllerTest, AdvertisementPeriods) {
  // 14:00 with the stored end at noon: a new period to midnight, every step open again.
  Store().SetInt("AdsTimer", static_cast<int32_t>(At(12)));
  Store().SetBytes("RewardsViewed", std::vector<uint8_t>(8, 1));
  Hud().UpdateTimer(At(14));
  EXPECT_EQ(Hud().RemainingTime(), At(24));
  // The end is stored as a 32-bit number of seconds, and the times used here fit: DAY is
  // 1798588800, under the limit of 2147483647.
  EXPECT_EQ(Store().GetInt("AdsTimer", 0), static_cast<int32_t>(At(24)));
  EXPECT_FALSE(Store().HasKey("RewardsViewed"));
  // 23:30 with the end passed: the new period ends at the next day's noon.
  Store().SetBytes("RewardsViewed", std::vector<uint8_t>(8, 1));
  // Adding 86400 moves the time to 31 December, 23:30, past the end stored at the start of that
  // day. The new end is noon on 1 January, so a period can cross the year's end.
  Hud().UpdateTimer(At(23, 30) + 86400);
  EXPECT_EQ(Hud().RemainingTime(), At(36) + 86400);
  // Before the stored end nothing changes.
  Store().SetBytes("RewardsViewed", {1, 0, 0, 0, 0, 0, 0, 0});
  // This is 06:00 on 1 January, six hours before the end, so the list with its one used step has
  // to survive.
  Hud().UpdateTimer(At(30) + 86400);
  EXPECT_EQ(Hud().RemainingTime(), At(36) + 86400);
  EXPECT_TRUE(Store().HasKey("RewardsViewed"));
}

}  // namespace
}  // namespace tuvex::test
