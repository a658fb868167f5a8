// Battle royals and tag teams in the ring: the royal's pairs at their spots, the juggler's
// decisions, walks and final, whole seeded royals to their end, the tag partners on the apron
// and the hand-over that brings one of them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RigRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/KeyValueStore.h"
#include "playback/player/ShowPlayer.h"
#include "playback/ring/Juggler.h"
#include "playback/ring/RingFigure.h"
#include "playback/ring/SidePunch.h"
#include "playback/ring/WAniationManager.h"
#include "playback/ring/WAnimationItem.h"
#include "playback/ring/WCharPrefab.h"
#include "playback/ring_fixture.h"
#include "support/scripted_random.h"

namespace tuvex::test {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using Team = WAniationManager::Team;
using Seq = WAnimationItem::SequenceType;

// Cuts a name at its first "(Clone)", so "Body Slam Out 2(Clone)" compares equal to the move's own
// name. A name without that mark comes back whole.
std::string Plain(std::string name) {
  const auto at = name.find("(Clone)");
  return at == std::string::npos ? name : name.substr(0, at);
}

// The component is dereferenced at once, so callers pass one they have already checked or have
// just made.
Transform* Of(const platform::Component* c) { return Transform::Of(c->GetGameObject()); }
// The tabled spots are in units a tenth of the ring's.
constexpr float Spot = WAniationManager::SPOT_SCALE;

// Fixture that has the base fixture start a booked match, to get a live show player and manager,
// and then takes the ring over. It keeps a roster of twenty distinct characters for the tests to
// pick from by index, replaces the segment-done listeners with a counter, and offers helpers that
// build pairs and jugglers by hand so that one decision can be played without a whole royal around
// it.
class RingRoyalTest : public RingTest {
 protected:
  void SetUp() override {
    RingTest::SetUp();
    // The seed is set before the show is watched, so whatever the match and the later set-up draw
    // is the same on each run.
    platform::SeedRandom(50);
    ASSERT_NE(Watch(Booked({Type::MATCH})), nullptr);
    ASSERT_NE(Manager(), nullptr);
    // The set keeps one card for each character number; two looks of one character would otherwise
    // count as two wrestlers.
    std::set<int32_t> characters;
    for (const auto& [id, card] : DataLoader::Instance().wrestlers)
      if (card && characters.insert(card->characterNumber).second && roster.size() < 20) roster.push_back(card);
    // The small catalogue has a few characters; the rest of a big royal are made like its first.
    ASSERT_FALSE(roster.empty());
    // Fills the roster up to twenty. With four characters in the catalogue, k runs from 0 to 15
    // and the ids from 9100 to 9115. Each extra gets its own id, character number and string id,
    // because figures are told apart by name and a shared one would make two wrestlers look like
    // one.
    for (int32_t k = 0; roster.size() < 20; ++k) {
      auto extra = std::make_shared<WrestlerBaseCard>(*roster.front());
      extra->id = 9100 + k;
      extra->characterNumber = 910 + k;
      extra->stringID = std::to_string(extra->id);
      // The extra must also be in the catalogue and not just in the roster: a final looks its two
      // wrestlers up there by id. Add has to succeed, so an id already taken stops the set-up.
      ASSERT_TRUE(DataLoader::Instance().wrestlers.Add(extra->id, extra));
      roster.push_back(extra);
    }
    // Earlier listeners go first, so that the end of a segment raises the counter and does not
    // move the show on to something else in the middle of a test.
    Manager()->OnSegmentDone.RemoveAll();
    token = Manager()->OnSegmentDone.Add([this] { ++done; });
    // The tests own the ring for longer than a segment may stay silent.
    ShowPlayer::instance->CancelCall(ShowPlayer::WATCHDOG_CALL);
  }
  void TearDown() override {
    // A test that stops at a failed assertion can leave its scripted source installed; it is taken
    // out here so that it does not decide the next test's draws.
    platform::SetRandomSource(nullptr);
    if (Manager()) {
      // This has to come before the base class's tear-down, while the manager may still be there
      // to let go of the listener, which captures this fixture. A test can also end with no
      // manager, hence the check above.
      Manager()->OnSegmentDone.Remove(token);
      Manager()->SetIsBR(false);
    }
    RingTest::TearDown();
  }

  // Takes the first n of the roster in order, so TeamOf(10)[3] is the wrestler whose figure is
  // named by Id(3). n must not pass the roster's twenty.
  Team TeamOf(int n) const { return Team(roster.begin(), roster.begin() + n); }
  GameObject* Holder() const { return Manager()->animationHolder->GetGameObject(); }
  // Looks at the holder's direct children alone and skips those that carry no move item.
  std::vector<WAnimationItem*> Items() const {
    std::vector<WAnimationItem*> items;
    for (int i = 0; i < Holder()->ChildCount(); ++i)
      if (auto* item = Holder()->GetChild(i)->GetComponent<WAnimationItem>()) items.push_back(item);
    return items;
  }
  // Reads who stands under an anchor now from the hierarchy itself. The answer is null once the
  // figure has been destroyed, and a new figure after a pair has been set up afresh.
  static WCharPrefab* Figure(const Transform* anchor) {
    return anchor->GetGameObject()->GetComponentInChildren<WCharPrefab>(true);
  }
  // A missing figure gives an empty name, so a comparison with a wrestler's id fails as an
  // ordinary expectation and does not crash the run.
  static std::string Name(const WCharPrefab* figure) { return figure ? figure->GetGameObject()->Name() : ""; }
  // Uses WrestlerID and not the card's own id, since the two differ once another look is chosen
  // and the figures are named by the former.
  int Id(int k) const { return roster[static_cast<std::size_t>(k)]->WrestlerID(); }
  // A pair of the royal made as the set-up makes one, with its wrestlers given.
  WAnimationItem* Pair(const std::string& move, float x, Direction facing, int first, int second) {
    // The new pair is put under the holder but into neither Moves nor Idles; the caller does that,
    // and so decides how many pairs count as fighting or waiting.
    GameObject* object = platform::Instantiate("Animations/" + move, Holder());
    auto* item = object->GetComponent<WAnimationItem>();
    // x is a position under the holder as it stands, not multiplied by Spot as the tabled spots
    // are. The tests use 10, 0 and -10 for the right side, the centre and the left side.
    Of(item)->SetLocalPosition({x, -0.75f, 0});
    // The tests set the manager's winner before they come here, and afterwards read from
    // item->winner which side of the pair he is on.
    item->Init(RingFigure::Template(first), RingFigure::Template(second), facing, Direction::NONE);
    return item;
  }
  // A juggler on a pair that has not started: the test plays its decisions itself.
  static Juggler* Juggle(WAnimationItem* item) {
    // The juggler would start on the next frame. Its pair is handed to it directly, so that its
    // methods can be called before any frame has run.
    auto* juggler = item->GetGameObject()->AddComponent<Juggler>();
    juggler->wai = item;
    return juggler;
  }
  // The one move item under the holder named after move, or null.
  WAnimationItem* Find(const std::string& move) const {
    // Returns the first match in sibling order, so it suits moves that occur once under the
    // holder, such as a throw-out or a strike named by the test.
    for (WAnimationItem* item : Items())
      if (Plain(item->GetGameObject()->Name()) == move) return item;
    return nullptr;
  }
  // Tests the condition before each frame: one that already holds returns the present time with no
  // frame run, and one that does not hold within the limit gives -1. The condition is called once
  // a frame, so a test can also use it to watch something and return false. Times found this way
  // are exact to about one frame, which is why the tests allow 1.5 / 60 of a second.
  double RunUntil(const std::function<bool()>& condition, double limit) {
    const double end = Now() + limit;
    while (Now() < end) {
      if (condition()) return Now();
      Frames(1);
    }
    return -1;
  }
  void Royal(bool twenty) {
    // Puts the manager into the state of a royal without staging one. The first of the roster is
    // the winner until a test names another, which it must do before it builds its pairs.
    Manager()->SetIsBR(true);
    Manager()->SetWinner(std::to_string(Id(0)));
    (void)twenty;
  }

  // Filled once in SetUp and then left in the same order, so an index means the same wrestler
  // throughout a test.
  std::vector<std::shared_ptr<WrestlerBaseCard>> roster;
  // Names the counting listener, so that TearDown can remove that one.
  platform::EventToken token = 0;
  // How many times a segment has reported its end. Tests expect exactly one, since a second report
  // would move a show on twice.
  int done = 0;
};

// ---- the set-up ----

TEST_F(RingRoyalTest, TheSetUpPutsDistinctPairsAtTheTabledSpotsWithTheRoyalRopes) {
  // The spots are listed in the order the pairs are created, waiting pairs first. Ten wrestlers
  // make 2 + 3 = 5 pairs and twenty make 7 + 3 = 10, one for each spot in the row.
  const struct {
    int size, idles, moves;
    std::vector<Vector3> spots;
  } cases[] = {
      {10, 2, 3, {{-10, 1.7f, 1}, {10, 1.7f, 5}, {10, -0.75f, 0}, {0, -0.75f, 0}, {-10, -0.75f, 0}}},
      {20,
       7,
       3,
       {{-11, -6, 0}, {11, -6, 0}, {-10, 1.7f, 1}, {-5, 1.7f, 2}, {0, 1.7f, 3}, {5, 1.7f, 4}, {10, 1.7f, 5},
        {10, -0.75f, 0}, {0, -0.75f, 0}, {-10, -0.75f, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Manager()->Clear();
    Frames(1);
    platform::ClearLogRing();
    const Team team = TeamOf(c.size);
    // The winner is deliberately not the first of the team, so a set-up that simply took the first
    // entry would be caught.
    ASSERT_TRUE(Manager()->PlayBattleRoyal(team, *team[3]));
    EXPECT_TRUE(Manager()->IsBR());
    EXPECT_EQ(Manager()->Winner(), std::to_string(team[3]->WrestlerID()));
    EXPECT_TRUE(LogContains("winner " + team[3]->stringID));
    ASSERT_EQ(Manager()->Idles().size(), static_cast<std::size_t>(c.idles));
    ASSERT_EQ(Manager()->Moves().size(), static_cast<std::size_t>(c.moves));
    // The ordinary ropes are hidden by scaling them to nothing, while the royal's are switched on
    // as objects. The final has to undo both.
    for (const auto& rope : Manager()->regularRopes) EXPECT_EQ(Transform::Of(rope.Get())->LocalScale(), Vector3(0, 0, 0));
    for (const auto& rope : Manager()->brRopes) EXPECT_TRUE(rope->ActiveSelf());
    std::vector<WAnimationItem*> pairs;
    for (const auto& idle : Manager()->Idles()) pairs.push_back(idle.Get());
    for (const auto& move : Manager()->Moves()) pairs.push_back(move.Get());
    // Waiting and fighting pairs come from two separate lists. Sorting by sibling index brings
    // back the order of creation, which lines pair i up with spot i.
    std::sort(pairs.begin(), pairs.end(), [](WAnimationItem* a, WAnimationItem* b) {
      return a->GetGameObject()->GetSiblingIndex() < b->GetGameObject()->GetSiblingIndex();
    });
    // A multiset, so that a wrestler staged twice shows as a difference from the team just as one
    // left out does.
    std::multiset<std::string> seen;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      SCOPED_TRACE(i);
      WAnimationItem* item = pairs[i];
      const Vector3 tabled = c.spots[i];
      // Only x and y are scaled; z is taken from the table as it is.
      EXPECT_EQ(Of(item)->LocalPosition(), Vector3(tabled.x * Spot, tabled.y * Spot, tabled.z));
      // In the royal of ten, pairs 0 and 1 wait and 2 to 4 fight; in the royal of twenty, pairs 0
      // to 6 wait and 7 to 9 fight. A fighting pair carries a juggler and a waiting one a side
      // punch, never both.
      const bool fighting = static_cast<int>(i) >= c.idles;
      EXPECT_EQ(item->GetComponent<Juggler>() != nullptr, fighting);
      EXPECT_EQ(item->GetComponent<SidePunch>() != nullptr, !fighting);
      EXPECT_FALSE(item->sortingGroup->IsEnabled());
      const std::string move = Plain(item->GetGameObject()->Name());
      // Only the royal of twenty reaches index 7, so its three fighting pairs open with a drawn
      // strike. The royal of ten ends at index 4: its fighting pairs carry jugglers too, but open
      // on "Idle" like the rest.
      if (i >= 7) {
        const auto& strikes = Juggler::BATTLEROYAL();
        EXPECT_NE(std::find(strikes.begin(), strikes.end(), move), strikes.end()) << move;
      } else {
        EXPECT_EQ(move, "Idle");
      }
      ASSERT_TRUE(item->wChar1.Get() && item->wChar2.Get());
      EXPECT_NE(Name(item->wChar1.Get()), Name(item->wChar2.Get()));
      seen.insert(Name(item->wChar1.Get()));
      seen.insert(Name(item->wChar2.Get()));
    }
    std::multiset<std::string> everyone;
    for (const auto& member : team) everyone.insert(std::to_string(member->WrestlerID()));
    EXPECT_EQ(seen, everyone);
    // The jugglers start on the next frame; the first pairs are not entered twice.
    Frames(2);
    EXPECT_EQ(Manager()->Moves().size(), static_cast<std::size_t>(c.moves));
  }
}

// The royal's outer pairs and the apron partners spread out toward the ring's front posts rather
// than crowding its middle, and none of them stands beyond the posts.
TEST_F(RingRoyalTest, PairsAndPartnersSpreadAcrossTheRing) {
  // The half width is measured from the stage's own posts and not written down as a number, so the
  // test follows the ring if its posts move.
  float posts = 0;
  for (const auto& post : ShowPlayer::instance->posts)
    if (post.Get()) posts = std::max(posts, std::abs(Of(post.Get())->Position().x));
  ASSERT_GT(posts, 100) << "the ring's front posts";
  // Between six tenths of the way to the posts and the posts themselves, on either side. With
  // posts at 150 that accepts 90 to 150, both ends excluded.
  const auto spread = [posts](float x) { return std::abs(x) > 0.6f * posts && std::abs(x) < posts; };
  Manager()->Clear();
  Frames(1);
  const Team team = TeamOf(10);
  ASSERT_TRUE(Manager()->PlayBattleRoyal(team, *team[0]));
  // Five pairs stand in a royal of ten and one of them at x 0, which leaves four to be counted.
  int outer = 0;
  for (WAnimationItem* item : Items())
    if (Of(item)->LocalPosition().x != 0) {
      EXPECT_TRUE(spread(Of(item)->Position().x)) << Of(item)->Position().x;
      ++outer;
    }
  EXPECT_EQ(outer, 4) << "all but the centre pair stand out toward the posts";
  Manager()->Clear();
  // The royal flag is put back by hand before an ordinary match is played on the same manager.
  Manager()->SetIsBR(false);
  Frames(1);
  Manager()->PlayMatchSequence(*team[0], *team[1], "Punch,A\nPin,A", false, false, {}, FinisherType::NONE);
  Manager()->StopRoutine("BellDelay");
  Manager()->PlayTagTeam({team[0], team[2], team[4]}, {team[1], team[3], team[5]}, true);
  // With three a side, the first of each team is in the ring and the other two of each wait
  // outside: 2 + 2 = 4.
  ASSERT_EQ(Manager()->tags.size(), 4u);
  for (const auto& partner : Manager()->tags) {
    ASSERT_NE(partner.Get(), nullptr);
    EXPECT_TRUE(spread(Of(partner.Get())->Position().x)) << Of(partner.Get())->Position().x;
  }
}

// The camera stays on the ring's middle while the royal's pairs fight all across it, and follows
// the moves again once the royal is over.
TEST_F(RingRoyalTest, TheCameraKeepsToTheMiddleOfARoyal) {
  platform::Camera* camera = platform::Camera::MainCamera();
  ASSERT_NE(camera, nullptr);
  Transform* view = Transform::Of(camera->GetGameObject());
  Manager()->Clear();
  Frames(1);
  const Team team = TeamOf(10);
  ASSERT_TRUE(Manager()->PlayBattleRoyal(team, *team[0]));
  // Ninety frames give the view time to drift away if it were going to follow one of the side
  // pairs.
  Frames(90);
  EXPECT_NEAR(view->Position().x, 0, 2) << "the view stays on the middle";
  Manager()->SetIsBR(false);
  Frames(90);
  // Nothing but the flag has changed since the check above, so the movement of the view is due to
  // the royal being over.
  EXPECT_GT(std::abs(view->Position().x), 10) << "out of a royal the view follows a pair at the side";
}

TEST_F(RingRoyalTest, ARoyalOfAnotherSizeIsNotStagedAndPlaysAsItsQuickView) {
  ShowPlayer* player = ShowPlayer::instance;
  ASSERT_NE(player, nullptr);
  // The second number is the quick-view template expected for that size: sizes below ten give 5
  // and fourteen gives 6. Nine stands right below a size that is staged, and two is the smallest
  // tried.
  const struct {
    int size, quick;
  } cases[] = {{7, 5}, {10 - 1, 5}, {14, 6}, {2, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Manager()->Clear();
    // A request left by the previous case would satisfy the checks below, so it is emptied first.
    // The flag is raised for the same reason: the test has to see it lowered.
    player->quickRequest.reset();
    player->isBR = true;
    platform::ClearLogRing();
    const Team team = TeamOf(c.size);
    player->PlayBattleRoyal(team, team[0]);
    EXPECT_FALSE(Manager()->IsBR());
    EXPECT_TRUE(Manager()->Moves().empty());
    EXPECT_FALSE(player->isBR);
    ASSERT_TRUE(player->quickRequest.has_value());
    EXPECT_EQ(player->quickRequest->templateIndex, c.quick);
    EXPECT_EQ(player->quickRequest->winner, team[0]->id);
    EXPECT_TRUE(LogContains(std::to_string(c.size) + " wrestlers are not staged in the ring"));
  }
}

// ---- the juggler's decisions ----

TEST(JugglerRulesTest, AStrikesEndIsDecidedByTheFirstRuleThatApplies) {
  using C = Juggler::Choice;
  const Direction L = Direction::LEFT, R = Direction::RIGHT, N = Direction::NONE;
  // Each row holds what Decide is given: the pair's x, the winner's side in it or NONE, the counts
  // of waiting and fighting pairs, and two draws. For draws 0.5 and 0.1 with three pairs fighting,
  // one waiting pair gives a trade, but with none waiting there is nobody to trade with and the
  // second draw is too low for a strike, so the pair throws out. With two pairs fighting, 0.5 and
  // 0.5 still end in a throw-out.
  const struct {
    float x;
    Direction winner;
    int idles, moves;
    float first, second;
    C choice;
  } cases[] = {
      {10, L, 0, 2, 0.3f, 0.2f, C::THROW_OUT},  // the winner on the left: the right side goes
      {10, R, 0, 2, 0.3f, 0.2f, C::STRIKE},     // the winner on the right is never thrown
      {10, R, 1, 2, 0.3f, 0.2f, C::TRADE},
      {0, L, 0, 2, 0.1f, 0.1f, C::STRIKE},      // the centre pair holding the winner
      {0, N, 0, 2, 0.1f, 0.1f, C::THROW_OUT},
      {0, N, 0, 3, 0.1f, 0.1f, C::STRIKE},
      {-10, N, 1, 3, 0.5f, 0.1f, C::TRADE},     // the first draw
      {-10, N, 0, 3, 0.5f, 0.1f, C::THROW_OUT},
      {-10, N, 1, 2, 0.5f, 0.5f, C::THROW_OUT},  // the second draw needs more than two fighting
      {-10, N, 1, 3, 0.4f, 0.41f, C::STRIKE},
      {-10, N, 1, 3, 0.4f, 0.4f, C::THROW_OUT},  // a draw of exactly 0.4 is no draw above it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << static_cast<int>(c.winner) << " " << c.idles << "/" << c.moves);
    EXPECT_EQ(Juggler::Decide({c.x, c.winner, c.idles, c.moves}, c.first, c.second), c.choice);
  }
  // Goes through all twelve combinations of these draws for a centre pair that holds the winner,
  // with nobody waiting. No luck of the draw may throw him out.
  for (float draw : {0.f, 0.3f, 0.5f, 0.9f})
    for (float other : {0.f, 0.4f, 0.6f})
      EXPECT_EQ(Juggler::Decide({0, L, 0, 2}, draw, other), C::STRIKE) << draw << " " << other;
}

TEST(JugglerRulesTest, ThrowOutsAndSidedStrikesFaceByThePairsSpot) {
  EXPECT_EQ(Juggler::ThrowOut(10), "Body Slam Out 2");
  EXPECT_EQ(Juggler::ThrowOut(-10), "Body Slam Out 1");
  EXPECT_EQ(Juggler::ThrowOut(0), "Toss Out");
  const Direction L = Direction::LEFT, R = Direction::RIGHT;
  // The first three strikes take their side from the spot: left of the middle they face LEFT and
  // right of it RIGHT, whatever the draw. Only at x 0 does the draw settle it, 0.9 giving LEFT and
  // 0.1 RIGHT. A punch is settled by the draw at the sides as well. The throw-outs listed face
  // LEFT, even "Body Slam Out 2" on the right with a draw of 0.1.
  const struct {
    const char* move;
    float x, draw;
    Direction facing;
  } cases[] = {
      {"Heavy Axhandle", -10, 0.9f, L}, {"Heavy Axhandle", 10, 0.9f, R}, {"Headbutt", 10, 0.1f, R},
      {"Body Slam", -5, 0.1f, L},       {"Heavy Axhandle", 0, 0.9f, L},  {"Heavy Axhandle", 0, 0.1f, R},
      {"Punch", 10, 0.9f, L},           {"Punch", -10, 0.2f, R},         {"Body Slam Out 2", 10, 0.1f, L},
      {"Toss Out", 0, 0.5f, L},
  };
  for (const auto& c : cases) EXPECT_EQ(Juggler::Facing(c.move, c.x, c.draw), c.facing) << c.move << " " << c.x;
}

TEST_F(RingRoyalTest, AStrikeEndingAtTheSideThrowsTheRightSideOutUnlessTheWinnerStandsThere) {
  const struct {
    const char* why;
    int winnerId;  // which wrestler of the pair wins: 0 the first template, 1 the second
    bool thrown;
  } cases[] = {{"winner LEFT", 0, true}, {"winner RIGHT", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Manager()->Clear();
    Frames(1);
    Royal(false);
    Manager()->SetWinner(std::to_string(Id(c.winnerId)));
    // The pair faces left, so the first template stands on the left and the second on the right.
    // That makes winnerId 0 the left side and winnerId 1 the side a throw-out would take.
    WAnimationItem* item = Pair("Punch", 10, Direction::LEFT, Id(0), Id(1));
    ASSERT_EQ(item->winner, c.winnerId == 0 ? Direction::LEFT : Direction::RIGHT);
    WAnimationItem* other = Pair("Punch", -10, Direction::LEFT, Id(2), Id(3));
    // Two fighting pairs keep this from being the final, which forms when one pair is left.
    Manager()->Moves() = {item, other};
    Juggler* juggler = Juggle(item);
    // The same spot, counts and draws as the first two rows of the decision table: a throw-out
    // with the winner on the left and a strike with him on the right.
    juggler->AfterStrike(0.3f, 0.2f);
    Frames(1);
    // Entries whose pair has been destroyed read as null, so only living pairs are counted: the
    // other one and the successor.
    const auto& moves = Manager()->Moves();
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](const auto& m) { return m.Get() != nullptr; }), 2)
        << "the successor stands in for the pair";
    WAnimationItem* next = c.thrown ? Find("Body Slam Out 2") : nullptr;
    if (c.thrown) {
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->direction, Direction::LEFT);
    } else {
      EXPECT_EQ(Find("Body Slam Out 2"), nullptr);
      // The strike is drawn, so its name is not known here. The successor is recognised by its
      // juggler, which the other pair was not given.
      for (WAnimationItem* candidate : Items())
        if (candidate != other && candidate->GetComponent<Juggler>()) next = candidate;
      ASSERT_NE(next, nullptr);
      const auto& strikes = Juggler::BATTLEROYAL();
      EXPECT_NE(std::find(strikes.begin(), strikes.end(), Plain(next->GetGameObject()->Name())), strikes.end());
    }
    EXPECT_NE(next->GetComponent<Juggler>(), nullptr);
    EXPECT_FLOAT_EQ(Of(next)->LocalPosition().x, 10);
    // Each wrestler stays on his side: the right side's is the one a throw-out takes.
    const WCharPrefab* left = next->HorizontalScale() > 0 ? next->wChar1.Get() : next->wChar2.Get();
    const WCharPrefab* right = next->HorizontalScale() > 0 ? next->wChar2.Get() : next->wChar1.Get();
    EXPECT_EQ(Name(left), std::to_string(Id(0)));
    EXPECT_EQ(Name(right), std::to_string(Id(1)));
    EXPECT_EQ(next->winner, c.winnerId == 0 ? Direction::LEFT : Direction::RIGHT);
  }
}

TEST_F(RingRoyalTest, APairFacingRightThatTurnsLeftSwapsItsTemplatesSoEveryoneKeepsHisSide) {
  Royal(false);
  WAnimationItem* item = Pair("Punch", -10, Direction::RIGHT, Id(0), Id(1));
  // Facing right is done by mirroring the whole item, so its scale along x is -1 and its anchors
  // change sides.
  ASSERT_FLOAT_EQ(item->HorizontalScale(), -1);
  const float firstX = Of(item->wChar1.Get())->Position().x;
  const float secondX = Of(item->wChar2.Get())->Position().x;
  ASSERT_GT(firstX, secondX) << "facing right, char1 stands on the right";
  Manager()->Moves() = {item, Pair("Punch", 10, Direction::LEFT, Id(2), Id(3))};
  // At x -10 this strike faces left whatever is drawn, so the turn from right to left happens on
  // each run.
  Juggle(item)->CopyJuggler("Heavy Axhandle");
  WAnimationItem* next = Find("Heavy Axhandle");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->direction, Direction::LEFT);
  // Wrestler 1 stood on the left of the mirrored pair. Unmirrored, the left belongs to char1, so
  // he has to move into the first slot; had the templates kept their slots, the two men would have
  // changed places on screen.
  EXPECT_EQ(Name(next->wChar1.Get()), std::to_string(Id(1)));
  EXPECT_EQ(Name(next->wChar2.Get()), std::to_string(Id(0)));
  EXPECT_LT(Of(next->wChar1.Get())->Position().x, Of(next->wChar2.Get())->Position().x);
}

TEST_F(RingRoyalTest, AnIdlePairWithAnEmptyFirstSideAlwaysGivesItsSecondWrestler) {
  // One high and one low draw, so that a choice left to chance would show in at least one of the
  // two.
  for (float draw : {0.9f, 0.1f}) {
    SCOPED_TRACE(draw);
    Manager()->Clear();
    Frames(1);
    Royal(false);
    WAnimationItem* idle = Pair("Idle", 10, Direction::LEFT, Id(2), Id(3));
    // Destroyed at once and not at the end of the frame, since the juggler looks at the anchor in
    // this same frame.
    platform::DestroyImmediate(Figure(idle->char1.Get())->GetGameObject());
    WAnimationItem* item = Pair("Punch", -10, Direction::LEFT, Id(0), Id(1));
    // The second fighting pair keeps the final from forming, so this is a plain swap with the
    // drawn pair.
    Manager()->Moves() = {item, Pair("Punch", 0, Direction::LEFT, Id(4), Id(5))};
    Manager()->Idles() = {idle};
    Juggler* juggler = Juggle(item);
    juggler->swap = idle;
    auto scripted = std::make_shared<ScriptedRandom>();
    // Nothing is scripted ahead, so the draws are answered by this value.
    scripted->fallback = draw;
    platform::SetRandomSource(scripted);
    juggler->DropSwap();
    platform::SetRandomSource(nullptr);
    ASSERT_NE(juggler->char1ToSwap.Get(), nullptr);
    EXPECT_EQ(Name(juggler->char1ToSwap.Get()), std::to_string(Id(3)));
    // The newcomer is put under the fighting pair's second anchor straight away, although he still
    // has to walk there.
    EXPECT_EQ(Of(juggler->char1ToSwap.Get())->ParentTransform(), item->char2.Get());
  }
}

// The waiting pairs drop out of the royal as the last fighting pair forms the final at the centre:
// the winner, when he still waits in one of them, is the one who comes in, whatever the draw; a
// final pair that holds him already takes the drawn pair's wrestler.
TEST_F(RingRoyalTest, TheFinalPairFormsAroundAWinnerStillWaiting) {
  // Winner 7 waits in the pair that was not drawn and must come in all the same. Winner 0 already
  // fights in the final pair, so the drawn pair supplies the man; its wrestler 2 has been removed,
  // which leaves 3.
  const struct {
    int winner;
    int incoming;  // the wrestler who walks in
  } cases[] = {{7, 7}, {0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.winner);
    Manager()->Clear();
    Frames(1);
    Royal(false);
    Manager()->SetWinner(std::to_string(Id(c.winner)));
    WAnimationItem* item = Pair("Punch", 0, Direction::LEFT, Id(0), Id(1));
    WAnimationItem* drawn = Pair("Idle", -10, Direction::LEFT, Id(2), Id(3));
    platform::DestroyImmediate(Figure(drawn->char1.Get())->GetGameObject());
    WAnimationItem* other = Pair("Idle", 10, Direction::LEFT, Id(6), Id(7));
    // A single fighting pair is what makes this swap the one that forms the final.
    Manager()->Moves() = {item};
    Manager()->Idles() = {drawn, other};
    Juggler* juggler = Juggle(item);
    juggler->swap = drawn;
    juggler->DropSwap();
    ASSERT_NE(juggler->char1ToSwap.Get(), nullptr);
    EXPECT_EQ(Name(juggler->char1ToSwap.Get()), std::to_string(Id(c.incoming)));
    EXPECT_EQ(Of(juggler->char1ToSwap.Get())->ParentTransform(), item->char2.Get());
    EXPECT_TRUE(Manager()->Idles().empty()) << "the waiting pairs are no longer offered";
  }
}

TEST_F(RingRoyalTest, AWalkInTheRoyalGoesAtAHundredAndTwentyUnitsASecond) {
  Royal(false);
  WAnimationItem* item = Pair("Punch", 0, Direction::LEFT, Id(0), Id(1));
  // Its second wrestler stands 60 units right of where the fresh one is to stand.
  WAnimationItem* idle = Pair("Idle", 0, Direction::LEFT, Id(2), Id(3));
  // DefaultChar2 minus the pair's own position is how far its second spot lies from its root.
  // Taking that off the target puts the spot, and not the root, exactly 60 units to the right of
  // the fighting pair's second spot.
  Of(idle)->SetPosition(item->DefaultChar2() + Vector3{60, 0, 0} - (idle->DefaultChar2() - Of(idle)->Position()));
  const Vector3 start = Of(Figure(idle->char2.Get()))->Position();
  ASSERT_NEAR((start - item->DefaultChar2()).Length(), 60, 1e-3);
  platform::DestroyImmediate(Figure(idle->char1.Get())->GetGameObject());
  // With three pairs fighting this is an ordinary swap and not the forming of the final.
  Manager()->Moves() = {item, Pair("Punch", 10, Direction::LEFT, Id(4), Id(5)), Pair("Punch", -10, Direction::LEFT, Id(6), Id(7))};
  Manager()->Idles() = {idle};
  Juggler* juggler = Juggle(item);
  juggler->swap = idle;
  // The old pair is destroyed when its successor starts, which happens on arrival. The reference
  // then reads null, where a plain pointer would dangle; the juggler goes with the pair too, so
  // the walker is fetched before any frame runs.
  platform::Ref<WAnimationItem> watched(item);
  const double from = Now();
  juggler->DropSwap();
  WCharPrefab* walker = juggler->char1ToSwap.Get();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->IsMoving());
  const double arrived = RunUntil([&] { return watched.Get() == nullptr; }, 2);
  ASSERT_GT(arrived, 0);
  // 60 units at 120 a second take half a second; the tolerance is one and a half frames.
  EXPECT_NEAR(arrived - from, 0.5, 1.5 / 60);
}

TEST_F(RingRoyalTest, TheFinalTakesTheWinnersSideAndItsScript) {
  ShowPlayer* player = ShowPlayer::instance;
  ASSERT_NE(player, nullptr);
  // The side follows from facing and slot together. The first template facing right is mirrored
  // onto the RIGHT, and so is the second template facing left; both use brb. The first template
  // facing left is on the LEFT and uses bra. The last row stands at x 10 to show that the spot
  // does not matter.
  const struct {
    Direction facing;
    int winner;  // 0 the first template, 1 the second
    Direction side;
    bool brb;
    float x;
  } cases[] = {{Direction::RIGHT, 0, Direction::RIGHT, true, 0},
               {Direction::LEFT, 0, Direction::LEFT, false, 0},
               {Direction::LEFT, 1, Direction::RIGHT, true, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.facing) << " " << c.winner << " " << c.x);
    Manager()->Clear();
    Frames(1);
    Royal(false);
    Manager()->SetWinner(std::to_string(Id(c.winner)));
    WAnimationItem* item = Pair("Punch", c.x, c.facing, Id(0), Id(1));
    ASSERT_EQ(item->winner, c.side);
    // One fighting pair and nobody waiting: in this state CopyJuggler turns to the final and does
    // not play the strike it is given.
    Manager()->Moves() = {item};
    Manager()->Idles().clear();
    Juggler* juggler = Juggle(item);
    juggler->CopyJuggler("Punch");
    EXPECT_FALSE(Manager()->IsBR());
    // The juggler's fields are read before another frame runs, while it is still there to be read.
    EXPECT_EQ(juggler->winner, Id(c.winner));
    EXPECT_EQ(juggler->loser, Id(1 - c.winner));
    EXPECT_EQ(juggler->rdr, c.brb ? player->brb : player->bra);
    // Both kinds of rope are back as they are for an ordinary match, the reverse of what staging a
    // royal does.
    for (const auto& rope : Manager()->regularRopes) EXPECT_EQ(Transform::Of(rope.Get())->LocalScale(), Vector3(1, 1, 1));
    for (const auto& rope : Manager()->brRopes) EXPECT_FALSE(rope->ActiveSelf());
    // The final is the script's match: its queue holds the final's moves.
    const double started = RunUntil([&] { return Manager()->CurrentAnimation() && Manager()->CurrentAnimation() != item; }, 2);
    ASSERT_GT(started, 0);
    // The winner performs the script's last line: side A's in one script, B's in the other.
    EXPECT_EQ(c.brb ? Manager()->char2Name : Manager()->char1Name, std::to_string(Id(c.winner)));
    EXPECT_EQ(c.brb ? Manager()->char1Name : Manager()->char2Name, std::to_string(Id(1 - c.winner)));
    // The end of the royal is not the end of the segment; that comes after the final's match.
    EXPECT_EQ(done, 0);
  }
}

TEST_F(RingRoyalTest, AFinalWithoutItsCardsEndsTheSegmentOnce) {
  Royal(false);
  // An id with no card in the catalogue. The check below guards the premise: if such a card were
  // ever added, the final would go ahead and the test would prove nothing.
  constexpr int NOBODY = 987654;
  ASSERT_EQ(DataLoader::Instance().FindWrestler(NOBODY), nullptr);
  Manager()->SetWinner(std::to_string(Id(0)));
  WAnimationItem* item = Pair("Punch", 0, Direction::LEFT, Id(0), NOBODY);
  Manager()->Moves() = {item};
  Manager()->Idles().clear();
  Juggle(item)->CopyJuggler("Punch");
  // Long enough for a second report to arrive if the failure path gave one; the count has to stay
  // at one.
  Frames(120);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(LogContains("the final has no card"));
}

TEST_F(RingRoyalTest, APairWaitingForAGoneTradeStrikesAgain) {
  Royal(false);
  WAnimationItem* idle = Pair("Idle", 10, Direction::LEFT, Id(2), Id(3));
  WAnimationItem* item = Pair("Punch", -10, Direction::LEFT, Id(0), Id(1));
  // Three pairs fighting and one waiting, with a first draw of 0.9, leads the decision to a trade.
  Manager()->Moves() = {item, Pair("Punch", 0, Direction::LEFT, Id(4), Id(5)), Pair("Punch", 10, Direction::LEFT, Id(6), Id(7))};
  Manager()->Idles() = {idle};
  // The waiting pair must be in the middle of its move, since that is what makes the juggler wait
  // for it and not swap at once.
  idle->PlayAnim();
  ASSERT_TRUE(idle->playableDirector->IsPlaying());
  Juggler* juggler = Juggle(item);
  juggler->AfterStrike(0.9f, 0.9f);
  ASSERT_TRUE(juggler->IsWaiting());
  EXPECT_TRUE(Manager()->Idles().empty()) << "a pair trading leaves the list";
  platform::Ref<WAnimationItem> watched(item);
  // The partner in the trade disappears while the juggler waits. Without a way out the fighting
  // pair would stand still for good and the royal could not end.
  platform::Destroy(idle->GetGameObject());
  Frames(3);
  // The old pair is gone because a successor has replaced it, which is how a new strike shows
  // itself.
  EXPECT_EQ(watched.Get(), nullptr) << "the pair struck again";
  EXPECT_TRUE(LogContains("the pair it waited for is gone; it strikes again"));
}

TEST_F(RingRoyalTest, ATradeWaitsForTheGivingPairsMoveToEnd) {
  Royal(false);
  WAnimationItem* idle = Pair("Idle", 10, Direction::LEFT, Id(2), Id(3));
  WAnimationItem* item = Pair("Punch", -10, Direction::LEFT, Id(0), Id(1));
  Manager()->Moves() = {item, Pair("Punch", 0, Direction::LEFT, Id(4), Id(5)), Pair("Punch", 10, Direction::LEFT, Id(6), Id(7))};
  Manager()->Idles() = {idle};
  idle->PlayAnim();
  Juggler* juggler = Juggle(item);
  juggler->AfterStrike(0.9f, 0.9f);
  ASSERT_TRUE(juggler->IsWaiting());
  // Nobody has been chosen yet: the wrestlers are picked when the other pair's move has ended, not
  // when the trade is decided.
  EXPECT_EQ(juggler->char1ToSwap.Get(), nullptr);
  ASSERT_GT(RunUntil([&] { return !idle->playableDirector->IsPlaying(); }, 3), 0);
  // No further frame is run after the move is seen to have ended, so the juggler must have noticed
  // in that same frame.
  EXPECT_FALSE(juggler->IsWaiting());
  ASSERT_NE(juggler->char1ToSwap.Get(), nullptr);
  ASSERT_NE(juggler->char2ToSwap.Get(), nullptr);
  // They trade anchors: the fresh one under the fighting pair, the other under the waiting one.
  EXPECT_EQ(Of(juggler->char1ToSwap.Get())->ParentTransform()->ParentTransform(), Of(item));
  EXPECT_EQ(Of(juggler->char2ToSwap.Get())->ParentTransform()->ParentTransform(), Of(idle));
}

TEST_F(RingRoyalTest, AWaitingPairPunchesOnItsTimerUntilItLosesAWrestler) {
  Royal(false);
  WAnimationItem* idle = Pair("Idle", 10, Direction::LEFT, Id(2), Id(3));
  idle->GetGameObject()->AddComponent<SidePunch>();
  std::vector<double> punches;
  // Each punch destroys the old figures, so this reference turning null marks a punch. It is then
  // pointed at the new first figure to catch the next one.
  platform::Ref<WCharPrefab> seen = idle->wChar1;
  const double from = Now();
  // Each punch sets the pair up afresh: new figures, the same two wrestlers, each on his side.
  RunUntil([&] {
    if (!seen.Get()) {
      punches.push_back(Now() - from);
      seen = Figure(idle->char1.Get());
      std::set<std::string> names{Name(Figure(idle->char1.Get())), Name(Figure(idle->char2.Get()))};
      EXPECT_EQ(names, (std::set<std::string>{std::to_string(Id(2)), std::to_string(Id(3))}));
    }
    return false;
  }, 8.5);
  // The first punch comes after 3 seconds at the latest and the others follow 2 seconds apart, so
  // even the slowest run has them at 3, 5 and 7 within the 8.5 watched.
  ASSERT_GE(punches.size(), 3u);
  // The first wait lies between 1 and 3 seconds, with one frame allowed at either end.
  EXPECT_GE(punches[0], 1 - 1.0 / 60);
  EXPECT_LE(punches[0], 3 + 1.0 / 60);
  for (std::size_t i = 1; i < punches.size(); ++i) EXPECT_NEAR(punches[i] - punches[i - 1], 2, 1.5 / 60);
  // A pair that lost a wrestler punches no more.
  platform::DestroyImmediate(Figure(idle->char1.Get())->GetGameObject());
  platform::Ref<WCharPrefab> left = Figure(idle->char2.Get());
  // 4.5 seconds is more than two of the punch's intervals. The same figure still being there shows
  // that the pair was not set up again.
  Until(Now() + 4.5);
  EXPECT_EQ(left.Get(), Figure(idle->char2.Get()));
}

// ---- whole royals ----

class RingRoyalRunTest : public RingRoyalTest {
 protected:
  // Plays a seeded royal to its end; the seconds it took, or -1.
  double PlayOut(const Team& team, const WrestlerBaseCard& winner, bool& winnerStood) {
    Manager()->Clear();
    Frames(1);
    // Reset here because one test plays several royals, and the count left by the last would end
    // this one on its first check.
    done = 0;
    EXPECT_TRUE(Manager()->PlayBattleRoyal(team, winner));
    const std::string name = std::to_string(winner.WrestlerID());
    const double start = Now();
    winnerStood = true;
    // Cancelled again after the staging, so that a long royal is judged by the limit below and not
    // moved on by the show player.
    ShowPlayer::instance->CancelCall(ShowPlayer::WATCHDOG_CALL);
    const double end = RunUntil(
        [&] {
          if (!Manager()) return true;
          // The winner is checked only while the royal lasts, because the final is an ordinary
          // match with its own figures.
          if (Manager()->IsBR()) {
            // Exactly one figure may bear the winner's name. None means he was thrown out or lost
            // in a swap, and two mean that a swap left a copy behind. A single bad frame is
            // remembered to the end.
            int count = 0;
            for (auto* figure : Holder()->GetComponentsInChildren<WCharPrefab>(true))
              if (figure->GetGameObject()->Name() == name) ++count;
            if (count != 1) winnerStood = false;
          }
          return done > 0;
        },
        400);
    return end < 0 ? -1 : end - start;
  }
};

TEST_F(RingRoyalRunTest, SeededRoyalsReachTheirFinalAndEndOnceWithTheWinnerNeverThrownOut) {
  platform::SetTimeScale(4);
  double longest = 0;
  const struct {
    int size;
    uint64_t seed;
  } cases[] = {{10, 1}, {10, 2}, {20, 3}, {20, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " seed " << c.seed);
    // Seeded afresh for each case, so a failing royal can be repeated alone without playing the
    // ones before it.
    platform::SeedRandom(c.seed);
    platform::ClearLogRing();
    const Team team = TeamOf(c.size);
    bool stood = false;
    const double took = PlayOut(team, *team[5], stood);
    ASSERT_GT(took, 0) << "the royal never ended";
    std::cout << "royal of " << c.size << ", seed " << c.seed << ": " << took << " s\n";
    longest = std::max(longest, took);
    EXPECT_TRUE(stood) << "the winner left the ring";
    EXPECT_TRUE(LogContains("Juggler: the final, " + std::to_string(team[5]->WrestlerID()) + " against"));
    // Keeps the ring running after the end, to catch a segment that reports itself done twice.
    Frames(240);
    EXPECT_EQ(done, 1);
  }
  // A royal that never ends is moved on by the show player's watchdog, well after any real one.
  EXPECT_LE(3 * longest, ShowPlayer::WATCHDOG) << longest;
  RecordProperty("longest_royal_seconds", std::to_string(longest));
}

TEST_F(RingRoyalRunTest, AWinnerInAnotherLookIsProtectedByHisFiguresId) {
  // A wrestler with a second look, chosen: his figure is named by that look's id.
  std::shared_ptr<WrestlerBaseCard> chosen;
  int32_t look = -1;
  for (const auto& card : roster) {
    // Tries the looks 0 to 3 of each card by storing the choice and asking which id would be
    // shown. The first id that differs from the card's own and has a card too is kept, and its key
    // stays set for the royals below. Other tries are deleted again, so those wrestlers keep their
    // usual look.
    for (int32_t k = 0; k < 4 && !chosen; ++k) {
      platform::KeyValueStore::Instance().SetInt(WrestlerBaseCard::SkinKey(card->id), k);
      const int32_t shown = card->WrestlerID();
      if (shown != card->id && DataLoader::Instance().FindWrestler(shown)) chosen = card, look = k;
      else platform::KeyValueStore::Instance().DeleteKey(WrestlerBaseCard::SkinKey(card->id));
    }
    if (chosen) break;
  }
  ASSERT_NE(chosen, nullptr) << "no wrestler with a second look in the catalogue";
  // If the two were equal, code that compared the winner's string id with the figure's name would
  // pass unnoticed.
  ASSERT_NE(std::to_string(chosen->WrestlerID()), chosen->stringID);
  Team team = TeamOf(10);
  // The chosen wrestler may come later in the roster than the first ten; he then takes the first
  // place, so that the winner is really in the royal.
  if (std::find(team.begin(), team.end(), chosen) == team.end()) team[0] = chosen;
  platform::SetTimeScale(4);
  for (uint64_t seed : {5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    platform::SeedRandom(seed);
    platform::ClearLogRing();
    bool stood = false;
    ASSERT_GT(PlayOut(team, *chosen, stood), 0);
    EXPECT_TRUE(stood);
    EXPECT_TRUE(LogContains("Juggler: the final, " + std::to_string(chosen->WrestlerID()) + " against"));
  }
  (void)look;
}

// ---- tag teams ----

class RingTagTest : public RingRoyalTest {
 protected:
  // A direction set on a template outlasts the test that set it, since figures are made from the
  // template. The six wrestlers used for tag teams are put back to facing right before the next
  // test.
  void TearDown() override {
    for (int k = 0; k < 6; ++k)
      if (auto* figure = RingFigure::Template(Id(k))->GetComponent<WCharPrefab>()) figure->direction = Direction::RIGHT;
    RingRoyalTest::TearDown();
  }
  void Match(const Team& one, const Team& two) {
    // The first of each team starts in the ring, so neither team may be empty. The match has to be
    // set up before the tag teams, who are added to it.
    Manager()->PlayMatchSequence(*one[0], *two[0], "Punch,A\nAxhandle,B\nPin,A", false, false, {}, FinisherType::NONE);
    // The bell's first move is the test's to start.
    Manager()->StopRoutine("BellDelay");
    Manager()->PlayTagTeam(one, two, true);
  }
};

TEST_F(RingTagTest, PartnersWaitOnTheApronAtTheirSpotsFacingTheRing) {
  // The first team's second man's art faces left: he is turned to the ring.
  RingFigure::Template(Id(2))->GetComponent<WCharPrefab>()->direction = Direction::LEFT;
  const struct {
    int perTeam;
    WAniationManager::TagType mode;
    std::vector<Vector3> spots;
  } cases[] = {{2, WAniationManager::TagType::Double, {{-9, -2.6f, 0}, {9, -2.6f, 0}}},
               {3, WAniationManager::TagType::Triple, {{-9, -2.6f, 0}, {9, -2.6f, 0}, {-12, -2.6f, 0}, {12, -2.6f, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perTeam);
    Manager()->Clear();
    Frames(1);
    // Even places of the roster form the first team and odd places the second, so each wrestler's
    // team can be told from his index.
    Team one{roster[0], roster[2], roster[4]}, two{roster[1], roster[3], roster[5]};
    one.resize(static_cast<std::size_t>(c.perTeam));
    two.resize(static_cast<std::size_t>(c.perTeam));
    Match(one, two);
    EXPECT_EQ(Manager()->TagMode(), c.mode);
    EXPECT_TRUE(Manager()->isCustom);
    ASSERT_EQ(Manager()->tags.size(), c.spots.size());
    // The apron list alternates between the teams: second man of one, second man of two, then the
    // third men in the same order. Left spots have even indices and right spots odd ones.
    const int expected[] = {Id(2), Id(3), Id(4), Id(5)};
    for (std::size_t i = 0; i < c.spots.size(); ++i) {
      SCOPED_TRACE(i);
      WCharPrefab* partner = Manager()->tags[i].Get();
      ASSERT_NE(partner, nullptr);
      EXPECT_EQ(Name(partner), std::to_string(expected[i]));
      EXPECT_EQ(Of(partner)->ParentTransform(), Manager()->animationHolder.Get());
      EXPECT_EQ(Of(partner)->LocalPosition(), c.spots[i] * Spot);
      EXPECT_EQ(partner->spriteRenderer->SortingOrder(), 54);
      // The left partner facing left and every right partner (art facing right) turn round.
      const bool turned = i == 0 || i % 2 == 1;
      if (turned) EXPECT_EQ(Of(partner)->LocalScale(), Vector3(-0.47f, 0.47f, 1));
      else EXPECT_GT(Of(partner)->LocalScale().x, 0);
    }
  }
}

TEST_F(RingTagTest, MissingPartnersStayOffTheApronAndTheirTagPlaysTheMoveAlone) {
  // Slot 1 exists but is empty, as the second team has one man; 3 lies past the end of the two
  // slots and -1 before their start. All three must lead to the same outcome.
  for (int index : {1, 3, -1}) {
    SCOPED_TRACE(index);
    Manager()->Clear();
    Frames(1);
    platform::ClearLogRing();
    Match({roster[0], roster[2]}, {roster[1]});
    ASSERT_EQ(Manager()->tags.size(), 2u);
    EXPECT_NE(Manager()->tags[0].Get(), nullptr);
    EXPECT_EQ(Manager()->tags[1].Get(), nullptr);
    EXPECT_TRUE(LogContains("no partner for apron spot 1"));
    WAnimationItem* current = Manager()->CurrentAnimation();
    ASSERT_NE(current, nullptr);
    // The bell was stopped, so the move has not begun yet; otherwise the check after the tag would
    // pass without it.
    ASSERT_FALSE(current->playableDirector->IsPlaying());
    const std::string inRing = Name(current->wChar2.Get());
    // The delay is asked for, but with nobody to bring in there is nothing to wait for.
    Manager()->SwapTagTeam(index, true);
    EXPECT_TRUE(current->playableDirector->IsPlaying()) << "the move plays at once";
    EXPECT_EQ(Name(current->wChar2.Get()), inRing);
    EXPECT_TRUE(LogContains("no partner at apron spot " + std::to_string(index)));
  }
}

TEST_F(RingTagTest, ATagBringsThePartnerInAndSendsHisManToTheApron) {
  for (const bool delay : {true, false}) {
    SCOPED_TRACE(delay);
    Manager()->Clear();
    Frames(1);
    Match({roster[0], roster[2]}, {roster[1], roster[3]});
    WAnimationItem* current = Manager()->CurrentAnimation();
    ASSERT_NE(current, nullptr);
    ASSERT_FLOAT_EQ(current->HorizontalScale(), 1);
    // Slot 0 belongs to the first team, whose man is char1 in this unmirrored move. Both figures
    // are noted before the tag, since it exchanges their places.
    WCharPrefab* outgoing = current->wChar1.Get();
    WCharPrefab* partner = Manager()->tags[0].Get();
    const Vector3 waiting = Of(partner)->Position();
    const double from = Now();
    Manager()->SwapTagTeam(0, delay);
    Frames(2);
    EXPECT_EQ(Of(partner)->Position() != waiting, !delay) << "the partner walks at once only without the delay";
    const double started = RunUntil([&] { return current->playableDirector->IsPlaying(); }, 3);
    ASSERT_GT(started, 0);
    // The walk in takes 0.75 seconds, and the delay puts one second in front of it: 1.75.
    EXPECT_NEAR(started - from, delay ? 1.75 : 0.75, 1.5 / 60);
    // The move starts when the partner is in; the man going out may need a little longer to reach
    // the apron.
    Frames(30);
    // The man who left now fills the slot his partner came from, so a later tag on slot 0 would
    // bring him back.
    ASSERT_EQ(Manager()->tags[0].Get(), outgoing);
    EXPECT_EQ(Of(outgoing)->ParentTransform(), Manager()->animationHolder.Get());
    EXPECT_NEAR((Of(outgoing)->LocalPosition() - Vector3(-9, -2.6f, 0) * Spot).Length(), 0, 1e-3);
    EXPECT_EQ(outgoing->spriteRenderer->SortingOrder(), 54);
    EXPECT_EQ(Of(partner)->ParentTransform(), current->char1.Get());
    EXPECT_EQ(current->wChar1.Get(), partner);
  }
}

TEST_F(RingTagTest, OnlyATagOutsideTheRingLeavesThePosesAlone) {
  for (const bool outside : {false, true}) {
    SCOPED_TRACE(outside);
    Manager()->Clear();
    Frames(1);
    Match({roster[0], roster[2]}, {roster[1], roster[3]});
    WAnimationItem* current = Manager()->CurrentAnimation();
    // The sequence type is changed on the live move, which makes the same tag count as one outside
    // the ring. The man watched is then char2 and not char1.
    if (outside) current->sequenceType = Seq::ATTACK_OUT;
    WCharPrefab* partner = Manager()->tags[0].Get();
    WCharPrefab* outgoing = outside ? current->wChar2.Get() : current->wChar1.Get();
    std::set<std::string> poses;
    Manager()->SwapTagTeam(0, false);
    // The poses are gathered on every frame because they pass during the walk and would be gone by
    // the time the move starts. Both figures are read before the end is tested, so the last frame
    // counts too.
    RunUntil([&] {
      for (WCharPrefab* figure : {partner, outgoing})
        poses.insert(figure->GetGameObject()->GetComponent<platform::Animator>()->CurrentStateName());
      return current->playableDirector->IsPlaying();
    }, 2);
    // Either of the two bending poses, on either figure, is enough to count as bent.
    const bool bent = poses.count("bendall") + poses.count("rebendall") > 0;
    EXPECT_EQ(bent, !outside);
  }
}

}  // namespace
}  // namespace tuvex::test
