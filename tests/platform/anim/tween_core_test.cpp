// Tween timing, loops, kills, callbacks and sequences, on plain values through getters and
// setters, stepped frame by frame on the headless engine (every frame 1/30 s).
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Sequence.h"
#include "platform/anim/TweenManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Ease.h"
#include "platform/engine/Time.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Checks the easing curves at known points, then runs tweens and sequences on plain floats and
// compares the values frame by frame. A test creates a tween through ValueTween or Tweens::To,
// chains its options before the first frame, and steps the engine with Frames. Expected values are
// therefore fractions of frames: 0.5 s is 15 frames, and 5 frames into a linear run from 0 to 1
// the value is 5/15. The fixture counts getter and setter calls, which shows when a tween first
// touches its value and that a killed one no longer does. Callbacks write into counters or logs,
// so their order and number can be checked too.
struct EaseCase {
  Ease ease;
  double t;
  double expected;
};

TEST(TweenEase, CurvesAtKnownPoints) {
  // The sine of 45 degrees, about 0.707, is also its cosine. That gives IN_SINE at one half as 1 -
  // s, OUT_SINE as s, and the first quarter of IN_OUT_SINE as (1 - s) / 2.
  const double s = std::sin(std::numbers::pi / 4);
  const std::vector<EaseCase> cases = {
      {Ease::LINEAR, 0.3, 0.3},           {Ease::IN_QUAD, 0.5, 0.25},
      {Ease::OUT_QUAD, 0.5, 0.75},        {Ease::IN_OUT_QUAD, 0.25, 0.125},
      {Ease::IN_OUT_QUAD, 0.75, 0.875},   {Ease::IN_CUBIC, 0.5, 0.125},
      {Ease::OUT_CUBIC, 0.5, 0.875},      {Ease::IN_OUT_CUBIC, 0.25, 0.0625},
      {Ease::IN_OUT_CUBIC, 0.75, 0.9375}, {Ease::IN_SINE, 0.5, 1 - s},
      {Ease::OUT_SINE, 0.5, s},           {Ease::IN_OUT_SINE, 0.25, (1 - s) / 2},
      {Ease::IN_OUT_SINE, 0.5, 0.5},      {Ease::IN_QUINT, 0.5, 1.0 / 32},
      {Ease::OUT_QUINT, 0.5, 31.0 / 32},  {Ease::IN_OUT_QUINT, 0.25, 16.0 / 1024},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(platform::EaseValue(c.ease, c.t), c.expected, 1e-9) << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Walks the enum by number, so it relies on IN_OUT_QUINT being the last value; an ease placed
  // after it is not visited. The ends are compared exactly, and input outside 0 to 1 is held at
  // the nearer end: -2 gives 0 and 7 gives 1. NaN counts as 0.
  for (int e = 0; e <= static_cast<int>(Ease::IN_OUT_QUINT); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(platform::EaseValue(ease, 0), 0) << e;
    EXPECT_EQ(platform::EaseValue(ease, 1), 1) << e;
    EXPECT_EQ(platform::EaseValue(ease, -2), 0) << e;
    EXPECT_EQ(platform::EaseValue(ease, 7), 1) << e;
    EXPECT_EQ(platform::EaseValue(ease, std::nan("")), 0) << e;
  }
  EXPECT_EQ(platform::DEFAULT_EASE, Ease::OUT_QUAD);
}

class TweenTest : public EngineTest {
 protected:
  // A float tween on value_, counting getter and setter calls.
  Tween ValueTween(float end, double duration) {
    // Every tween made here writes the same value. Tests that need two values side by side pass
    // their own variable to Tweens::To.
    return Tweens::To(
        [this] {
          ++gets;
          return value;
        },
        [this](float v) {
          ++sets;
          value = v;
        },
        end, duration);
  }
  void Frames(int n) { engine->RunFrames(n); }

  // The start value is 0 unless a test changes it before the tween first reads it.
  float value = 0;
  int gets = 0;
  int sets = 0;
};

TEST_F(TweenTest, NothingRunsInTheCreatingCallAndTheDefaultEaseIsOutQuad) {
  int starts = 0;
  Tween t = ValueTween(10, 1).OnStart([&] { ++starts; });
  EXPECT_EQ(gets, 0);
  EXPECT_EQ(sets, 0);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsPlaying());
  Frames(15);  // half the duration
  EXPECT_EQ(gets, 1) << "the start value is read once";
  EXPECT_EQ(starts, 1);
  // OUT_QUAD at one half gives 0.75, hence 7.5 out of 10. A linear default would give 5.
  EXPECT_NEAR(value, 7.5f, 1e-4);
  Frames(15);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive()) << "auto-kill after completion";
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
  std::vector<std::string> log;
  ValueTween(10, 1).SetDelay(0.5).SetEase(Ease::LINEAR).OnStart([&] {
    log.push_back("start@" + std::to_string(platform::FrameCount()));
  });
  Frames(10);
  EXPECT_EQ(gets, 0);
  EXPECT_EQ(sets, 0) << "nothing is touched during the delay";
  // The tween runs from 4 to 10, so half way is 4 + 6 * 0.5 = 7. Had it read the start at
  // creation, half way would be 5.
  value = 4;  // moved by someone else while the tween waits
  Frames(5);  // the delay ends in frame 15
  EXPECT_EQ(log, (std::vector<std::string>{"start@15"}));
  EXPECT_EQ(gets, 1);
  EXPECT_NEAR(value, 4, 1e-4);
  Frames(15);  // half way through the run
  EXPECT_NEAR(value, 7, 1e-4) << "from the value at the delay's end, not at creation";
  Frames(15);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, RestartLoopsCountStepsAndEndOnTheEndValue) {
  int steps = 0, completes = 0;
  Tween t = ValueTween(1, 0.5).SetEase(Ease::LINEAR).SetLoops(3, LoopType::RESTART);
  t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // A loop is 15 frames, so 22 frames are one full loop and 7 frames of the next.
  Frames(22);  // 7 frames into the second loop
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(t.CompletedLoops(), 1);
  EXPECT_NEAR(value, 7.0 / 15, 1e-4);
  EXPECT_NEAR(t.ElapsedDirectionalFraction(), 7.0 / 15, 1e-4);
  // Frame 45 ends the third loop exactly. The value has to stay at 1 there and not wrap to the
  // start of a fourth loop.
  Frames(23);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(value, 1);
  Frames(30);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

// Two loops are one run forward and one back, 15 frames each. OnStepComplete fires at both turning
// points, OnComplete only at the last, where the value is back at 0. With auto-kill off the handle
// stays valid, so its finished state can be read.
TEST_F(TweenTest, YoyoLoopsRunBackAndCountOneLoopPerDirection) {
  int steps = 0, completes = 0;
  Tween t = ValueTween(1, 0.5).SetEase(Ease::LINEAR).SetLoops(2, LoopType::YOYO).SetAutoKill(false);
  t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  Frames(15);
  EXPECT_NEAR(value, 1, 1e-4);
  Frames(5);  // 5 frames into the way back
  EXPECT_NEAR(value, 1 - 5.0 / 15, 1e-4);
  EXPECT_NEAR(t.ElapsedDirectionalFraction(), 1 - 5.0 / 15, 1e-4) << "backward loops run 1 to 0";
  Frames(10);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(value, 0, 1e-6) << "an even yoyo ends where it began";
  EXPECT_TRUE(t.IsActive()) << "auto-kill off keeps it";
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int steps = 0, completes = 0;
  Tween t =
      ValueTween(1, 0.5).SetLoops(-1, LoopType::YOYO).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // 100 frames hold 6 whole loops of 15, with 10 frames left over.
  Frames(100);
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(completes, 0);
  t.Complete();
  EXPECT_TRUE(t.IsActive()) << "an endless tween has no end to jump to";
  EXPECT_EQ(completes, 0);
}

// Even with no time to wait, the creating call returns before a callback or setter runs, so a
// caller can still chain its options.
TEST_F(TweenTest, ZeroDurationCompletesOnALaterUpdateOnly) {
  int completes = 0;
  ValueTween(5, 0).OnComplete([&] { ++completes; });
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(sets, 0);
  Frames(1);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(value, 5);
  Frames(3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RestartingAZeroLengthTweenFromOnCompleteDoesNotRecurse) {
  int completes = 0;
  // Auto-kill is off so that the tween still exists when its own OnComplete restarts it.
  Tween t = ValueTween(5, 0).SetAutoKill(false);
  t.OnComplete([&] {
    ++completes;
    // The restarted tween is already at its end. It has to wait for the next pass, or it would
    // complete again inside this callback without end. Five frames give five completions.
    t.Restart();
  });
  Frames(5);
  EXPECT_EQ(completes, 5) << "one completion per pass";
  // Ends the endless cycle before the counter captured by reference goes out of scope.
  t.Kill();
}

// The outer tween completes in frame 1. The one made in its callback does not join the running
// pass and completes in frame 2.
TEST_F(TweenTest, ZeroDurationMadeInACallbackCompletesNextFrame) {
  std::vector<int64_t> frames;
  ValueTween(1, 0).OnComplete([&] {
    frames.push_back(platform::FrameCount());
    ValueTween(2, 0).OnComplete([&] { frames.push_back(platform::FrameCount()); });
  });
  Frames(4);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndKillCompleteFinishes) {
  std::vector<std::string> log;
  Tween a = ValueTween(10, 1).SetEase(Ease::LINEAR);
  a.OnComplete([&] { log.push_back("a.complete"); }).OnKill([&] { log.push_back("a.kill"); });
  Frames(15);
  a.Kill();
  EXPECT_EQ(log, (std::vector<std::string>{"a.kill"}));
  // Kill leaves the value where it was, half way after 15 of 30 frames.
  EXPECT_NEAR(value, 5, 1e-4);
  EXPECT_FALSE(a.IsActive());
  const int setsAfterKill = sets;
  Frames(20);
  EXPECT_EQ(sets, setsAfterKill);
  a.Kill();  // twice is harmless
  EXPECT_EQ(log.size(), 1u);

  log.clear();
  float other = 0;
  Tween b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 3, 1);
  b.OnComplete([&] { log.push_back("b.complete"); }).OnKill([&] { log.push_back("b.kill"); });
  // No frame has run yet, and still the value jumps to 3 and OnComplete fires before OnKill.
  b.Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b.complete", "b.kill"}));
  EXPECT_FLOAT_EQ(other, 3);
}

TEST_F(TweenTest, KillsByIdTargetAndAllExceptNeverComplete) {
  int completes = 0, kills = 0;
  // The counters are attached before configure runs, so all six tweens report to the same two
  // totals.
  auto make = [&](auto&& configure) {
    Tween t = ValueTween(1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    configure(t);
    return t;
  };
  platform::GameObject* holder = platform::CreateObject("Holder");
  Tween id1 = make([](Tween& t) { t.SetId(1); });
  Tween id2 = make([](Tween& t) { t.SetId(2); });
  Tween id3 = make([](Tween& t) { t.SetId(3); });
  Tween none = make([](Tween&) {});
  Tween named = make([](Tween& t) { t.SetId("panel"); });
  Tween targeted = make([&](Tween& t) { t.SetTarget(holder); });
  Frames(3);
  EXPECT_EQ(Tweens::KillById("panel"), 1);
  EXPECT_FALSE(named.IsActive());
  EXPECT_EQ(Tweens::KillByTarget(holder), 1);
  EXPECT_FALSE(targeted.IsActive());
  // Four tweens are left at this point: ids 1, 2 and 3 and the one without an id. Two are spared
  // and two die.
  EXPECT_EQ(Tweens::KillAllExcept({1, 2}), 2);
  EXPECT_TRUE(id1.IsActive());
  EXPECT_TRUE(id2.IsActive());
  EXPECT_FALSE(id3.IsActive());
  EXPECT_FALSE(none.IsActive()) << "tweens without an id are not spared";
  EXPECT_EQ(Tweens::KillById(2), 1);
  EXPECT_EQ(Tweens::KillById(2), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(completes, 0);
  // The kills add up as 1 by name, 1 by target, 2 by exception, 1 by number and 1 by KillAll. The
  // second KillById(2) found nothing and adds none.
  EXPECT_EQ(kills, 6);
  Frames(40);
  EXPECT_EQ(completes, 0);
}

// The first tween updates before the second, so in frame 3 its callback kills the second one while
// that is still waiting in the same pass. The setter count stays at 2, which shows that the pass
// checks each tween again before running it.
TEST_F(TweenTest, KillAllInsideACallbackStopsTheRestOfThePass) {
  float other = 0;
  int otherSets = 0;
  ValueTween(1, 1).OnUpdate([&] {
    if (platform::FrameCount() == 3) Tweens::KillAll();
  });
  Tweens::To([&] { return other; },
             [&](float v) {
               other = v;
               ++otherSets;
             },
             1, 1);
  Frames(2);
  EXPECT_EQ(otherSets, 2);
  Frames(1);
  EXPECT_EQ(otherSets, 2) << "killed before its turn in the same pass";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Frames(3);
  EXPECT_EQ(otherSets, 2);
}

TEST_F(TweenTest, KillingItselfOrDestroyingItsTargetInsideACallbackIsSafe) {
  platform::GameObject* target = platform::CreateObject("Target");
  int kills = 0, updates = 0;
  Tween self = ValueTween(1, 1).SetTarget(target).OnKill([&] { ++kills; });
  self.OnUpdate([&] {
    ++updates;
    // The tween loses its target in the middle of its own update. It ends without OnKill, unlike
    // one ended by Kill, and its third update never comes.
    if (updates == 2) platform::Destroy(target);
  });
  Tween suicide = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
  int suicideUpdates = 0;
  suicide.OnUpdate([&] {
    ++suicideUpdates;
    // The handle kills the tween whose callback is running, so the manager must not go on with it
    // once the callback returns.
    suicide.Kill();
  });
  Frames(5);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(kills, 0) << "a tween dies silently with its target";
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(suicideUpdates, 1);
  EXPECT_FALSE(suicide.IsActive());
  EXPECT_EQ(engine->ExceptionCount(), 0u);
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextPass) {
  std::vector<int64_t> starts;
  // The 0.1 s tween completes in frame 3. The tween made in its OnComplete is left out of that
  // pass and has its OnStart in frame 4.
  ValueTween(1, 0.1).OnComplete([&] {
    Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1).OnStart([&] { starts.push_back(platform::FrameCount()); });
  });
  Frames(3);  // completes in frame 3
  EXPECT_TRUE(starts.empty());
  Frames(1);
  EXPECT_EQ(starts, (std::vector<int64_t>{4}));
}

// A tween of 0.1 s updates three times, and each update throws. The three exceptions are counted
// and logged one by one, and OnComplete still fires.
TEST_F(TweenTest, ACallbackThatThrowsCountsAsDoneAndTheTweenGoesOn) {
  int completes = 0;
  ValueTween(1, 0.1).OnUpdate([] { throw std::runtime_error("bad handler"); }).OnComplete([&] { ++completes; });
  Frames(5);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(engine->ExceptionCount(), 3u);
  EXPECT_TRUE(LogContains("bad handler"));
}

TEST_F(TweenTest, CallbacksCanBeReplacedFromInsideThemselves) {
  std::vector<std::string> log;
  Tween t = ValueTween(1, 0.2);
  t.OnUpdate([&] {
    log.push_back("first");
    // Replaces the callback that is running at this moment. The running one must live until it
    // returns, and the new one takes over from the next update.
    t.OnUpdate([&] { log.push_back("second"); });
  });
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
}

// Scaled progress is 6 frames, then none, then 3 frames at double speed: 12/30. The unscaled tween
// counts every frame once: 6 + 9 + 3 = 18/30.
TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  float unscaled = 0;
  ValueTween(1, 1).SetEase(Ease::LINEAR);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::LINEAR).SetUnscaled();
  Frames(6);
  platform::SetTimeScale(0);
  Frames(9);
  EXPECT_NEAR(value, 6.0 / 30, 1e-4);
  EXPECT_NEAR(unscaled, 15.0 / 30, 1e-4);
  platform::SetTimeScale(2);
  Frames(3);
  EXPECT_NEAR(value, 12.0 / 30, 1e-4);
  EXPECT_NEAR(unscaled, 18.0 / 30, 1e-4);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRestartPlaysAgain) {
  int starts = 0, completes = 0;
  Tween t = ValueTween(8, 1).SetAutoKill(false).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
  Frames(3);
  t.Complete();
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t.IsActive());
  Frames(2);
  EXPECT_EQ(completes, 1);
  value = 100;  // a restart returns to the start value it read, not to what is there now
  // The rewind to 0 takes effect inside the call, before a frame runs. OnStart belongs to the
  // first start only and does not fire again, while OnComplete does.
  t.Restart();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(t.IsPlaying());
  Frames(30);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(starts, 1);
  t.Kill();
}

// Three frames bring the value to 0.1, the ten paused ones add nothing, and three more make 0.2.
// Play goes on from where it stopped and does not catch up.
TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
  Tween t = ValueTween(1, 1).SetEase(Ease::LINEAR);
  Frames(3);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Frames(10);
  EXPECT_NEAR(value, 0.1, 1e-4);
  t.Play();
  Frames(3);
  EXPECT_NEAR(value, 0.2, 1e-4);
}

TEST_F(TweenTest, OldHandlesDoNotReachTheTweenThatReusedTheirSlot) {
  // Lasts a frame and a half, so it is finished and auto-killed within the three frames and its
  // slot is free for the next tween.
  Tween old = ValueTween(1, 0.05);
  Frames(3);
  ASSERT_FALSE(old.IsActive());
  float other = 0;
  Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  // The old handle has to see that its slot now belongs to another tween, so that Kill and
  // Complete do nothing to it.
  old.Kill();
  old.Complete();
  EXPECT_TRUE(fresh.IsActive());
  Frames(1);
  EXPECT_GT(other, 0);
}

TEST_F(TweenTest, ThousandsRunAndThePoolIsReused) {
  // Sized once and never grown, as the lambdas reach into it by reference and index until their
  // tweens end.
  std::vector<float> values(5000, 0);
  int completes = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    Tweens::To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1, 0.5).OnComplete([&] {
      ++completes;
    });
  }
  EXPECT_EQ(Tweens::ActiveCount(), 5000);
  Frames(16);
  EXPECT_EQ(completes, 5000);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // The pool has grown to hold 5000 at once. The loop below makes 80 * 60 = 4800 more tweens, of
  // which only about 15 frames' worth, some 1200, are alive together, so reused slots are enough
  // and the size must not change.
  const auto pool = platform::TweenManager::Current().PoolSize();
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < 80; ++i) ValueTween(1, 0.5);
    Frames(1);
  }
  EXPECT_EQ(platform::TweenManager::Current().PoolSize(), pool) << "killed slots are reused";
  for (float v : values) ASSERT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, AFreshEngineStartsWithNoTweens) {
  ValueTween(1, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  // Resetting first ends the old engine before the new one is built. A plain assignment would
  // construct the second while the first still exists.
  engine.reset();
  engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Frames(2);
  EXPECT_EQ(sets, 0);
}

// ---- sequences ----

TEST_F(TweenTest, SequenceAppendsInOrderAndReadsEachStartWhenItsTurnComes) {
  std::vector<std::string> log;
  auto seq = platform::Sequence::Create();
  // The first tween fills 0 to 0.5 s, the second 0.5 to 1.0 and the interval reaches 1.5, while
  // the callbacks take no time. Both tweens drive the same value, so the second has to read its
  // start, 10, when its turn comes and not when it is appended.
  seq.Append(ValueTween(10, 0.5).SetEase(Ease::LINEAR).OnStart([&] { log.push_back("a.start"); }))
      .AppendCallback([&] { log.push_back("middle@" + std::to_string(value)); })
      .Append(ValueTween(20, 0.5).SetEase(Ease::LINEAR).OnStart([&] { log.push_back("b.start"); }))
      .AppendInterval(0.5)
      .AppendCallback([&] { log.push_back("end"); });
  seq.OnComplete([&] { log.push_back("seq.complete"); });
  EXPECT_NEAR(seq.Duration(), 1.5, 1e-9);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.start"}));
  Frames(14);
  EXPECT_NEAR(value, 10, 1e-3);
  Frames(8);  // 8 frames into b: from 10 towards 20
  EXPECT_NEAR(value, 10 + 10 * 8.0 / 15, 1e-3);
  // Brings the total to 45 frames, or 1.5 s. The callback at the very end still fires, before the
  // sequence's own OnComplete.
  Frames(22);
  // to_string prints six decimals, so "10.000000" also shows that the first tween had landed on
  // its end before the callback ran.
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "middle@10.000000", "b.start", "end", "seq.complete"}));
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceJoinAndInsertRunAlongside) {
  float x = 0, y = 0, z = 0;
  // The tweens keep references to x, y and z, which therefore have to outlive the sequence.
  auto tween = [](float& v, float end, double d) {
    return Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, end, d).SetEase(Ease::LINEAR);
  };
  auto seq = Tweens::NewSequence();
  // Join starts y together with x at 0, and Insert puts z at 0.5 s whatever was added before. The
  // length is the latest end, 0.5 + 1 = 1.5, and not the sum of the three.
  seq.Append(tween(x, 1, 1)).Join(tween(y, 1, 0.5)).Insert(0.5, tween(z, 1, 1));
  EXPECT_NEAR(seq.Duration(), 1.5, 1e-9);
  Frames(15);
  EXPECT_NEAR(x, 0.5, 1e-3);
  EXPECT_NEAR(y, 1, 1e-3);
  EXPECT_NEAR(z, 0, 1e-3);
  Frames(15);
  EXPECT_NEAR(x, 1, 1e-3);
  EXPECT_NEAR(z, 0.5, 1e-3);
  Frames(15);
  EXPECT_NEAR(z, 1, 1e-3);
}

// The callback sits at the end of the 0.5 s loop and has to fire once in each loop, the last
// included. Frame 20 is 5 frames into the second loop, by which time the value was set back to its
// start.
TEST_F(TweenTest, SequenceLoopsRewindTheirTweensAndFireCallbacksEachLoop) {
  int calls = 0, steps = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(ValueTween(1, 0.5).SetEase(Ease::LINEAR)).AppendCallback([&] { ++calls; });
  seq.SetLoops(3).OnStepComplete([&] { ++steps; }).SetId(7);
  Frames(20);  // 5 frames into the second loop
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(value, 5.0 / 15, 1e-3) << "the second loop starts again from the start value";
  Frames(25);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
  auto seq = Tweens::NewSequence();
  seq.Append(ValueTween(1, 0.5).SetEase(Ease::LINEAR)).SetLoops(2, LoopType::YOYO);
  // The first 15 frames go up and the next 5 come down: 1 - 5/15 = 10/15.
  Frames(20);
  EXPECT_NEAR(value, 10.0 / 15, 1e-3);
  Frames(10);
  EXPECT_NEAR(value, 0, 1e-3);
}

TEST_F(TweenTest, SequencesAreKilledByIdAndTakeNothingOnceStarted) {
  int kills = 0;
  auto seq = Tweens::NewSequence();
  seq.Append(ValueTween(1, 1)).SetId(9).OnKill([&] { ++kills; });
  Frames(2);
  // The sequence has started by now, so it refuses this tween and logs that. The count of 2 is the
  // sequence and the refused tween; the one held inside is not counted.
  seq.Append(Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1));
  EXPECT_TRUE(LogContains("takes no more"));
  EXPECT_EQ(Tweens::ActiveCount(), 2) << "the refused tween runs on its own";
  EXPECT_EQ(Tweens::KillById(9), 1);
  EXPECT_EQ(kills, 1);
  // Only the tween inside the sequence uses the fixture's setter, so the refused one, which is
  // still running, cannot disturb this comparison.
  const int setsAfter = sets;
  Frames(3);
  EXPECT_EQ(sets, setsAfter) << "what a killed sequence holds stops with it";
}

TEST_F(TweenTest, ATweenInsideASequenceIsNotControlledAlone) {
  Tween inner = ValueTween(1, 0.5).SetEase(Ease::LINEAR);
  auto seq = Tweens::NewSequence();
  seq.Append(inner);
  // Once appended, the tween is counted as part of its sequence and no longer by itself.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Frames(3);
  // Refused with a log line. The tween goes on and reaches 1 after 3 + 12 = 15 frames.
  inner.Kill();
  EXPECT_TRUE(LogContains("dies with its sequence"));
  Frames(12);
  EXPECT_NEAR(value, 1, 1e-3);
}

}  // namespace
