// Timelines with marker tracks: the file's form and its refusals, the player's end (no loop, no
// hold), markers in time order before Stopped, handlers that destroy the player, the watchdog,
// and the derived "reverse" and mirrored animator states.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Timeline.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Receives the markers: each call is written down with its argument.
class Receiver : public Component {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so both are written out.
  Receiver() = default;
  Receiver(const Receiver&) = default;
  // Points at the fixture's list and is not owned. While it is null, notes are dropped.
  std::vector<std::string>* calls = nullptr;
  bool destroyOnKill = false;
  void Note(const std::string& what) {
    if (calls) calls->push_back(what);
  }
};

// Builds an object "Move" that carries both the player and the receiver, with a child "char1" for
// the tracks to target. Markers and Stopped write into the same list, so a test can check their
// order against each other.
class TimelinePlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OperationTable::Register<Receiver>("Hit", [](Receiver& r, const OperationArg& a) {
      // A marker without an argument is noted as "Hit", one with the integer 3 as "Hit:3".
      r.Note("Hit" + (std::holds_alternative<std::monostate>(a) ? std::string() : ":" + OperationTable::AsText(a)));
    });
    OperationTable::Register<Receiver>("Kill", [](Receiver& r, const OperationArg&) {
      // Noted before the destroy, while the receiver can still be used.
      r.Note("Kill");
      platform::Destroy(r.GetGameObject());
    });
    object = platform::CreateObject("Move");
    object->AddComponent<Transform>();
    anchor = platform::CreateObject("char1", object);
    anchor->AddComponent<Transform>();
    receiver = object->AddComponent<Receiver>();
    receiver->calls = &calls;
    player = object->AddComponent<TimelinePlayer>();
    player->Stopped.Add([this] { calls.push_back("STOP"); });
  }
  void TearDown() override {
    // Operations are registered through static calls, not on one player, so they are cleared here
    // and not left for the next test.
    OperationTable::Clear();
    EngineTest::TearDown();
  }
  // Parses the text and hands the player a shared, read-only copy. If parsing fails, the assertion
  // returns before the player is touched.
  void Use(const std::string& json) {
    auto parsed = Timeline::Parse(json, "test");
    ASSERT_TRUE(parsed.has_value());
    player->SetTimeline(std::make_shared<const Timeline>(*parsed));
  }
  GameObject* object = nullptr;
  GameObject* anchor = nullptr;
  Receiver* receiver = nullptr;
  TimelinePlayer* player = nullptr;
  std::vector<std::string> calls;
};

TEST(TimelineParse, RefusesWhatIsNoTimelineNamingTheFileAndTheField) {
  SetLogRingSize(200);
  ClearLogRing();
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"not json", "(not a JSON object)"},
      {R"({"markers": []})", "timeline.duration"},
      {R"({"duration": 0})", "timeline.duration"},
      {R"({"duration": -1})", "timeline.duration"},
      {R"({"duration": 1, "markers": [{"t": 0.5}]})", "markers[0].op"},
      {R"({"duration": 1, "markers": [{"t": "x", "op": "Hit"}]})", "markers[0].t"},
      {R"({"duration": 1, "markers": [{"t": 0.1, "op": "Hit", "int": 1.5}]})", "markers[0].int"},
      {R"({"duration": 1, "transform": [{"keys": []}]})", "transform[0].target"},
      {R"({"duration": 1, "transform": [{"target": "a", "keys": [{"t": 0, "x": "far"}]}]})", "transform[0].keys[0].x"},
      {R"({"duration": 1, "animation": [{"target": "a", "keys": [{"t": 0}]}]})", "animation[0].keys[0].state"},
      {R"({"duration": 1, "markers": {}})", "markers"},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so a line left by an earlier refusal cannot satisfy this one.
    ClearLogRing();
    EXPECT_FALSE(Timeline::Parse(c.text, "Animations/Broken").has_value()) << c.text;
    const auto lines = RecentLogLines();
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      // The file and the field must stand in the same log line.
      return l.find("Animations/Broken") != std::string::npos && l.find(c.field) != std::string::npos;
    });
    EXPECT_TRUE(named) << c.text << " should name " << c.field;
  }
}

// C and D share 1.5 s, and A and B share 0.5 s, with the later pair written first and the two
// mixed. Sorting by time has to be stable to give A, B, C, D, and each argument has to move along
// with its marker.
TEST(TimelineParse, MarkersComeInTimeOrderKeepingTheAuthoredOrderOfOneMoment) {
  auto t = Timeline::Parse(R"({"duration": 2, "markers": [
      {"t": 1.5, "op": "C"}, {"t": 0.5, "op": "A", "bool": true}, {"t": 1.5, "op": "D", "string": "x"},
      {"t": 0.5, "op": "B", "int": 3}]})", "test");
  ASSERT_TRUE(t.has_value());
  std::vector<std::string> order;
  for (const auto& m : t->Markers()) order.push_back(m.operation);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(std::get<bool>(t->Markers()[0].argument), true);
  EXPECT_EQ(std::get<int>(t->Markers()[1].argument), 3);
  EXPECT_EQ(std::get<std::string>(t->Markers()[3].argument), "x");
}

TEST_F(TimelinePlayerTest, AtOneAndAHalfTimesSpeedATimelineOfOneAndFortyFiveSecondsStopsAtOneSecondEachPlay) {
  Use(R"({"duration": 1.45, "markers": [{"t": 0, "op": "Hit"}, {"t": 1.45, "op": "Hit", "int": 9}]})");
  // The timeline's 1.45 s at 1.45 times the speed last 1.0 s of game time. The check allows one
  // frame either way, since the end is only noticed on an update.
  player->SetSpeed(1.45);
  // The second round shows that Play starts over: the markers at 0 and at the very end fire again,
  // and Stopped comes once more.
  for (int play = 0; play < 2; ++play) {
    calls.clear();
    const double start = platform::Time();
    player->Play();
    EXPECT_TRUE(calls.empty()) << "the first markers fire on the next update";
    while (player->IsPlaying() && platform::Time() - start < 3) engine->RunFrames(1);
    EXPECT_NEAR(platform::Time() - start, 1.0, 1.0 / 30 + 1e-6);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "Hit:9", "STOP"}));
  }
}

TEST_F(TimelinePlayerTest, AtFourTimesThreeMarkersOfOneFrameFireInTimeOrderBeforeStopped) {
  Use(R"({"duration": 1, "markers": [{"t": 0.99, "op": "Hit", "int": 3}, {"t": 0.95, "op": "Hit", "int": 1},
          {"t": 0.97, "op": "Hit", "int": 2}, {"t": 0.2, "op": "Hit", "int": 0}]})");
  // The time scale speeds up the clock that feeds the player, while its own speed stays as it is.
  platform::SetTimeScale(4);
  player->Play();
  engine->RunFrames(7);  // 7 frames of 4/30 s: the 0.2 marker only
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit:0"}));
  // A frame now covers 0.133 s. The step from 0.93 to 1.07 passes 0.95, 0.97, 0.99 and the end at
  // once, so the player has to order them itself, with Stopped last.
  engine->RunFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit:0", "Hit:1", "Hit:2", "Hit:3", "STOP"}));
  EXPECT_FALSE(player->IsPlaying());
  platform::SetTimeScale(1);
}

// Each channel has its own keys: x runs from 0 to 10, y has a single key, and r appears only in
// the last key and turns about z.
TEST_F(TimelinePlayerTest, TransformTracksMoveTheAnchorAndHoldTheLastFrameAfterTheEnd) {
  Use(R"({"duration": 1, "transform": [{"target": "char1", "keys": [{"t": 0, "x": 0, "y": 2}, {"t": 1, "x": 10, "r": 90}]}]})");
  player->Play();
  engine->Advance(0.5);
  Transform* at = Transform::Of(anchor);
  // The tolerance of 0.4 is a little more than the movement of one frame, 10 / 30.
  EXPECT_NEAR(at->LocalPosition().x, 5, 0.4f);
  EXPECT_FLOAT_EQ(at->LocalPosition().y, 2) << "a channel keyed once holds";
  engine->Advance(1);
  EXPECT_FLOAT_EQ(at->LocalPosition().x, 10);
  EXPECT_NEAR(at->LocalEulerAngles().z, 90, 1e-3);
  EXPECT_FALSE(player->IsPlaying());
}

// Both markers share one moment, so Hit is already due when Kill destroys the object that carries
// the player. The player has to notice this between two markers and leave out the rest, Stopped
// included.
TEST_F(TimelinePlayerTest, AHandlerThatDestroysTheItemEndsThePlaySafely) {
  Use(R"({"duration": 1, "markers": [{"t": 0.5, "op": "Kill"}, {"t": 0.5, "op": "Hit"}]})");
  // The reference reads null once the object is gone, which a raw pointer cannot show. From then
  // on the fixture's object, receiver and player must not be used.
  Ref<GameObject> alive(object);
  player->Play();
  engine->Advance(1.5);
  EXPECT_EQ(alive.Get(), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"Kill"})) << "nothing after the destroy, no Stopped";
}

// An unknown operation does not hold up the markers after it or the end of the play. The second
// play meets the same name again and adds no second log line.
TEST_F(TimelinePlayerTest, AnUnknownMarkerIsSkippedAndSaidOnce) {
  Use(R"({"duration": 0.5, "markers": [{"t": 0.1, "op": "Nobody"}, {"t": 0.2, "op": "Hit"}]})");
  for (int i = 0; i < 2; ++i) {
    player->Play();
    engine->Advance(1);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "STOP", "Hit", "STOP"}));
  const auto lines = RecentLogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no operation Nobody") != std::string::npos; }),
            1);
}

TEST_F(TimelinePlayerTest, ATimelineThatNeverReachesItsEndIsStoppedByTheWatchdogOnce) {
  Use(R"({"duration": 1, "markers": [{"t": 0.9, "op": "Hit"}]})");
  // At speed 0 the timeline's own clock stands still, so neither the marker at 0.9 nor the end is
  // ever reached. The watchdog therefore has to count game time: it leaves the play alone at 1.9 s
  // and has ended it by 2.1 s.
  player->SetSpeed(0);
  player->Play();
  engine->Advance(1.9);
  EXPECT_TRUE(player->IsPlaying());
  engine->Advance(0.2);
  EXPECT_FALSE(player->IsPlaying());
  engine->Advance(2);
  // Stopped still fires, once, so listeners waiting for the end are released. The marker that was
  // never reached is not made up for.
  EXPECT_EQ(calls, (std::vector<std::string>{"STOP"}));
  EXPECT_TRUE(LogContains("past its end, stopped"));
}

// The track names the anchor while the Animator sits on a child of it, so the player has to look
// below the target.
TEST_F(TimelinePlayerTest, AnimationTracksStartTheStatesOfTheAnimatorAtTheAnchor) {
  auto controller = std::make_shared<AnimatorController>();
  const int layer = controller->AddLayer("Base");
  auto clip = std::make_shared<AnimationClip>("lift", 1);
  clip->AddCurve("", AnimatedProperty::LOCAL_POSITION_X, {{0, 0}, {1, 4}});
  controller->AddState(layer, {"stand", nullptr, 1, true});
  controller->AddState(layer, {"lift", clip, 1, false});
  GameObject* figure = platform::CreateObject("Figure", anchor);
  figure->AddComponent<Transform>();
  auto* animator = figure->AddComponent<Animator>();
  animator->SetController(controller);
  Use(R"({"duration": 1, "animation": [{"target": "char1", "keys": [{"t": 0.3, "state": "lift"}]}]})");
  // Called once the figure is in place and the timeline is set, before Play.
  player->RebuildGraph();
  player->Play();
  engine->Advance(0.2);
  // No key has been reached at 0.2 s, so the animator is still in the first state added to its
  // layer. The key at 0.3 s lies between the two checks.
  EXPECT_EQ(animator->CurrentStateName(), "stand");
  engine->Advance(0.2);
  EXPECT_EQ(animator->CurrentStateName(), "lift");
}

class DerivedStatesTest : public EngineTest {};

// Only "idle" and "halfbend" are authored. The other names are worked out from "halfbend": a
// "reverse" ending, with or without a space, runs the clip from its end to its start, and a
// leading "re" mirrors it. Mirroring turns x 4 into -4 and a turn of 30 into -30, which reads as
// 330.
TEST_F(DerivedStatesTest, UnauthoredReverseAndRePlayAStateBackwardsAndMirrored) {
  auto controller = std::make_shared<AnimatorController>();
  const int layer = controller->AddLayer("Base");
  auto clip = std::make_shared<AnimationClip>("halfbend", 1);
  clip->AddCurve("", AnimatedProperty::LOCAL_POSITION_X, {{0, 0}, {1, 4}});
  clip->AddCurve("", AnimatedProperty::LOCAL_EULER_Z, {{0, 0}, {1, 30}});
  controller->AddState(layer, {"idle", nullptr, 1, true});
  controller->AddState(layer, {"halfbend", clip, 1, false});
  GameObject* object = platform::CreateObject("Figure");
  auto* at = object->AddComponent<Transform>();
  auto* animator = object->AddComponent<Animator>();
  animator->SetController(controller);
  const struct {
    const char* state;
    float xAtStart, xAtEnd, turnAtEnd;
  } cases[] = {{"halfbend", 0, 4, 30},
               {"halfbendreverse", 4, 0, 0},
               {"halfbend reverse", 4, 0, 0},
               {"rehalfbend", 0, -4, 330},
               {"rehalfbendreverse", -4, 0, 0}};
  for (const auto& c : cases) {
    animator->Play(c.state);
    engine->RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    // One frame has already run, which moves x by up to 4 / 30, about 0.13. The tolerance of 0.2
    // covers that.
    EXPECT_NEAR(at->LocalPosition().x, c.xAtStart, 0.2f) << c.state;
    // Longer than the 1 s clip, so the state has ended and its last pose must hold.
    engine->Advance(1.2);
    EXPECT_NEAR(at->LocalPosition().x, c.xAtEnd, 1e-3f) << c.state;
    EXPECT_NEAR(at->LocalEulerAngles().z, c.turnAtEnd, 1e-2f) << c.state;
  }
  ClearLogRing();
  // Neither name leads back to an authored state once its prefix or ending is taken off, so both
  // are logged as unknown.
  animator->Play("rereverse");
  animator->Play("nothing reverse");
  EXPECT_TRUE(LogContains("no state \"nothing reverse\""));
  EXPECT_TRUE(LogContains("no state \"rereverse\""));
}

}  // namespace
