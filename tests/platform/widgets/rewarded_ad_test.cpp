// The rewarded-ad stand-in: answers in later frames, an overlay that takes every tap, the
// countdown, the reward, the close button, and the failure settings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"
#include "platform/widgets/Ads.h"
#include "platform/widgets/RewardedAd.h"
#include "platform/widgets/RewardedAdOverlay.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Takes a rewarded ad from load to close and checks what the player and the game see at each
// stage. LoadAd asks for an ad and runs the one frame the answer needs; a test then shows the ad,
// moves engine time on and taps the screen. Callbacks record into locals, while a click counter on
// a panel under the ad tells whether a tap got through. The ad settings are global, so they are
// put back before and after each test.
platform::Vector2 ScreenCentre(platform::GameObject* object) {
  auto corners = platform::RectTransform::Of(object)->WorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

class AdsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    platform::Services::ClearPending();
    Ads::Reset();
    platform::Settings::Override("ads.fail_load", "false");
    platform::Settings::Override("ads.fail_open", "false");
    // Something to tap under the ad, in the middle of the screen where the ad's panel is.
    auto* under = Panel("Under", nullptr, 540, 960, 1080, 1920);
    // The panel covers the 1080 by 1920 area around (540, 960), so the middle and corner taps
    // would all land on it if the ad let them through.
    counter = under->GetGameObject()->AddComponent<ClickCounter>();
  }
  void TearDown() override {
    platform::Settings::Override("ads.fail_load", "false");
    platform::Settings::Override("ads.fail_open", "false");
    loaded.reset();
    UiTest::TearDown();
    platform::Services::ClearPending();
  }

  // The callback writes to a local by reference, so the answer has to come within the single frame
  // run here. A failed load returns null and leaves its reason in loadError. The checks are EXPECT
  // because ASSERT cannot be used in a function that returns a value, so callers assert on the
  // result themselves.
  std::shared_ptr<RewardedAd> LoadAd(const std::string& unit = "rewarded-main") {
    bool answered = false;
    Ads::LoadRewarded(unit, [&](std::shared_ptr<RewardedAd> ad, std::optional<platform::AdError> error) {
      answered = true;
      loaded = ad;
      loadError = error;
    });
    EXPECT_FALSE(answered) << "a load must never answer inside the call";
    engine->RunFrame();
    EXPECT_TRUE(answered);
    return loaded;
  }

  // Looked up afresh on each call, so null means the overlay is gone; a pointer kept from before a
  // close would not tell.
  platform::GameObject* Overlay() const { return engine->FindPath("RewardedAd"); }

  ClickCounter* counter = nullptr;
  std::shared_ptr<RewardedAd> loaded;
  std::optional<platform::AdError> loadError;
};

TEST_F(AdsTest, InitializeAnswersNextFrameWithReadyAdapter) {
  std::optional<Ads::AdapterStatus> status;
  Ads::Initialize([&](const Ads::AdapterStatus& s) { status = s; });
  EXPECT_FALSE(status);
  EXPECT_FALSE(Ads::IsInitialized());
  engine->RunFrame();
  ASSERT_TRUE(status);
  ASSERT_EQ(status->size(), 1u);
  EXPECT_TRUE(status->begin()->second);
  EXPECT_TRUE(Ads::IsInitialized());
}

TEST_F(AdsTest, LoadGivesShowableAdWithResponseInfo) {
  auto ad = LoadAd("unit-7");
  ASSERT_TRUE(ad);
  EXPECT_FALSE(loadError);
  EXPECT_TRUE(ad->CanShow());
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_NE(ad->ResponseInfo().find("unit-7"), std::string::npos);
  EXPECT_NE(ad->ResponseInfo().find("DesktopStandIn"), std::string::npos);
}

TEST_F(AdsTest, LoadFailures) {
  struct Case {
    const char* name;
    const char* unit;
    const char* failLoad;
    int code;
  };
  // Each case has a single cause: a named unit with the setting on, then an empty unit with the
  // setting off, so the two error codes cannot be mistaken for each other.
  const Case cases[] = {
      {"setting", "rewarded-main", "true", Ads::ERROR_NO_FILL},
      {"empty unit", "", "false", Ads::ERROR_INVALID_REQUEST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Settings::Override("ads.fail_load", c.failLoad);
    loadError.reset();
    auto ad = LoadAd(c.unit);
    EXPECT_FALSE(ad);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->code, c.code);
    EXPECT_FALSE(loadError->message.empty());
  }
}

TEST_F(AdsTest, OverlayBlocksTapsCountsDownEarnsThenCloses) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  // The control works before the ad.
  Tap({540, 960});
  ASSERT_EQ(counter->clicks, 1);

  int earned = 0, closed = 0, failed = 0;
  ad->Closed.Add([&] { ++closed; });
  ad->FailedToOpen.Add([&](const platform::AdError&) { ++failed; });
  ad->Show([&] { ++earned; });
  EXPECT_FALSE(ad->CanShow());
  EXPECT_TRUE(ad->IsShowing());
  platform::GameObject* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  auto* overlayCanvas = overlay->GetComponent<platform::Canvas>();
  ASSERT_NE(overlayCanvas, nullptr);
  EXPECT_GT(overlayCanvas->SortingOrder(), canvas->SortingOrder());
  auto* dim = overlay->FindChild("Dim")->GetComponent<platform::Graphic>();
  EXPECT_FLOAT_EQ(dim->GetColor().a, 0.6f);
  EXPECT_EQ(overlay->FindChild("Panel/Title")->GetComponent<platform::UILabel>()->Text(), "Ad");
  auto* countdown = overlay->FindChild("Panel/Countdown")->GetComponent<platform::UILabel>();
  EXPECT_EQ(countdown->Text(), "5");
  platform::GameObject* close = overlay->FindChild("Panel/Close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->ActiveSelf());

  // Taps anywhere, on the panel or the dim, never reach what is under the ad.
  Tap({540, 960});
  Tap({40, 40});
  Tap({1040, 1880});
  EXPECT_EQ(counter->clicks, 1);

  // 2.5 s less the 0.2 s the taps used at 30 frames a second is 2.3 s, which puts the ad 2.5 s in
  // with 2.5 s left, shown as 3. The next steps reach 4.9 s, just short of the 5 s countdown, and
  // 5.1 s, just past it.
  engine->Advance(2.5 - 6.0 / 30);  // the three taps took two frames each
  EXPECT_EQ(countdown->Text(), "3");
  EXPECT_EQ(earned, 0);
  engine->Advance(2.4);
  EXPECT_EQ(earned, 0) << "reward before the countdown ended";
  EXPECT_FALSE(close->ActiveSelf());
  engine->Advance(0.2);
  EXPECT_EQ(earned, 1);
  EXPECT_TRUE(close->ActiveSelf());
  EXPECT_FALSE(countdown->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closed, 0) << "the ad closes only when the player closes it";

  engine->Advance(3);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_NE(Overlay(), nullptr);

  // The overlay is gone as soon as this tap is done, so overlay, countdown and close must not be
  // used after it.
  Tap(ScreenCentre(close));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_EQ(counter->clicks, 1) << "the close tap went through to the game";
  engine->RunFrames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(failed, 0);

  // The game is reachable again.
  Tap({540, 960});
  EXPECT_EQ(counter->clicks, 2);
}

TEST_F(AdsTest, CountdownRunsWhileTheGameIsPaused) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  int earned = 0;
  // Stops game time, so the reward below can arrive only if the countdown ignores the time scale.
  // The scale is global: the check on the reward is an EXPECT so that a failure still reaches the
  // line that restores 1.
  platform::SetTimeScale(0);
  ad->Show([&] { ++earned; });
  engine->Advance(5.2);
  EXPECT_EQ(earned, 1);
  platform::SetTimeScale(1);
}

TEST_F(AdsTest, FailOpenSettingFiresFailedToOpenLaterWithoutOverlay) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  // Switched on after the load has succeeded, so the failure belongs to opening alone.
  platform::Settings::Override("ads.fail_open", "true");
  int earned = 0, closed = 0;
  std::vector<int> failures;
  ad->Closed.Add([&] { ++closed; });
  ad->FailedToOpen.Add([&](const platform::AdError& e) { failures.push_back(e.code); });
  ad->Show([&] { ++earned; });
  EXPECT_TRUE(failures.empty()) << "a failure must never arrive inside Show";
  EXPECT_EQ(Overlay(), nullptr);
  engine->RunFrame();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], Ads::ERROR_OPEN_FAILED);
  engine->Advance(6);
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(closed, 0);
  Tap({540, 960});
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(AdsTest, SecondShowIsRefused) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  std::vector<int> failures;
  ad->FailedToOpen.Add([&](const platform::AdError& e) { failures.push_back(e.code); });
  ad->Show({});
  // The refusal comes through FailedToOpen by the next frame and leaves the first show's overlay
  // standing.
  ad->Show({});
  engine->RunFrame();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], Ads::ERROR_ALREADY_USED);
  EXPECT_NE(Overlay(), nullptr);
}

TEST_F(AdsTest, DestroyWhileShowingRemovesOverlayWithoutCallbacks) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  int earned = 0, closed = 0;
  ad->Closed.Add([&] { ++closed; });
  ad->Show([&] { ++earned; });
  engine->RunFrames(10);
  // No frame runs between this and the next check, so the overlay has to go inside Destroy itself.
  ad->Destroy();
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(ad->CanShow());
  engine->Advance(6);
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(closed, 0);
  Tap({540, 960});
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(AdsTest, DroppedAdStillLetsThePlayerClose) {
  auto ad = LoadAd();
  ASSERT_TRUE(ad);
  ad->Show({});
  // Both the local and the fixture's copy have to go, or the test would still own the ad.
  ad.reset();
  loaded.reset();
  engine->Advance(5.2);
  platform::GameObject* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  platform::GameObject* close = overlay->FindChild("Panel/Close");
  ASSERT_TRUE(close->ActiveSelf());
  Tap(ScreenCentre(close));
  EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
