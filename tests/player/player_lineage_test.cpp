// The player state's title lineage reads its own brand: its shows, its calendar for the couples
// pay-per-view, and its champion map for the reign already running and the contender rules.
#include <memory>

#include "data/show/Show.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using TMT = Segment::TitleMatchType;

// Owned by every test's player before the champions load, so it holds each belt until a booked
// title match says otherwise.
constexpr int32_t FALLBACK = 10000;

std::shared_ptr<Show> WithSegment(Segment seg, bool p4v = false) {
  auto show = std::make_shared<Show>();
  show->showFinished = true;
  show->isP4V = p4v;
  show->segments.push_back(std::move(seg));
  return show;
}

// The winner argument picks the outcome: the holder's id makes the match a defense, the
// challenger's id makes it a title change.
Segment WorldTitle(int32_t holder, int32_t challenger, int32_t winner) {
  Segment seg;
  seg.isTitleMatch = true;
  seg.titleMatchType = TMT::WORLD;
  seg.cardIDs = {226, 0, holder, 0, challenger};
  seg.team1IDs = {holder};
  seg.team2IDs = {challenger};
  seg.winnerIDs = {winner};
  return seg;
}

class PlayerLineageTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    player = StartedPlayer();
    // The fallback card joins the roster first, so it is already owned when the champion map is
    // built.
    player->AddCard(OwnCopy(FALLBACK), true);
    player->LoadChampions();
  }

  std::unique_ptr<PlayerController> player;
};

TEST_F(PlayerLineageTest, ReignsStartFromTheBrandsHolderAndShows) {
  EXPECT_EQ(player->GetChampionships(TMT::WORLD).size(), 1u);
  EXPECT_EQ(player->GetChampionships(TMT::WORLD)[0].cardA, FALLBACK);

  player->MyShows().push_back(WithSegment(WorldTitle(FALLBACK, 2, FALLBACK)));
  // The first show is a defense and the second a loss, so the first reign counts one defense and
  // the next begins at show index 1 under wrestler 2.
  player->MyShows().push_back(WithSegment(WorldTitle(FALLBACK, 2, 2)));
  const auto reigns = player->GetChampionships(TMT::WORLD);
  ASSERT_EQ(reigns.size(), 2u);
  EXPECT_EQ(reigns[0].defenses, 1);
  EXPECT_EQ(reigns[1].cardA, 2);
  EXPECT_EQ(reigns[1].weekNumber, 1);
  ASSERT_EQ(player->GetTitleShows(TMT::WORLD).size(), 2u);
  // WithSegment sets no id, so the 1 read here is the show's index in the list.
  EXPECT_EQ(player->MyShows()[1]->id, 1);

  // One character's history is shaped differently from the reign list: its first entry has cardA
  // 1, not 10000, so the two results can't be compared field by field.
  const auto history = player->GetSingleChampionships(FALLBACK);
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].cardA, 1);
  EXPECT_EQ(history[1].defenses, -1);
  // The champions' default holder is read through the same replay.
  EXPECT_EQ(player->GetDefaultChamp(TMT::WORLD), FALLBACK);
  EXPECT_TRUE(player->IsDefaultChamp(TMT::WORLD, FALLBACK));
}

TEST_F(PlayerLineageTest, TheCouplesPayPerViewComesFromTheBrandsCalendar) {
  // Three blank shows fill indexes 0 to 2, which puts the decider at index 3, the week number
  // expected below.
  for (int32_t week = 0; week < 3; ++week) player->MyShows().push_back(WithSegment(Segment{}));
  Segment decider;
  decider.id = 7;
  decider.segmentType = Segment::SegmentType::TAG_MATCH;
  decider.winnerIDs = {1, 3};
  player->MyShows().push_back(WithSegment(decider, true));
  // A finished pay-per-view with two winners is not enough: the result stays empty until the
  // calendar month carries the couples show type.
  EXPECT_TRUE(player->GetCT().empty());
  player->Calendar().GetMonth(0, 0)->showTypeID = TitleLineage::COUPLES_SHOW_TYPE;
  const auto couples = player->GetCT();
  ASSERT_EQ(couples.size(), 1u);
  EXPECT_EQ(couples[0].cardA, 1);
  EXPECT_EQ(couples[0].cardB, 3);
  EXPECT_EQ(couples[0].weekNumber, 3);
  ASSERT_EQ(player->GetSingleP4V(3).size(), 1u);
  EXPECT_EQ(player->GetSingleP4V(3)[0].title, TMT::POWER);
}

TEST_F(PlayerLineageTest, ContenderRulesReadTheBrandsHolders) {
  const auto card = [](int32_t id) { return OwnCopy(id); };
  // The fallback champion holds every belt, so no version of that character may contend.
  EXPECT_TRUE(player->CheckChampRules(*card(FALLBACK), TMT::LADIES));
  // Wrestler 2 weighs 277, wrestler 3 is a woman.
  EXPECT_TRUE(player->CheckChampRules(*card(2), TMT::CRUISERWEIGHT));
  // A true answer means barred. Wrestler 2 is barred from the cruiserweight belt by weight alone
  // and stays free to contend for the world belt.
  EXPECT_FALSE(player->CheckChampRules(*card(2), TMT::WORLD));
  EXPECT_TRUE(player->CheckChampRules(*card(3), TMT::WORLD));
  EXPECT_EQ(PlayerController::GetTagTeamName(2, 3), "Braek Grellley &\nElan Pellavon");
}

}  // namespace
