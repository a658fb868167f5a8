// The referee: his walk near the move being played, his breathing, and his poses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/ring/Referee.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

class RefereeTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    // The referee draws where he walks, so the seed makes each run of these tests take the same
    // steps.
    platform::SeedRandom(143);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    referee = Manager()->referee.Get();
    ASSERT_NE(referee, nullptr);
    at = platform::Transform::Of(referee->GetGameObject());
  }
  // A move playing at x in the ring.
  void MoveAt(float x) {
    // The object hangs under the animation holder, so x is in the ring's own units, the same as
    // the referee's local position.
    platform::GameObject* object = platform::CreateObject("Move", Manager()->animationHolder->GetGameObject());
    object->AddComponent<platform::Transform>()->SetLocalPosition({x, 20, 0});
    Manager()->SetCurrentAnimation(object->AddComponent<WAnimationItem>());
  }
  float X() const { return at->LocalPosition().x; }
  Referee* referee = nullptr;
  platform::Transform* at = nullptr;
};

// Only the height of the figure moves, between BREATH_SCALE and SCALE. Thirty frames are long
// enough to meet both ends.
TEST_F(RefereeTest, HeBreathesWhereHeStands) {
  EXPECT_FLOAT_EQ(at->LocalScale().x, Referee::SCALE);
  float low = 1, high = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    low = std::min(low, at->LocalScale().y);
    high = std::max(high, at->LocalScale().y);
  }
  EXPECT_NEAR(low, Referee::BREATH_SCALE, 1e-3f);
  EXPECT_NEAR(high, Referee::SCALE, 1e-3f);
  EXPECT_EQ(referee->animator->CurrentStateName(), "referee");
}

// His reach ends at -12, short of the move at -20. From 12 that is 24 units, or 8 seconds at 3 a
// second: at 0 after four, and arrived with 0.2 seconds to spare after the second wait.
TEST_F(RefereeTest, FarFromTheMoveHeWalksToTheEdgeOfHisReachAtThreeUnitsASecond) {
  at->SetLocalPosition({12, 22, 0});
  MoveAt(-20);
  referee->DoMove();
  EXPECT_FALSE(referee->referee->FlipX()) << "he faces left, the way he walks";
  engine->Advance(4);
  EXPECT_NEAR(X(), 0, 0.2f);
  engine->Advance(4.2);
  EXPECT_FLOAT_EQ(X(), -12);
  // From there every step is to -12 again: a walk of no length, each on a later pass.
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -12);
}

// Six units around 10 is 4 to 16, but his reach stops at 12, so he may stand from 4 to 12. The
// long run gives him many walks, each drawn anew.
TEST_F(RefereeTest, NearTheMoveHeStaysWithinSixUnitsOfIt) {
  at->SetLocalPosition({12, 22, 0});
  MoveAt(10);
  referee->DoMove();
  float low = 99, high = -99;
  for (int i = 0; i < 30 * 40; ++i) {
    Frames(1);
    low = std::min(low, X());
    high = std::max(high, X());
  }
  EXPECT_GE(low, 4);
  EXPECT_LE(high, 12);
  EXPECT_LT(low, 10) << "he walked";
}

// Six units short of 18 is 12, the edge of his reach and where he already stands, so each walk
// ends as it begins. Starting the next one within the same frame would never return.
TEST_F(RefereeTest, AWalkOfNoLengthNeverRecursesInAFrame) {
  at->SetLocalPosition({12, 22, 0});
  MoveAt(18);
  referee->DoMove();
  Frames(60);
  EXPECT_FLOAT_EQ(X(), 12);
}

TEST_F(RefereeTest, EachPoseStopsHimWhereHeIs) {
  const struct {
    void (Referee::*pose)();
    const char* state;
  } poses[] = {{&Referee::Countdown, "countdown"}, {&Referee::DQ, "dq"}, {&Referee::Bump, "bump"},
               {&Referee::Shake, "shake"}, {&Referee::Clear, "referee"}};
  for (const auto& pose : poses) {
    SCOPED_TRACE(pose.state);
    at->SetLocalPosition({12, 22, 0});
    MoveAt(-20);
    referee->DoMove();
    // One second in he is near 9 and still has far to go, so the pose interrupts a real walk.
    engine->Advance(1);
    const float stopped = X();
    (referee->*pose.pose)();
    Frames(2);
    EXPECT_EQ(referee->animator->CurrentStateName(), pose.state);
    // A walk left running would carry him six units further in this time.
    engine->Advance(2);
    EXPECT_FLOAT_EQ(X(), stopped) << "he stays until the next DoMove";
    EXPECT_FLOAT_EQ(at->LocalScale().x, Referee::SCALE);
  }
  // Without a move in the ring he does not walk at all.
  Manager()->SetCurrentAnimation(nullptr);
  const float still = X();
  referee->DoMove();
  engine->Advance(2);
  EXPECT_FLOAT_EQ(X(), still);
}

}  // namespace
}  // namespace tuvex::test
