// Animator state machines evaluated headless: default states, clips on transforms, colours and
// activity, trigger and bool transitions, exit times, cross-fades, speed and freezing.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;
using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

// Plays small state machines on one object and reads the result back as a position, colour or
// active flag. Clips made by the helpers write local x, so a single number tells which state is
// playing and how far it has got. The fixture builds the object and its animator, and each test
// attaches a controller before running frames. Expected values are worked out from frames of a
// thirtieth of a second, so changing the frame rate would change nearly every number here.
std::shared_ptr<AnimationClip> Ramp(const std::string& name, float from, float to, float length) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->AddCurve("", AnimatedProperty::LOCAL_POSITION_X, {{0, from}, {length, to}});
  return clip;
}

// A single key at time 0 gives the curve no length of its own, so the clip's length is passed
// explicitly. Exit times and blend lengths depend on it.
std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, float length) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddCurve("", AnimatedProperty::LOCAL_POSITION_X, {{0, x}});
  return clip;
}

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = platform::CreateObject("Fighter");
    transform = object->AddComponent<platform::Transform>();
    animator = object->AddComponent<Animator>();
  }

  // Idle (looping ramp 0..10 over 1 s), Jump (0.5 s hold at 50, no loop) back to Idle at its
  // end, Hurt from any state on a bool, and Taunt on a trigger from Idle.
  std::shared_ptr<AnimatorController> Fighter() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("jump", Type::TRIGGER);
    c->AddParameter("hurt", Type::BOOL);
    const int base = c->AddLayer("Base");
    // Idle is added first, and with no call to SetDefaultState the first state of a layer is where
    // it starts.
    c->AddState(base, {"Idle", Ramp("idle", 0, 10, 1), 1, true});
    c->AddState(base, {"Jump", Hold("jump", 50, 0.5f), 1, false});
    c->AddState(base, {"Hurt", Hold("hurt", -5, 1), 1, true});
    c->AddTransition(base, {"Idle", "Jump", {{"jump", Mode::IF}}, false, 1, 0});
    // There is no condition here, only the exit time. At 1, one full pass of the clip, Jump goes
    // back to Idle by itself.
    c->AddTransition(base, {"Jump", "Idle", {}, true, 1, 0});
    // The empty source name makes this a rule from any state. It also applies while Hurt itself is
    // playing, so the animator must not enter Hurt again on every frame.
    c->AddTransition(base, {"", "Hurt", {{"hurt", Mode::IF}}, false, 1, 0});
    c->AddTransition(base, {"Hurt", "Idle", {{"hurt", Mode::IF_NOT}}, false, 1, 0});
    return c;
  }

  float X() const { return transform->LocalPosition().x; }

  platform::GameObject* object = nullptr;
  platform::Transform* transform = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheDefaultStatePlaysItsClipOnScaledTime) {
  animator->SetController(Fighter());
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // 15 frames are 0.5 s, half of the ramp from 0 to 10.
  engine->RunFrames(15);
  EXPECT_NEAR(X(), 5, 1e-3);
  platform::SetTimeScale(0);
  engine->RunFrames(10);
  EXPECT_NEAR(X(), 5, 1e-3) << "time scale 0 freezes it";
  platform::SetTimeScale(1);
  engine->RunFrames(21);  // 36 frames: looped to 0.2 of the second pass
  EXPECT_NEAR(X(), 2, 1e-3);
  // Normalized time keeps counting passes: 36 frames of a 1 s clip give 1.2, while the position
  // uses only the 0.2.
  EXPECT_NEAR(animator->NormalizedTime(), 1.2, 1e-3);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByItsTransitionAndExitTimeReturns) {
  animator->SetController(Fighter());
  engine->RunFrames(3);
  animator->SetTrigger("jump");
  engine->RunFrame();
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  EXPECT_TRUE(animator->IsName("Base.Jump"));
  engine->RunFrame();
  EXPECT_FLOAT_EQ(X(), 50);
  // The jump lasts 15 frames. One has run since the state was entered, and these 14 complete it.
  engine->RunFrames(14);  // the 0.5 s jump ends and its exit time takes it back
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  engine->RunFrames(5);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up";

  animator->SetTrigger("jump");
  // Set and reset fall between two frames, so the animator never sees the trigger when it next
  // looks at its transitions.
  animator->ResetTrigger("jump");
  engine->RunFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsAnAnyStateTransitionWithoutRetriggering) {
  animator->SetController(Fighter());
  animator->SetBool("hurt", true);
  EXPECT_TRUE(animator->GetBool("hurt"));
  engine->RunFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Hurt");
  engine->RunFrames(10);
  EXPECT_EQ(animator->CurrentStateName(), "Hurt");
  // One frame entered Hurt and ten more ran on its 1 s clip, which gives a third. A restart on
  // each frame would keep this near 0.
  EXPECT_NEAR(animator->NormalizedTime(), 10.0 / 30, 1e-3) << "not restarted every frame by the any-state rule";
  animator->SetBool("hurt", false);
  engine->RunFrames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayRestartsAtOnceAndUnknownStatesWarn) {
  animator->SetController(Fighter());
  engine->RunFrames(9);
  animator->Play("Idle", 0, 0.5f);
  engine->RunFrame();
  // Exactly half of the ramp is expected, not half plus a frame, so the frame that applies Play
  // does not also advance the time.
  EXPECT_NEAR(X(), 5, 1e-3) << "applied in this frame's pass, at the asked time";
  animator->Play("Nowhere");
  EXPECT_TRUE(LogContains("no state \"Nowhere\""));
  engine->RunFrame();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_TRUE(animator->HasState("Jump"));
  EXPECT_FALSE(animator->HasState("Nowhere"));
  // The state exists only in layer 0, and asking for a layer the controller does not have answers
  // false.
  EXPECT_FALSE(animator->HasState("Jump", 3));
  // "jump" is declared as a trigger. Setting it as a bool is refused with a warning and not
  // converted.
  animator->SetBool("jump", true);
  EXPECT_TRUE(LogContains("no bool \"jump\""));
}

TEST_F(AnimatorTest, CrossFadeBlendsOverATenthOfTheTargetLength) {
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  // Low sits at 0 and High at 30, so x divided by 30 is the weight of the state being faded in.
  c->AddState(base, {"Low", Hold("low", 0, 1), 1, true});
  c->AddState(base, {"High", Hold("high", 30, 3), 1, true});
  animator->SetController(c);
  engine->RunFrame();
  // The duration is a fraction of the target's length, not seconds: 0.1 of 3 s is 0.3 s or 9
  // frames. After 3 of them the weight is 3/9 and x is 10.
  animator->CrossFade("High", 0.1f);  // 0.3 s of the 3 s state
  engine->RunFrames(3);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "Low") << "the state being left stays current during the blend";
  EXPECT_NEAR(X(), 30 * (3.0 / 9), 1e-3);
  engine->RunFrames(6);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "High");
  EXPECT_NEAR(X(), 30, 1e-3);
}

TEST_F(AnimatorTest, SpeedAndDisablingControlTime) {
  animator->SetController(Fighter());
  animator->SetSpeed(2);
  // 6 frames are 0.2 s, and at speed 2 the clip has moved 0.4 s, which puts x at 4.
  engine->RunFrames(6);
  EXPECT_NEAR(X(), 4, 1e-3);
  animator->SetEnabled(false);
  engine->RunFrames(6);
  EXPECT_NEAR(X(), 4, 1e-3) << "disabled is frozen";
  animator->SetEnabled(true);
  // Time spent disabled is not caught up. 3 frames at speed 2 add 0.2 s to the 0.4 s reached
  // before, so x is 6 and not 10.
  engine->RunFrames(3);
  EXPECT_NEAR(X(), 6, 1e-3);
}

TEST_F(AnimatorTest, ClipsKeyChildrenColoursAndActivity) {
  platform::GameObject* flash = platform::CreateObject("Flash", object);
  auto* graphic = flash->AddComponent<platform::Graphic>();
  auto clip = std::make_shared<AnimationClip>("blink");
  clip->AddCurve("Flash", AnimatedProperty::COLOR_A, {{0, 1}, {1, 0}});
  // Activity is stepped and not blended between keys. The flag stays on until the key at 0.5 s and
  // is off from there.
  clip->AddCurve("Flash", AnimatedProperty::ACTIVE, {{0, 1}, {0.5f, 0}, {1, 0}});
  // No child has this path. The curve must be skipped without an exception and without stopping
  // the other curves, which the exception count at the end confirms.
  clip->AddCurve("Missing/Child", AnimatedProperty::LOCAL_SCALE_X, {{0, 2}});
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  c->AddState(base, {"Blink", clip, 1, false});
  animator->SetController(c);
  engine->RunFrames(6);
  EXPECT_NEAR(graphic->GetColor().a, 0.8f, 1e-3);
  EXPECT_TRUE(flash->ActiveSelf());
  // 16 frames in all are about 0.53 s, just past the key that switches the object off.
  engine->RunFrames(10);
  EXPECT_FALSE(flash->ActiveSelf()) << "stepped keys switch at their time";
  // At 46 frames the clip's 1 s is long over. A looping clip would be back near the middle of its
  // fade.
  engine->RunFrames(30);
  EXPECT_NEAR(graphic->GetColor().a, 0, 1e-3) << "a clip that does not loop holds its end";
  EXPECT_EQ(engine->ExceptionCount(), 0u);
}

TEST_F(AnimatorTest, LaterLayersOverrideEarlierOnes) {
  auto c = std::make_shared<AnimatorController>();
  const int base = c->AddLayer("Base");
  c->AddState(base, {"Walk", Ramp("walk", 0, 10, 1), 1, true});
  const int top = c->AddLayer("Top");
  // A state without a clip writes nothing, so the layer below shows through until another state is
  // played here.
  c->AddState(top, {"Empty", nullptr, 1, true});
  c->AddState(top, {"Pinned", Hold("pinned", 99, 1), 1, true});
  animator->SetController(c);
  engine->RunFrames(3);
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_EQ(animator->CurrentStateName(1), "Empty");
  animator->Play("Pinned", 1);
  engine->RunFrame();
  // Both layers write the same property and the later one wins outright: the result is 99, with no
  // share of the walk.
  EXPECT_NEAR(X(), 99, 1e-3);
  EXPECT_EQ(animator->CurrentStateName(0), "Walk");
}

TEST(AnimatorControllerBuild, BadTransitionsAreRefused) {
  // This test has no fixture, so it sets up and empties the log ring itself.
  platform::SetLogRingSize(100);
  platform::ClearLogRing();
  AnimatorController c;
  c.AddParameter("go", Type::TRIGGER);
  const int base = c.AddLayer("Base");
  c.AddState(base, {"A", nullptr, 1, true});
  c.AddState(base, {"B", nullptr, 1, true});
  // With neither a condition nor an exit time, nothing could ever cause this transition.
  c.AddTransition(base, {"A", "B", {}, false, 1, 0});                    // never takeable
  c.AddTransition(base, {"A", "C", {{"go", Mode::IF}}, false, 1, 0});    // unknown state
  c.AddTransition(base, {"A", "B", {{"stop", Mode::IF}}, false, 1, 0});  // unknown parameter
  c.AddTransition(base, {"A", "B", {{"go", Mode::IF}}, false, 1, 0});
  // Refused transitions are not stored, so only the last of the four remains.
  EXPECT_EQ(c.Layers()[0].transitions.size(), 1u);
  c.SetDefaultState(base, "B");
  // The default state is kept as an index in the order of adding, so B is 1.
  EXPECT_EQ(c.Layers()[0].defaultState, 1);
  EXPECT_EQ(c.FindState(base, "Base.A"), 0);
  // A name may carry its layer as a prefix, but the prefix has to match the layer's whole name.
  EXPECT_EQ(c.FindState(base, "Bas.A"), -1);
}

}  // namespace
