// A match played to its end in the ring: move after move, the last pin turned into the winner's
// finisher with its banner and count, kick-outs, endings without a pin, disqualifications, the
// finisher lookup, and the clean-up between segments.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"

namespace tuvex::test {
namespace {

using FT = FinisherType;

// Plays whole matches in the opened ring through the ring's manager and checks them from outside,
// by the states of its animators, the current move, the banner's text and the two clocks. Setting
// up opens a booked match, picks two wrestlers with finishers, gives the manager its own finisher
// table and puts a counter in place of the show player's end handler. A test then starts a script
// or calls one step directly, runs frames until a state shows, and measures the time between
// states. The tests that go round several cases clear the ring in between, since queued calls and
// the once-only segment end would carry over.
class RingMatchTest : public RingTest {
 protected:
  // An ASSERT that fails here skips the test's body, but TearDown still runs, so TearDown has to
  // cope with a ring that never opened.
  void SetUp() override {
    RingTest::SetUp();
    // Seeded before the ring opens, so the draws made while it loads repeat from run to run as
    // well.
    platform::SeedRandom(48);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && !card->WrestlerFinisher().empty() && cards.size() < 2) cards.push_back(card.get());
    ASSERT_EQ(cards.size(), 2u);
    // Both finishers are number 3 (Elbow Drop), which ends with a count.
    Manager()->finishers = cards[0]->WrestlerFinisher() + ",3\n" + cards[1]->WrestlerFinisher() + ",3";
    // The test owns the match: the show player would move on to its next segment at the end.
    Manager()->OnSegmentDone.RemoveAll();
    // The handler captures this fixture, so the token is kept to take it off again before the
    // fixture goes.
    token = Manager()->OnSegmentDone.Add([this] { ++done; });
  }
  void TearDown() override {
    if (Manager()) Manager()->OnSegmentDone.Remove(token);
    RingTest::TearDown();
  }
  // A script has one move to a line, the move's name and then the side, A or B. A is cards[0] and
  // B is cards[1].
  void Play(const std::string& script, FT ending = FT::NONE) {
    Manager()->PlayMatchSequence(*cards[0], *cards[1], script, false, false, {}, ending);
  }
  std::string Banner() const { return Manager()->finisher->CurrentStateName(); }
  std::string Counter() const { return Manager()->pinCounter->CurrentStateName(); }
  // Gives an empty name when no move is current, so a condition polled between moves is simply
  // false instead of reading through null.
  std::string CurrentName() const {
    WAnimationItem* current = Manager()->CurrentAnimation();
    return current ? current->GetGameObject()->Name() : std::string();
  }
  // Runs frames until the condition holds or the clock has run `limit` more seconds; the time it held.
  // Times are of the game's clock; at a faster speed each takes that much less real time.
  double RunUntil(const std::function<bool()>& condition, double limit = 60) {
    // The limit counts from the call, not from the bell, so each stage of a match gets its own
    // allowance.
    const double end = Now() + limit;
    while (Now() < end) {
      // Tested before a frame is run: a condition that holds already returns the present time and
      // the clock doesn't move.
      if (condition()) return Now();
      Frames(1);
    }
    // The scene's clock doesn't go below zero, so callers tell a timeout by checking that the
    // result is above 0.
    return -1;
  }
  // This clock ignores the time scale. Comparing it with Now() shows that a wait really shrinks
  // with the speed: 0.5 s of game time takes 0.125 s at speed 4.
  static double Real() { return platform::UnscaledTime(); }

  std::vector<const WrestlerBaseCard*> cards;
  platform::EventToken token = 0;
  int done = 0;
};

TEST_F(RingMatchTest, ASinglesMatchPlaysOutToTheWinnersFinisherCountAndStandingWinner) {
  for (const double speed : {1.0, 4.0}) {
    SCOPED_TRACE(speed);
    done = 0;
    platform::SetTimeScale(speed);
    // Both clocks are read before Play, because the half second up to the first move counts from
    // the bell.
    const double bell = Now();
    const double realBell = Real();
    Play("Punch,A\nAxhandle,B\nPin,A");
    WAnimationItem* first = Manager()->CurrentAnimation();
    ASSERT_NE(first, nullptr);
    const double started = RunUntil([&] { return first->playableDirector->IsPlaying(); }, 2);
    EXPECT_NEAR(started - bell, 0.5, 0.05);
    EXPECT_NEAR(Real() - realBell, 0.5 / speed, 0.05);
    // The last pin has become the winner's finisher by the time the move before it ends.
    const double boom = RunUntil([&] { return Banner() == "boom"; });
    ASSERT_GT(boom, 0);
    // finisherID counts from 1 and the list from 0: id 3 is finisherMoves[2].
    EXPECT_NE(CurrentName().find(Manager()->finisherMoves[static_cast<std::size_t>(Manager()->finisherID - 1)]), std::string::npos)
        << CurrentName();
    EXPECT_FLOAT_EQ(platform::Transform::Of(Manager()->finisher->GetGameObject())->LocalScale().x, 0.4f);
    const double pin = RunUntil([&] { return CurrentName().starts_with("Pin"); }, 1);
    // One frame of the game's clock at this speed.
    EXPECT_NEAR(pin - boom, 0.2, 0.02 + speed / 60);
    const double count = RunUntil([&] { return Counter() == "pin3"; });
    ASSERT_GT(count, 0);
    // The count alone must not end the segment; the winner still has to rise.
    EXPECT_EQ(done, 0);
    // Held on to from here, because the positions of the pair are read from this same item after
    // the end.
    WAnimationItem* pinned = Manager()->CurrentAnimation();
    const double realCount = Real();
    const double end = RunUntil([&] { return done > 0; });
    ASSERT_GT(end, 0);
    // 4.3 s to the rise, then the rise itself over the transition.
    EXPECT_NEAR(end - count, 4.3 + Manager()->transitionSpeed, 0.1);
    EXPECT_NEAR(Real() - realCount, (4.3 + Manager()->transitionSpeed) / speed, 0.1);
    // Read once the segment is over, when the rise is complete: the winner then stands 5 to the
    // left of the loser and 4 above.
    const platform::Vector3 winner = pinned->char1->LocalPosition();
    const platform::Vector3 loser = pinned->char2->LocalPosition();
    EXPECT_NEAR(winner.x - loser.x, -5, 0.01);
    EXPECT_NEAR(winner.y - loser.y, 4, 0.01);
    EXPECT_EQ(Counter(), "idle");
    // Long enough for a second end, left queued by mistake, to show in the counter.
    Frames(120);
    EXPECT_EQ(done, 1) << "the segment ends once";
    Manager()->Clear();
    Frames(2);
  }
}

// The kick-out sits in the middle of the script, so its pin stops at two and another move has to
// follow. The item of that pin is remembered, and the moment the current item differs from it is
// when the match goes on.
TEST_F(RingMatchTest, AKickOutShowsTwoAndTheMatchGoesOnAfterTwoPointThreeSeconds) {
  Play("Punch,A\nKickout,B\nPunch,A\nPin,A");
  const double count = RunUntil([&] { return Counter() == "pin2"; });
  ASSERT_GT(count, 0);
  WAnimationItem* pin = Manager()->CurrentAnimation();
  EXPECT_TRUE(pin->isKickout);
  const double next = RunUntil([&] { return Manager()->CurrentAnimation() != pin; });
  // The wait, then the kick-out walk (ts after ts) and its 2 ts pause.
  EXPECT_NEAR(next - count, 2.3 + 2 * Manager()->transitionSpeed, 0.1);
  EXPECT_EQ(done, 0);
}

// These three ids take the branch without a count: the counter stays idle, the referee goes to
// "dq", and the end comes 2.3 s plus the transition later, where a counted pin takes 4.3 s plus
// the transition.
TEST_F(RingMatchTest, AfterFinishersFifteenTwentyAndTwentyOneThePinHasNoCountButTheEndBell) {
  for (const int id : {15, 20, 21}) {
    SCOPED_TRACE(id);
    done = 0;
    // The finisher's pin straight away, with nothing after it.
    Play("Punch,A");
    // Set after Play, so that this is the id in force when PlayPin runs on a following frame.
    Manager()->finisherID = id;
    Manager()->CallLater("PlayPin", 0);
    Frames(2);
    ASSERT_TRUE(CurrentName().starts_with(id == 15 ? "Pin Lower" : "Pin Upper")) << CurrentName();
    const double stop = RunUntil([&] { return Manager()->referee->animator->CurrentStateName() == "dq"; });
    ASSERT_GT(stop, 0);
    EXPECT_EQ(Counter(), "idle");
    const double end = RunUntil([&] { return done > 0; });
    EXPECT_NEAR(end - stop, 2.3 + Manager()->transitionSpeed, 0.1);
    Manager()->Clear();
    Frames(2);
  }
}

TEST_F(RingMatchTest, TheFinisherIsTheFirstLineThatHoldsTheNameAndUnknownsAreBrainbuster) {
  const std::string name = cards[0]->WrestlerFinisher();
  const int id = cards[0]->WrestlerID();
  // Each row is a finisher table, the move expected back and the id expected to remain. The first
  // row shows that a line matches by containing the name: "Super" plus the name comes first, so 12
  // wins over the exact line with 3. Ids 11 and 99 are kept although the move falls back to
  // Brainbuster; a number that can't be read gives 0.
  struct Case {
    std::string finishers;
    std::string move;
    int finisherID;
  } cases[] = {
      {"Super " + name + ",12\n" + name + ",3", "Brainbuster", 12},
      {name + ",3", "Elbow Drop", 3},
      {"Nobody's Move,5", "Brainbuster", 0},
      {name + ",11", "Brainbuster", 11},
      {name + ",99", "Brainbuster", 99},
      {name + ",x", "Brainbuster", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finishers);
    Manager()->finishers = c.finishers;
    // Cleared for each row, so that an id left by the row before can't pass for this one's.
    Manager()->finisherID = 0;
    EXPECT_EQ(Manager()->GetFinisher(id), c.move);
    EXPECT_EQ(Manager()->finisherID, c.finisherID);
  }
  // Any value other than 0 will do: it shows that an unknown wrestler leaves the id alone instead
  // of resetting it.
  Manager()->finisherID = 7;
  EXPECT_EQ(Manager()->GetFinisher(0), "Brainbuster") << "no such wrestler";
  EXPECT_EQ(Manager()->finisherID, 7);
}

// The card on the segment overrides the wrestler's own line in the table, which would give 3.
// Sixty draws are ample for three values, and comparing whole sets checks both that each one turns
// up and that no other does.
TEST_F(RingMatchTest, CardTwoTwentySevenAlwaysDrawsFifteenTwentyOrTwentyOne) {
  Segment segment;
  auto card = std::make_shared<BaseCard>();
  card->id = 227;
  segment.cards.push_back(card);
  // The player is given a pointer to a local segment, so its own one is put back before the local
  // goes out of scope.
  Segment* was = ShowPlayer::instance->GetSegment();
  ShowPlayer::instance->SetSegment(&segment);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    Manager()->GetFinisher(cards[0]->WrestlerID());
    seen.insert(Manager()->finisherID);
  }
  ShowPlayer::instance->SetSegment(was);
  EXPECT_EQ(seen, (std::set<int>{15, 20, 21}));
}

TEST_F(RingMatchTest, ABannerShowsTheOwnersFinisherOrTheStolenOneInTheLosersColours) {
  for (const FT type : {FT::NONE, FT::STOLEN}) {
    Play("Punch,A\nPin,A");
    Manager()->finisherType = type;
    Manager()->finisherID = 3;
    // A stolen finisher belongs to the second wrestler of the current pair, an ordinary one to the
    // first.
    const WCharPrefab* owner = type == FT::STOLEN ? Manager()->CurrentAnimation()->wChar2.Get()
                                                  : Manager()->CurrentAnimation()->wChar1.Get();
    // The figures' objects are named by wrestler id, which is how the card is found again.
    const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(std::stoi(owner->GetGameObject()->Name()));
    ASSERT_NE(wrestler, nullptr);
    // Called directly, without waiting for the punch to play out; it shows the banner and queues
    // PlayPin.
    Manager()->PlayFinisher();
    Frames(1);
    EXPECT_EQ(Manager()->label->Text(), wrestler->WrestlerFinisher() + "<sprite name=emoji>");
    EXPECT_EQ(Banner(), "boom");
    EXPECT_TRUE(Manager()->IsCallPending("PlayPin"));
    Manager()->Clear();
    EXPECT_FALSE(Manager()->IsCallPending("PlayPin")) << "a pending pin would fall on the next segment";
    Frames(2);
  }
}

TEST_F(RingMatchTest, EndingsWithoutAPinShowTheirBannerRingTheBellAndEndThreeSecondsLater) {
  struct Case {
    FT type;
    const char* text;
  } cases[] = {{FT::TLD, "Time Limit Draw<sprite name=emoji>"},
               {FT::CO, "Countout<sprite name=emoji>"},
               {FT::DCO, "Double Countout<sprite name=emoji>"},
               {FT::DQ, "Disqualification<sprite name=emoji>"},
               {FT::DDQ, "Double Disqualification<sprite name=emoji>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    done = 0;
    // Lifts the block on a second segment end, which the row before has used up; without it this
    // row's end would be dropped and done would stay 0.
    Manager()->ClearCurrentAnimation();
    Manager()->PlayTimeLimit(c.type);
    const double at = Now();
    Frames(1);
    EXPECT_EQ(Manager()->label->Text(), c.text);
    // The five endings share one colour, whatever their text.
    EXPECT_EQ(Manager()->layer1->GetColor(), Manager()->fonts[19].color3);
    EXPECT_EQ(Manager()->referee->animator->CurrentStateName(), "dq");
    const double end = RunUntil([&] { return done > 0; }, 5);
    EXPECT_NEAR(end - at, 3, 0.05);
    Manager()->Clear();
  }
  // Outside the table the last banner stays.
  Manager()->PlayTimeLimit(FT::NONE);
  EXPECT_EQ(Manager()->label->Text(), "Double Disqualification<sprite name=emoji>");
}

TEST_F(RingMatchTest, ATimeLimitScriptEndsThroughItsBanner) {
  // There is no pin in this script, so the ending passed to Play has to close the match once the
  // moves run out.
  Play("Punch,A\nPunch,B", FT::TLD);
  const double end = RunUntil([&] { return done > 0; });
  ASSERT_GT(end, 0);
  EXPECT_EQ(Manager()->label->Text(), "Time Limit Draw<sprite name=emoji>");
  Frames(200);
  EXPECT_EQ(done, 1);
}

TEST_F(RingMatchTest, ADisqualifiedMoveNeverPlaysAndTheWrestlersWalkToTheReferee) {
  for (const char* name : {"DQ", "DDQ"}) {
    SCOPED_TRACE(name);
    done = 0;
    // The script carries a time limit ending, yet the banner expected below is the
    // disqualification's: the mark on the move takes precedence.
    Play("Punch,A\nPunch,B\nPin,A", FT::TLD);
    WAnimationItem* marked = Manager()->sequenceItems.front().Get();
    // The manager knows a disqualified move by its object's name, so renaming the queued item is
    // enough to mark it.
    marked->GetGameObject()->SetName(name);
    const bool shook = RunUntil([&] { return Manager()->referee->animator->CurrentStateName() == "shake"; }) > 0;
    EXPECT_TRUE(shook);
    EXPECT_EQ(Manager()->CurrentAnimation(), marked);
    EXPECT_FALSE(marked->playableDirector->IsPlaying()) << "the marked move never plays";
    const double end = RunUntil([&] { return done > 0; });
    ASSERT_GT(end, 0);
    EXPECT_EQ(Manager()->label->Text(),
              std::string(name == std::string("DQ") ? "Disqualification" : "Double Disqualification") + "<sprite name=emoji>");
    Manager()->Clear();
    Frames(2);
  }
}

TEST_F(RingMatchTest, ASecondSegmentEndIsDroppedUntilTheNextBell) {
  Manager()->EndMatch();
  Manager()->EndMatch();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(LogContains("a second end is dropped"));
  // Dropping the current animation also resets the once-only end, so the third call counts and
  // done goes from 1 to 2.
  Manager()->ClearCurrentAnimation();
  Manager()->EndMatch();
  EXPECT_EQ(done, 2);
}

// Sets up one of each thing a clean-up meets: a camera tween with id 666, which must survive, and
// a holder tween without that id and a queued call, which must both go.
TEST_F(RingMatchTest, ClearPutsTheRingBackAndSparesTheSegmentFade) {
  Play("Punch,A\nPin,A");
  auto* camera = platform::Camera::MainCamera();
  ASSERT_NE(camera, nullptr);
  platform::Transform* cameraAt = platform::Transform::Of(camera->GetGameObject());
  platform::Tweens::MoveX(cameraAt, 40, 5).SetId(666);
  platform::Tweens::MoveY(Manager()->animationHolder.Get(), 40, 5);
  Manager()->CallLater("Explosion2", 0.5);
  Manager()->Clear();
  // Taken after Clear, so ten more frames with the same position prove that the tween is dead and
  // not just rewound.
  const platform::Vector3 holderAt = Manager()->animationHolder->Position();
  EXPECT_FALSE(Manager()->IsCallPending("Explosion2"));
  EXPECT_EQ(Manager()->CurrentAnimation(), nullptr);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 110);
  EXPECT_EQ(Banner(), "idle");
  Frames(10);
  EXPECT_EQ(Manager()->animationHolder->GetGameObject()->ChildCount(), 0);
  EXPECT_EQ(Manager()->animationHolder->Position(), holderAt) << "the holder's move was killed";
  EXPECT_GT(cameraAt->Position().x, 0) << "the segment fade runs on";
  // The spared tween would otherwise run for most of its 5 s.
  platform::Tweens::KillById(666);
}

// Late calls can find the ring already empty. Each of these must log and return without making a
// move current.
TEST_F(RingMatchTest, APinOrExplosionWithNothingInTheRingDoesNothing) {
  Manager()->Clear();
  Frames(2);
  Manager()->PlayPin();
  Manager()->Explosion2();
  Manager()->Explosion3();
  EXPECT_EQ(Manager()->CurrentAnimation(), nullptr);
  EXPECT_TRUE(LogContains("no finisher move with its pair in the ring"));
  EXPECT_TRUE(LogContains("no move or victim left"));
}

}  // namespace
}  // namespace tuvex::test
