// The show player's course through a show: the segment loop behind the black transition, the
// stale and doubled reports, the watchdog, the end with its counters, and the viewer's controls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/cards/AchievementType.h"
#include "platform/anim/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "playback/ring/AnimSoundController.h"
#include "playback/ring/RingScene.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

constexpr double FRAME = 1.0 / 30;

class ShowPlayerTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    for (AchievementType type : {AchievementType::TutorialWatch1, AchievementType::TutorialWatch2}) {
      Achievement watch;
      watch.type = type;
      watch.goal = 5;
      player->MyAchievements()[type] = watch;
    }
  }
  int Watched(AchievementType type) { return player->MyAchievements()[type].current; }
  int Promo(const char* key) { return platform::KeyValueStore::Instance().GetInt(key, 0); }

  // Samples the transition from `from` to `to`: the time it was darkest and the first time after
  // that it was clear again.
  struct Fade {
    double darkest = -1;
    float peak = 0;
    double clearAgain = -1;
  };
  Fade Sample(ShowPlayer* show, double from, double to) {
    Fade fade;
    Until(from);
    while (Now() < to) {
      Frames(1);
      const float a = Alpha(show);
      if (a > fade.peak + 1e-4f) {
        fade.peak = a;
        fade.darkest = Now();
      }
      if (fade.darkest > 0 && fade.clearAgain < 0 && a <= 0.01f && Now() > fade.darkest) fade.clearAgain = Now();
    }
    return fade;
  }
};

// A three-segment show whose playback reports 2 s after each preparation: each report turns the
// screen black at 0.5 s and clear at 1 s, and the next segment is prepared once, at the black
// point; after the third report the show ends through the fade, with its counters.
TEST_F(ShowPlayerTest, EachReportRunsOneTransitionAndTheLastEndsTheShowWithItsCounters) {
  ShowPlayer* show = Watch(Booked({Type::MATCH, Type::MIC_SPOT, Type::MATCH}));
  ASSERT_NE(show, nullptr);
  ASSERT_NE(Manager(), nullptr);
  double preparedAt = Now();
  show->SegmentPrepared.Add([&] { preparedAt = Now(); });
  EXPECT_EQ(show->Preparations(), 1);
  EXPECT_EQ(show->GetSegment(), &ShowPlayer::show()->segments[0]);
  for (int segment = 0; segment < 2; ++segment) {
    SCOPED_TRACE("report of segment " + std::to_string(segment));
    Until(preparedAt + 2);
    const double report = Now();
    Manager()->SegmentDone();
    Until(report + 0.4);
    EXPECT_EQ(show->Preparations(), segment + 1) << "nothing is prepared before the black point";
    const Fade fade = Sample(show, report + 0.4, report + 1.2);
    EXPECT_GE(fade.peak, 0.99f);
    EXPECT_NEAR(fade.darkest, report + 0.5, 2 * FRAME);
    EXPECT_NEAR(fade.clearAgain, report + 1.0, 2 * FRAME);
    EXPECT_EQ(show->Preparations(), segment + 2) << "one preparation per transition";
    EXPECT_NEAR(preparedAt, report + 0.5, 2 * FRAME) << "prepared at the black point";
    EXPECT_EQ(show->GetSegment(), &ShowPlayer::show()->segments[static_cast<std::size_t>(segment + 1)]);
  }
  Until(preparedAt + 2);
  const double report = Now();
  Manager()->SegmentDone();
  EXPECT_TRUE(show->isEnd);
  ASSERT_NE(AnimSoundController::instance, nullptr);
  platform::AudioSource* crowd = AnimSoundController::instance->crowdSource.Get();
  ASSERT_NE(crowd, nullptr);
  const float loud = crowd->Volume();
  EXPECT_GT(loud, 0.f);
  Until(report + 0.4);
  EXPECT_TRUE(fakes->results.empty());
  EXPECT_LT(crowd->Volume(), loud) << "the crowd fades out";
  EXPECT_GT(crowd->Volume(), 0.f) << "over 2 s";
  Until(report + 0.5 + 2 * FRAME);
  EXPECT_EQ(fakes->results, std::vector<bool>{true}) << "one EndAnimationDemo, 0.5 s after the last report";
  EXPECT_EQ(Promo("PromoAnimation"), 1);
  EXPECT_EQ(Promo("PromoBR"), 0);
  EXPECT_EQ(Watched(AchievementType::TutorialWatch1), 1);
  EXPECT_EQ(Watched(AchievementType::TutorialWatch2), 1);
  engine->Advance(1);
  EXPECT_EQ(fakes->results.size(), 1u);
}

// A skipped segment (the button, the quick view's report, the watchdog) costs the show its
// counters; a battle royal played to its end keeps the battle-royal counter.
TEST_F(ShowPlayerTest, ASkippedSegmentEarnsNoCounters) {
  const struct {
    const char* how;
    std::vector<Type> types;
    int skipAt;  // -1: every segment reports its own end
    int promoAnimation, promoBR;
  } cases[] = {
      {"played to the end, battle royal in the ring", {Type::BATTLE_ROYAL_10, Type::MATCH}, -1, 1, 1},
      {"the match skipped", {Type::BATTLE_ROYAL_10, Type::MATCH}, 1, 0, 1},
      {"the battle royal skipped", {Type::BATTLE_ROYAL_20, Type::MATCH}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    platform::KeyValueStore::Instance().DeleteAll();
    fakes->results.clear();
    ShowPlayer* show = Watch(Booked(c.types));
    ASSERT_NE(show, nullptr);
    show->isBR = true;  // as the staging of a battle royal in the ring sets it
    for (int segment = 0; segment < 2; ++segment) {
      engine->Advance(1);
      if (segment == c.skipAt)
        show->PressSkipSegment();
      else
        Manager()->SegmentDone();
      engine->Advance(1.2);
    }
    ASSERT_EQ(fakes->results.size(), 1u);
    EXPECT_EQ(Promo("PromoAnimation"), c.promoAnimation);
    EXPECT_EQ(Promo("PromoBR"), c.promoBR);
    Frames(3);
  }
}

TEST_F(ShowPlayerTest, AOneSegmentShowEndsWithoutATransition) {
  ShowPlayer* show = Watch(Booked({Type::MATCH}));
  ASSERT_NE(show, nullptr);
  engine->Advance(2);
  const double report = Now();
  Manager()->SegmentDone();
  Frames(1);
  EXPECT_EQ(platform::Tweens::KillById(ShowPlayer::TRANSITION_ID), 0) << "no transition tween was made";
  Until(report + 0.4);
  EXPECT_EQ(show->Preparations(), 1);
  Until(report + 0.5 + 2 * FRAME);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
}

// Two skip presses within the transition move on two segments: the first transition dies before
// its black point and its preparation never runs. A playback's second report is not a press.
TEST_F(ShowPlayerTest, TwoPressesMoveOnTwoButASecondReportIsIgnored) {
  ShowPlayer* show = Watch(Booked({Type::MATCH, Type::MATCH, Type::MATCH, Type::MATCH}));
  ASSERT_NE(show, nullptr);
  engine->Advance(1);
  std::vector<Segment*> prepared;
  show->SegmentPrepared.Add([&] { prepared.push_back(show->GetSegment()); });
  show->PressSkipSegment();
  engine->Advance(0.2);
  show->PressSkipSegment();
  engine->Advance(1.2);
  EXPECT_EQ(show->segmentNum, 2);
  EXPECT_EQ(prepared, std::vector<Segment*>{&ShowPlayer::show()->segments[2]}) << "segment 1 was never prepared";
  EXPECT_TRUE(show->isSkiped);

  platform::ClearLogRing();
  Manager()->SegmentDone();
  engine->Advance(0.2);
  Manager()->SegmentDone();
  EXPECT_TRUE(LogContains("already reported its end; this report is ignored"));
  engine->Advance(1.2);
  ASSERT_TRUE(fakes->results.empty()) << "the second report moved the show on to its end";
  EXPECT_EQ(show->segmentNum, 3);
  EXPECT_EQ(prepared.size(), 2u);
  EXPECT_EQ(prepared.back(), &ShowPlayer::show()->segments[3]);
}

// The quick view's report of a segment that already reported (before the next black point) is
// dropped too: a late report never skips the next segment.
TEST_F(ShowPlayerTest, ALateQuickViewReportDoesNotDropTheNextSegment) {
  ShowPlayer* show = Watch(Booked({Type::MATCH, Type::MATCH, Type::MATCH}));
  ASSERT_NE(show, nullptr);
  engine->Advance(1);
  Manager()->SegmentDone();
  engine->Advance(0.3);
  show->SkipSegment();
  engine->Advance(1);
  ASSERT_EQ(show->segmentNum, 1);
  EXPECT_FALSE(show->isSkiped);
  show->SkipSegment();  // the new segment's own quick view reports
  engine->Advance(1.2);
  EXPECT_EQ(show->segmentNum, 2);
  EXPECT_TRUE(show->isSkiped);
}

TEST_F(ShowPlayerTest, AQuietSegmentIsEndedByTheWatchdog) {
  ShowPlayer* show = Watch(Booked({Type::MATCH, Type::MATCH}));
  ASSERT_NE(show, nullptr);
  show->SpeedUp();
  show->SpeedUp();  // 4x: the watchdog's 450 s pass in 112.5
  ASSERT_EQ(ShowPlayer::WATCHDOG, 450);
  engine->Advance(111.5);
  EXPECT_EQ(show->segmentNum, 0);
  engine->Advance(1.5);
  EXPECT_EQ(show->segmentNum, 1);
  EXPECT_TRUE(show->isSkiped);
  EXPECT_TRUE(LogContains("sent no report 450 s after its preparation"));
  engine->Advance(118);
  EXPECT_EQ(fakes->results, std::vector<bool>{true}) << "the show always reaches its results";
  EXPECT_EQ(platform::TimeScale(), 1);
  EXPECT_EQ(Promo("PromoAnimation"), 0);
}

TEST_F(ShowPlayerTest, SpeedCyclesThroughTwoFourAndOne) {
  ShowPlayer* show = Watch(Booked({Type::MATCH}));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->speed->Text(), "1x");
  const struct {
    const char* label;
    double scale;
  } steps[] = {{"2x", 2}, {"4x", 4}, {"1x", 1}};
  for (const auto& step : steps) {
    show->SpeedUp();
    EXPECT_EQ(show->speed->Text(), step.label);
    EXPECT_EQ(platform::TimeScale(), step.scale);
  }
}

// Skip leaves at once, at normal speed, without counters even after a battle royal; a second
// press, or one under the end fade, does not leave twice.
TEST_F(ShowPlayerTest, SkipLeavesOnceWithoutCounters) {
  ShowPlayer* show = Watch(Booked({Type::BATTLE_ROYAL_10, Type::MATCH}));
  ASSERT_NE(show, nullptr);
  show->isBR = true;
  show->SpeedUp();
  engine->Advance(1);
  Manager()->SegmentDone();
  engine->Advance(0.2);
  const int prepared = show->Preparations();
  show->Skip();
  EXPECT_EQ(platform::TimeScale(), 1);
  show->Skip();
  Until(Now() + 0.4);
  EXPECT_TRUE(fakes->results.empty());
  EXPECT_EQ(show->Preparations(), prepared) << "the transition died with the skip: nothing prepared under the fade";
  Until(Now() + 0.1 + 2 * FRAME);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_EQ(Promo("PromoAnimation"), 0);
  EXPECT_EQ(Promo("PromoBR"), 0);
  engine->Advance(1);
  EXPECT_EQ(fakes->results.size(), 1u);
}

// Under the end fade a skip, pressed with the last report or after it, leaves with the fade once.
TEST_F(ShowPlayerTest, SkipUnderTheEndFadeLeavesOnce) {
  for (double delay : {0.0, 0.2}) {
    SCOPED_TRACE(delay);
    fakes->results.clear();
    ShowPlayer* show = Watch(Booked({Type::MATCH}));
    ASSERT_NE(show, nullptr);
    engine->Advance(1);
    Manager()->SegmentDone();
    if (delay > 0) engine->Advance(delay);
    show->Skip();
    engine->Advance(1.5);
    EXPECT_EQ(fakes->results, std::vector<bool>{true});
  }
}

TEST_F(ShowPlayerTest, TheQuickSwitchFlipsAndIsStored) {
  ShowPlayer* show = Watch(Booked({Type::MATCH}));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->quick->Text(), "Quick Sim On") << "on by default";
  show->SwithQuickSim();
  EXPECT_EQ(show->quick->Text(), "Quick Sim Off");
  EXPECT_FALSE(platform::KeyValueStore::Instance().GetBool("QuickSim", true));
  EXPECT_FALSE(ShowHandOver::IsQuick());
  show->SwithQuickSim();
  EXPECT_EQ(show->quick->Text(), "Quick Sim On");
  EXPECT_TRUE(platform::KeyValueStore::Instance().GetBool("QuickSim", false));
}

TEST_F(ShowPlayerTest, AShowWithoutSegmentsLeavesThroughTheFade) {
  for (bool none : {true, false}) {
    SCOPED_TRACE(none ? "no show" : "no segments");
    fakes->results.clear();
    platform::ClearLogRing();
    ShowPlayer* show = Watch(none ? nullptr : Booked({}));
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(LogContains("has no segments"));
    EXPECT_EQ(show->Preparations(), 0);
    engine->Advance(0.7);
    EXPECT_EQ(fakes->results, std::vector<bool>{true});
    EXPECT_EQ(Promo("PromoAnimation"), 0);
    Frames(3);
  }
}

// The ring's scene: landscape, its camera low in front of the ring, the controls big enough to
// tap, and the display back in portrait with the menus drawn again once the show is over.
TEST_F(ShowPlayerTest, TheRingTakesTheLandscapeDisplayAndGivesItBack) {
  ShowPlayer* show = Watch(Booked({Type::MATCH}));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(platform::Screen::Width(), 1920);
  EXPECT_EQ(platform::Screen::Height(), 1080);
  platform::GameObject* camera = engine->FindPath("1:RingCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(platform::Transform::Of(camera)->Position(), platform::Vector3(0, 51, -190));
  EXPECT_EQ(camera->GetComponent<platform::Camera>()->OrthographicSize(), 110);
  for (const char* control : {"Speed", "SkipSegment", "Skip", "QuickSim"}) {
    SCOPED_TRACE(control);
    platform::GameObject* button = engine->FindPath(std::string("1:RingCanvas/Controls/") + control);
    ASSERT_NE(button, nullptr);
    EXPECT_GE(platform::RectTransform::Of(button)->GetRect().height, 120);
  }
  platform::GameObject* menus = engine->FindPath("Canvas");
  ASSERT_NE(menus, nullptr);
  EXPECT_FALSE(menus->GetComponent<platform::Canvas>()->IsEnabled()) << "the menus do not draw over the ring";
  ASSERT_EQ(Run("tap 1:RingCanvas/Controls/Skip\nadvance 1\n"), 0) << output.str();
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_TRUE(menus->GetComponent<platform::Canvas>()->IsEnabled());
  EXPECT_EQ(platform::Screen::Width(), 1080);
}

}  // namespace
}  // namespace tuvex::test
