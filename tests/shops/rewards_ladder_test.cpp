// The rewarded-ad cash ladder over the game root's ad controller and the platform's stand-in ad:
// the amounts and the bar as the ladder is shown, the pay on closing (an ad closed early pays too,
// an ad that fails to open pays nothing), the pay going to the ladder whatever screen is current,
// and the full ladder's countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIRewardsSeam.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"
#include "platform/widgets/RewardedAd.h"
#include "shell/AdController.h"
#include "shell/HUDController.h"
#include "shops/ShopScreens.h"
#include "shops/UIRewards.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// 23:10:00 UTC, 2026-12-31: the ladder's half-day ends at noon next day, 12:50:00 on.
constexpr int64_t LATE_EVENING = 1798758600;

// These tests fix the server clock, wait for the root's ad controller to load an ad, and open the
// ladder through its seam as the rest of the game does. The ladder reads one stored byte per step
// when shown, a tap on its button opens the ad, and closing the ad pays the next step, stores its
// byte and redraws. The stored bytes are therefore written before opening and read after closing.
// Seams and settings outlive the scene, so TearDown resets them.
class RewardsLadderTest : public ShopsTest {
 protected:
  void BeforeScene(MainScene& s) override { ShopScreens::Register(s.Screens()); }
  void SetUp() override {
    ShopsTest::SetUp();
    DataLoader::Instance().SetServerTime(LATE_EVENING);
    // Loading the ad takes some frames, and most tests here need one ready from the start.
    Frames(3);
    ads = AdController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->IsAdReady()) << "the root loads an ad at start";
  }
  void TearDown() override {
    // The reset is done here too, so that a test that stops halfway can't leave later ads failing.
    platform::Settings::Override("ads.fail_open", "false");
    // The seams are static, so their handlers are removed before the base takes down the scene
    // they belong to.
    UIRewardsSeam::show.Unregister();
    UIRewardsSeam::redraw.Unregister();
    ShopsTest::TearDown();
  }

  UIRewards* Open() {
    UIRewardsSeam::show.Call();
    Frames(1);
    UIRewards* box = UIRewards::Instance();
    // An ASSERT can't be used in a function that returns a value, so a missing ladder is reported
    // here and null is returned.
    EXPECT_NE(box, nullptr);
    return box;
  }
  // This must come before Open, as the ladder takes up the stored steps when it is shown.
  static void Store(const std::vector<uint8_t>& viewed) {
    platform::KeyValueStore::Instance().SetBytes(UIRewards::VIEWED_KEY, viewed);
  }
  static std::vector<uint8_t> Stored() { return platform::KeyValueStore::Instance().GetBytes(UIRewards::VIEWED_KEY); }
  // Watches through the stand-in: tap, then close after `seconds` of its countdown.
  void Watch(UIRewards* box, double seconds) {
    box->watchButton->onClick.Invoke();
    Frames(1);
    // The ad opens only after the tap has had a frame; without an open ad the close below would
    // have nothing to act on.
    ASSERT_TRUE(ads->rewardedAd && ads->rewardedAd->IsShowing());
    // Thirty frames make one second, so 2 seconds are 60 frames and 6 seconds are 180.
    Frames(static_cast<int>(seconds * 30));
    ads->rewardedAd->OverlayClosed();
    Frames(2);
  }

  AdController* ads = nullptr;
};

TEST(RewardsLadderTexts, AmountsAndDurations) {
  // From 1000 on, amounts are given in thousands without trailing zeros, so 1250 becomes 1.25k;
  // smaller ones are written in full.
  const std::vector<std::pair<int32_t, std::string>> amounts{
      {2500, "$ 2.5k"}, {1250, "$ 1.25k"}, {3750, "$ 3.75k"}, {1000, "$ 1k"}, {500, "$ 500"}, {0, "$ 0"}};
  for (const auto& [amount, text] : amounts) EXPECT_EQ(UIRewards::AmountText(amount), text) << amount;
  // 3661 seconds are one hour, one minute and one second. Negative time is held at zero, which the
  // full ladder relies on once its reset has passed.
  const std::vector<std::pair<int64_t, std::string>> times{
      {0, "00:00:00"}, {3661, "01:01:01"}, {43200, "12:00:00"}, {3000, "00:50:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(UIRewards::ToStringTime(seconds), text) << seconds;
}

TEST_F(RewardsLadderTest, ShowingDrawsTheStepsTheBarAndTheOffer) {
  struct Case {
    std::vector<uint8_t> stored;  // empty: no key
    int taken;
  };
  // The three cases are no stored key, three steps taken, and a value of two bytes. The last is
  // too short for the ladder and counts as nothing taken, not as two steps.
  for (const Case& c : std::vector<Case>{{{}, 0}, {{1, 1, 1, 0, 0, 0, 0, 0}, 3}, {{1, 1}, 0}}) {
    SCOPED_TRACE(c.taken);
    // The store outlives a turn of the loop, so the last case's steps must go first.
    platform::KeyValueStore::Instance().DeleteKey(UIRewards::VIEWED_KEY);
    if (!c.stored.empty()) Store(c.stored);
    UIRewards* box = Open();
    ASSERT_NE(box, nullptr);
    // The bar starts a little filled and grows by an eighth per step: with three taken, 0.062 + 3
    // * 0.125 = 0.437.
    EXPECT_NEAR(box->progressBar->FillAmount(), 0.062f + c.taken * 0.125f, 1e-5);
    for (int i = 0; i < HUDController::STEPS; ++i) {
      SCOPED_TRACE(i);
      const bool taken = i < c.taken;
      EXPECT_EQ(box->checkmarks[i]->ActiveSelf(), taken);
      EXPECT_EQ(box->rewards[i]->GetGameObject()->ActiveSelf(), !taken);
      EXPECT_EQ(box->rewards[i]->Text(), i == 0 ? "$ 2.5k" : i == 7 ? "$ 3.75k" : "$ 1.25k");
      // Only the next step to earn is fully opaque; the ones after it are drawn at half strength.
      if (!taken) EXPECT_FLOAT_EQ(box->rewards[i]->GetColor().a, i == c.taken ? 1.0f : 0.5f);
    }
    EXPECT_TRUE(box->watchButton->IsInteractable());
    const std::string next = c.taken == 0 ? "$ 2.5k" : "$ 1.25k";
    EXPECT_EQ(box->watchLabel->Text(), "Watch Ad for <color=#60FFA9>" + next + "</color>");
    // Hiding the ladder makes the next Open a fresh showing that reads the store again.
    box->GetGameObject()->SetActive(false);
  }
}

TEST_F(RewardsLadderTest, AnAdClosedBeforeItsCountdownEndsStillPaysTheNextStep) {
  const int32_t cash = player->Cash();
  UIRewards* box = Open();
  Watch(box, 2);
  EXPECT_EQ(player->Cash(), cash + 2500);
  // One paid step marks exactly one byte, and the stored value now has all eight.
  EXPECT_EQ(Stored(), (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(box->checkmarks[0]->ActiveSelf());
  EXPECT_FALSE(box->rewards[0]->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(box->rewards[1]->GetColor().a, 1.0f);
  // Twenty frames are two thirds of a second, enough for the bar's half-second fill to reach 0.062
  // + 0.125 = 0.187.
  Frames(20);
  EXPECT_NEAR(box->progressBar->FillAmount(), 0.187f, 1e-4) << "filled over half a second";
  EXPECT_TRUE(LogContains("Rewarded Ad full screen content closed."));
  EXPECT_TRUE(ads->IsAdReady()) << "the next ad is loaded at once";

  // A full countdown pays the second step.
  Watch(box, 6);
  // The first step's 2500 and the second's 1250 make 3750.
  EXPECT_EQ(player->Cash(), cash + 3750);
  EXPECT_EQ(box->watchLabel->Text(), "Watch Ad for <color=#60FFA9>$ 1.25k</color>");
}

TEST_F(RewardsLadderTest, ALadderAdClosedOnTheResultsScreenPaysTheLadder) {
  UIRewards* box = Open();
  box->watchButton->onClick.Invoke();
  Frames(1);
  // The screen changes while the ad is still open, so the close arrives with the results screen
  // current.
  controller->Open(ScreenType::ShowResults);
  Frames(3);
  ASSERT_EQ(Current(), ScreenType::ShowResults);
  // The cash is read after the results screen has opened, so only the ad's pay counts in the
  // comparison.
  const int32_t cash = player->Cash();
  ads->rewardedAd->OverlayClosed();
  Frames(2);
  EXPECT_EQ(player->Cash(), cash + 2500) << "the reward goes to the ladder that asked";
  EXPECT_EQ(Stored()[0], 1);
}

TEST_F(RewardsLadderTest, AnAdThatFailsToOpenPaysNothingAndAnotherIsLoaded) {
  platform::Settings::Override("ads.fail_open", "true");
  const int32_t cash = player->Cash();
  UIRewards* box = Open();
  // The button is tapped directly because Watch would insist on an ad that is showing.
  box->watchButton->onClick.Invoke();
  Frames(3);
  EXPECT_EQ(player->Cash(), cash);
  // No key is written at all, so the step stays open for the next ad.
  EXPECT_TRUE(Stored().empty());
  EXPECT_TRUE(LogContains("Rewarded ad failed to open full screen content with error : "));
  // The setting is turned back before the next frames, so the ad they bring can be used.
  platform::Settings::Override("ads.fail_open", "false");
  Frames(2);
  EXPECT_TRUE(ads->IsAdReady());
}

TEST_F(RewardsLadderTest, WithNoAdTheButtonWaitsAndTakesTheNextLoad) {
  ads->rewardedAd->Destroy();
  // The seam is called without the frame that Open adds, since the waiting state has to be seen
  // before the load finishes.
  UIRewardsSeam::show.Call();
  UIRewards* box = UIRewards::Instance();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->watchButton->IsInteractable());
  EXPECT_EQ(box->watchLabel->Text(), UIRewards::LATER);
  EXPECT_TRUE(ads->isLoading) << "a load was asked for";
  Frames(3);
  EXPECT_TRUE(box->watchButton->IsInteractable()) << "the loaded ad is offered at once";
  EXPECT_EQ(box->watchLabel->Text(), "Watch Ad for <color=#60FFA9>$ 2.5k</color>");
}

TEST_F(RewardsLadderTest, TheEighthStepFillsTheBarAndCountsDownToTheNextHalfDay) {
  // Seven steps are taken, so the next ad pays the last one, worth 3750.
  Store({1, 1, 1, 1, 1, 1, 1, 0});
  // The reset time is set to the coming boundary so that this half-day counts as running until
  // UpdateTimer is called below.
  HUDController::Instance()->SetRemainingTime(HUDController::NextBoundary(LATE_EVENING));
  const int32_t cash = player->Cash();
  UIRewards* box = Open();
  Watch(box, 6);
  EXPECT_EQ(player->Cash(), cash + 3750);
  Frames(20);
  // Eight steps come to 0.062 + 8 * 0.125 = 1.062, more than a full bar, hence a lower bound and
  // not an exact value.
  EXPECT_GE(box->progressBar->FillAmount(), 1.0f);
  EXPECT_FALSE(box->watchButton->IsInteractable());
  // The remaining time is taken from the same clock as the label, so the seconds spent on the ad
  // needn't be known here.
  const int64_t left = HUDController::NextBoundary(LATE_EVENING) - HUDController::ServerTime();
  EXPECT_GT(left, 2900);
  EXPECT_EQ(box->watchLabel->Text(), "<size=33>Come back in " + UIRewards::ToStringTime(left) + "!");
  // Nothing more is paid while the ladder is full.
  box->GrantReward();
  // The reward was asked for directly, past the disabled button, so the ladder itself has to
  // refuse it.
  EXPECT_EQ(player->Cash(), cash + 3750);
  EXPECT_EQ(UIRewards::ToStringTime(HUDController::NextBoundary(LATE_EVENING) - LATE_EVENING), "12:50:00");
  // Past the reset, until the bar's timer turns the half-day, the countdown stays at zero.
  DataLoader::Instance().SetServerTime(HUDController::NextBoundary(LATE_EVENING) + 5);
  Frames(1);
  // The clock is five seconds past the boundary, and the negative rest is shown as zero.
  EXPECT_EQ(box->watchLabel->Text(), "<size=33>Come back in 00:00:00!");
  // Once the timer opens a new half-day, the shown ladder starts again with eight open.
  HUDController::Instance()->UpdateTimer(HUDController::ServerTime());
  Frames(1);
  EXPECT_FALSE(box->checkmarks[0]->ActiveSelf());
  EXPECT_TRUE(box->watchButton->IsInteractable());
  EXPECT_EQ(box->watchLabel->Text(), "Watch Ad for <color=#60FFA9>$ 2.5k</color>");
}

TEST_F(RewardsLadderTest, TheAdServiceStartIsLogged) {
  // Both lines were logged while SetUp started the scene, so the test does nothing of its own
  // first.
  EXPECT_TRUE(LogContains("Adapter: DesktopStandIn is initialized."));
  EXPECT_TRUE(LogContains("Rewarded ad loaded with response : adapter=DesktopStandIn"));
}

}  // namespace
}  // namespace tuvex::test
