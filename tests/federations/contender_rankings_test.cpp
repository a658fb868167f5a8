// The title contender rankings over a show list, without the screen.
#include "federations/rival_world_fixture.h"

namespace tuvex::test {
namespace {

using TitleMatchType = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;

// Seeds come from status: Jobber and Midcard give 5, Upper Midcard 10, Legendary 20. The expected
// scores below are built on them, so changing a status in SetUp moves the totals in several tests.
constexpr int32_t ROOKIE = 1;   // Jobber: seed 5
constexpr int32_t LEGEND = 2;   // Legendary: seed 20
constexpr int32_t CHAMP = 3;    // Legendary: seed 20
constexpr int32_t MIDCARD = 4;  // seed 5
constexpr int32_t ROOKIE_B = 5; // a second version of the rookie
constexpr int32_t STRANGER = 9; // in the catalogue, not owned

// Holds a fixed cast whose ids, statuses and ownership the tests share. Each test builds its own
// show list and passes it straight to UIActivity, so no score carries over from one test to the
// next.
class ContenderRankingsTest : public RivalWorldTest {
 protected:
  void SetUp() override {
    RivalWorldTest::SetUp();
    Wrestler(ROOKIE, 1, true, 230, Status::Jobber);
    Wrestler(LEGEND, 2, true, 230, Status::Legendary);
    Wrestler(CHAMP, 3, true, 230, Status::Legendary);
    Wrestler(MIDCARD, 4, true, 230, Status::Midcard);
    // The second argument is 1, as for ROOKIE, so the two cards are versions of one character,
    // while the higher status gives this one a seed of 10.
    Wrestler(ROOKIE_B, 1, true, 230, Status::Upper_Midcard);
    Wrestler(STRANGER, 9, true);
    // STRANGER is left out on purpose: he is in the catalogue like the others, and only the
    // missing ownership keeps him out of the rankings.
    for (int32_t id : {ROOKIE, LEGEND, CHAMP, MIDCARD, ROOKIE_B}) Own(id);
  }

  // Finds a wrestler's rank by card id. An unlisted wrestler gives -1, which no expected rank
  // equals, so a test can tell "not ranked" from "ranked with only his seed".
  static float Score(const std::vector<UIActivity::Ranking>& list, int32_t id) {
    for (const auto& r : list)
      if (r.wrestler->id == id) return r.rank;
    return -1;
  }
  // The order of the winners matters: the first is the one who can gain from the match, and the
  // others are merely seeded. The card passed in goes second in cardIDs, and the rankings read the
  // stipulation from it.
  static Segment BattleRoyal(std::vector<int32_t> winners, int32_t card) {
    Segment seg;
    seg.segmentType = SegmentType::BATTLE_ROYAL_10;
    seg.winnerIDs = std::move(winners);
    seg.cardIDs = {230, card};
    return seg;
  }
};

TEST_F(ContenderRankingsTest, SinglesResultsScoreAsTheRulesSay) {
  struct Case {
    const char* what;
    Segment seg;
    int32_t id;
    float score;
  };
  // Outside a title match a win adds the loser's seed: 5 + 20 = 25. Over the champion it adds 150
  // more when clean, 175 in all, but only 50 by disqualification, 75 in all. In a match for the
  // title asked about, a clean change gives the old champion 20 + 100, and a disqualification
  // gives the challenger 5 + 100.
  const std::vector<Case> cases{
      {"a seed-5 win over a Legendary outside a title match", Match({ROOKIE}, {LEGEND}, ROOKIE), ROOKIE, 25},
      {"a loser keeps his seed", Match({ROOKIE}, {LEGEND}, ROOKIE), LEGEND, 20},
      {"beating the champion cleanly", Match({ROOKIE}, {CHAMP}, ROOKIE), ROOKIE, 175},
      {"beating the champion by disqualification", Match({ROOKIE}, {CHAMP}, ROOKIE, false, TitleMatchType::WORLD, 1),
       ROOKIE, 75},
      {"a clean title change lifts the old champion", Match({CHAMP}, {ROOKIE}, ROOKIE, true), CHAMP, 120},
      {"the new champion gains nothing", Match({CHAMP}, {ROOKIE}, ROOKIE, true), ROOKIE, 5},
      {"a clean defence changes nothing", Match({CHAMP}, {ROOKIE}, CHAMP, true), CHAMP, 20},
      {"a clean defence leaves the challenger", Match({CHAMP}, {ROOKIE}, CHAMP, true), ROOKIE, 5},
      {"a title match by disqualification lifts the challenger",
       Match({CHAMP}, {ROOKIE}, CHAMP, true, TitleMatchType::WORLD, 1), ROOKIE, 105},
      {"another title's match changes nothing", Match({CHAMP}, {ROOKIE}, ROOKIE, true, TitleMatchType::LADIES), CHAMP,
       20},
  };
  for (const Case& c : cases) {
    // Each case is a list of one finished show, so its score comes from that segment alone. The
    // champion passed stays CHAMP even in the title change cases.
    const ShowList shows{Played({c.seg})};
    const auto list = UIActivity::GetContenders(shows, 0, CHAMP, TitleMatchType::WORLD, 12);
    EXPECT_EQ(Score(list, c.id), c.score) << c.what;
  }
}

TEST_F(ContenderRankingsTest, ADisqualifiedTitleMatchLiftsEveryChallenger) {
  Segment three = Match({CHAMP}, {ROOKIE}, CHAMP, true, TitleMatchType::WORLD, 3);
  // Match fills two sides only, so the type and the third team are set by hand. Both challengers
  // must reach 5 + 100, while the champion stays at his seed of 20.
  three.segmentType = SegmentType::MATCH3;
  three.team3IDs = {MIDCARD};
  const auto list = UIActivity::GetContenders({Played({three})}, 0, CHAMP, TitleMatchType::WORLD, 12);
  EXPECT_EQ(Score(list, ROOKIE), 105);
  EXPECT_EQ(Score(list, MIDCARD), 105);
  EXPECT_EQ(Score(list, CHAMP), 20);
}

TEST_F(ContenderRankingsTest, ABattleRoyalCountsOnlyWithTheShownPagesStipulation) {
  const Segment win = Match({LEGEND}, {MIDCARD}, LEGEND);  // LEGEND 25, the highest
  Flavor(618, CardType::FLAVOR, "", "");
  Flavor(700, CardType::FLAVOR, "", "");
  struct Case {
    const char* what;
    int32_t card;
    float midcard;
    float rookie;
  };
  // MIDCARD lost the first match and stands at his seed of 5. The World card lifts him to one
  // above the best score, 25 + 1 = 26. ROOKIE appears in the battle royal only, so his 5 or -1
  // shows whether that segment was read at all.
  const std::vector<Case> cases{{"the World page's card puts its winner on top", 618, 26, 5},
                                {"the TV page's card only seeds", 619, 5, 5},
                                {"an ordinary flavour card is ignored", 700, 5, -1}};
  for (const Case& c : cases) {
    const ShowList shows{Played({win, BattleRoyal({MIDCARD, ROOKIE}, c.card)})};
    const auto list = UIActivity::GetContenders(shows, 0, CHAMP, TitleMatchType::WORLD, 12);
    EXPECT_EQ(Score(list, MIDCARD), c.midcard) << c.what;
    EXPECT_EQ(Score(list, ROOKIE), c.rookie) << c.what;
  }
}

TEST_F(ContenderRankingsTest, OneCharacterIsListedOnceAndOrderFollowsScoreThenStatus) {
  // Both matches go to the second side. MIDCARD reaches 5 + 5 = 10 and ROOKIE_B keeps a seed of
  // 10, so their order rests on status alone.
  const ShowList shows{Played({Match({ROOKIE}, {MIDCARD}, MIDCARD), Match({ROOKIE_B}, {LEGEND}, LEGEND)})};
  const auto list = UIActivity::GetContenders(shows, 0, CHAMP, TitleMatchType::WORLD, 12);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].wrestler->id, LEGEND);  // 20 + 10
  EXPECT_EQ(list[1].wrestler->id, ROOKIE_B) << "Upper Midcard 10 before the rookie's 5";
  EXPECT_EQ(list[2].wrestler->id, MIDCARD);  // 5 + 5, Midcard after Upper Midcard
  EXPECT_EQ(Score(list, ROOKIE), -1) << "the better-ranked version stands for the character";
}

TEST_F(ContenderRankingsTest, OnlyFinishedShowsInsideTheWindowCountAndStrangersAreNotRanked) {
  // The list has 14 shows: one that counts, twelve empty ones and an unfinished one. The
  // unfinished show scores nothing but still takes a place in the window, so 13 misses the first
  // show and 14 reaches it.
  ShowList shows;
  shows.push_back(Played({Match({ROOKIE}, {LEGEND}, ROOKIE)}));
  for (int i = 0; i < 12; ++i) shows.push_back(Played({}));
  shows.push_back(Played({Match({MIDCARD}, {LEGEND}, MIDCARD)}, false));
  EXPECT_TRUE(UIActivity::GetContenders(shows, 0, CHAMP, TitleMatchType::WORLD, 13).empty());
  const auto wide = UIActivity::GetContenders(shows, 0, CHAMP, TitleMatchType::WORLD, 14);
  EXPECT_EQ(Score(wide, ROOKIE), 25);
  EXPECT_EQ(Score(wide, MIDCARD), -1) << "an unfinished show";
  // The unowned winner is dropped, yet his match is still read: the beaten ROOKIE is listed.
  const auto stranger = UIActivity::GetContenders({Played({Match({STRANGER}, {ROOKIE}, STRANGER)})}, 0, CHAMP,
                                                  TitleMatchType::WORLD, 12);
  ASSERT_EQ(stranger.size(), 1u);
  EXPECT_EQ(stranger[0].wrestler->id, ROOKIE);
}

TEST_F(ContenderRankingsTest, TagTeamsRankOncePerPairAndScoreOverTheChampions) {
  const std::vector<int32_t> champs{CHAMP, LEGEND};
  Segment win;
  win.segmentType = SegmentType::TAG_MATCH;
  win.team1IDs = {ROOKIE, MIDCARD};
  win.team2IDs = {CHAMP, LEGEND};
  // Naming one member of the pair is enough to credit the whole team with the win.
  win.winnerIDs = {ROOKIE};
  win.cardIDs = {226, 0};
  Segment swapped = win;
  swapped.team1IDs = {MIDCARD, ROOKIE};
  swapped.winnerIDs = {CHAMP};
  const auto teams = UIActivity::TagContenders({Played({win, swapped})}, 4, TitleMatchType::TAG, champs, 12);
  ASSERT_EQ(teams.size(), 2u) << "the swapped pair is the same team";
  EXPECT_EQ(teams[0].wrestler1->id, ROOKIE);
  // The pair's own seeds 5 + 5, the beaten pair's 20 + 20, and 150 for beating the champions.
  EXPECT_EQ(teams[0].rank, 10 + 40 + 150);
  EXPECT_EQ(teams[1].rank, 40) << "their win over a team not listed in that order scores nothing";
}

}  // namespace
}  // namespace tuvex::test
