// The talking segments: how mic spots and skits rate their wrestlers, which bonuses they add,
// and when they pass or fail their check.
#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/rules/rating_support.h"

namespace {

using namespace tuvex;
using test::RatingTest;
using BonusType = Segment::BonusType;

// Fixture for the cases below. Each test scripts the draws, rates a hand-built team through
// RateMic or RateSkit, then reads the returned segment rating, the per-wrestler ratings, the
// recorded bonuses and the card's lastCheckPassed.
class TalkRatingTest : public RatingTest {
 protected:
  MicSpotBaseCard mic;
  SkitBaseCard skit;
  // Filled by the rating call with one entry per wrestler in team order, bonuses included. The
  // returned value is for the whole segment, so the two can differ: 9 and 8 here give 8 there.
  std::vector<int32_t> ratings;
  std::vector<Segment::ResultBonus> bonuses;

  // The base set-up runs first because it empties the store and the catalogue. The cards default
  // to one wrestler, and EASY makes the mic spot's check pass without a draw, so a test changes
  // only what it is about.
  void SetUp() override {
    RatingTest::SetUp();
    mic.id = 250;
    mic.passCheck = "EASY";
    mic.wrestlerMax = 1;
    skit.id = 300;
    skit.wrestlerMax = 1;
  }

  // Draws for wrestlers who perform 1, draw the listed rating draws and do not grow.
  static std::vector<int32_t> Talks(std::vector<int32_t> ratingDraws) {
    std::vector<int32_t> ints;
    // Each wrestler takes three whole numbers in this order: performance, rating, growth. Draws of
    // {4, 7} become 1, 4, 1, 1, 7, 1. A missing or extra number would shift the draws of every
    // later wrestler.
    for (const int32_t draw : ratingDraws) ints.insert(ints.end(), {1, draw, 1});
    return ints;
  }

  int32_t RateMic(const Team& team, const FlavorBaseCard* flavor = nullptr) {
    return mic.RateMicSpot(team, flavor, ratings, bonuses);
  }
  int32_t RateSkit(const Team& team, const FlavorBaseCard* flavor = nullptr) {
    return skit.RateSkit(team, flavor, ratings, bonuses);
  }
};

// ---- performances ----

TEST_F(TalkRatingTest, DrawAboveTheMicIsMarkedDown) {
  // c = 9: a draw of 15 is 30, marked down to 9 - 1 - 21 / 3 = 1.
  Script({0.1f}, Talks({15}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 9)}), 1);
  EXPECT_EQ(ratings, std::vector<int32_t>{1});
  // The three whole numbers come before the fraction, and EASY asks for no second fraction. The
  // bounds are part of the recorded text, so changing a range or the order fails here even when
  // the rating stays the same.
  EXPECT_EQ(draws->calls, (std::vector<std::string>{"I(1,51)", "I(2,21)", "I(1,51)", "F"}));
  EXPECT_TRUE(mic.lastCheckPassed);
}

// The draw of 15 is first cut to 1 and the debut then adds 10, giving 11. The skit needs a second
// fraction because it makes its own check; 0.1 passes it, so nothing is taken off.
TEST_F(TalkRatingTest, DebutBonusComesAfterTheCut) {
  player.debuts = {1};
  Script({0.1f}, Talks({15}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 9)}), 11);
  EXPECT_EQ(ratings, std::vector<int32_t>{11});
  Script({0.1f, 0.1f}, Talks({15}));
  EXPECT_EQ(RateSkit(Team{Wrestler(1, 9)}), 11);
}

// ---- pass checks ----

struct PassCase {
  const char* passCheck;
  // Empty for a difficulty that draws nothing; otherwise the one fraction the check compares with
  // its limit.
  std::vector<float> checkDraws;
  int32_t ratingDraw;  // half the wrestler's rating
  int32_t expected;
  bool passed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// PassCase. It makes a failing row readable in the output.
void PrintTo(const PassCase& c, std::ostream* os) {
  *os << '"' << c.passCheck << "\" with rating draw " << c.ratingDraw;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class MicPassTable : public TalkRatingTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(MicPassTable, PassesOrLosesFour) {
  const PassCase& c = GetParam();
  mic.passCheck = c.passCheck;
  // The rating takes the first fraction before the check runs, so the check's own draw has to come
  // second in the list.
  std::vector<float> fractions{0.1f};
  fractions.insert(fractions.end(), c.checkDraws.begin(), c.checkDraws.end());
  Script(fractions, Talks({c.ratingDraw}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30)}), c.expected);
  EXPECT_EQ(mic.lastCheckPassed, c.passed);
  EXPECT_TRUE(draws->Spent()) << "the check draws once for MEDIUM and HARD only";
}

// The paired rows sit on either side of each limit: MEDIUM passes up to and including 0.75, HARD
// up to and including 0.5. A rating draw of 4 makes 8, and a failure leaves 4. Names are
// case-sensitive, so "easy" fails without drawing. The last row shows that 10 is still below the
// automatic pass: 10 - 4 = 6.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, MicPassTable,
    ::testing::Values(PassCase{"EASY", {}, 4, 8, true}, PassCase{"MEDIUM", {0.75f}, 4, 8, true},
                      PassCase{"MEDIUM", {0.7501f}, 4, 4, false}, PassCase{"HARD", {0.5f}, 4, 8, true},
                      PassCase{"HARD", {0.5001f}, 4, 4, false}, PassCase{"", {}, 4, 4, false},
                      PassCase{"easy", {}, 4, 4, false},
                      // Never below 0.
                      PassCase{"HARD", {0.9f}, 1, 0, false},
                      // From 12 up the segment passes whatever the check says, and the check still draws.
                      PassCase{"HARD", {0.9f}, 6, 12, true}, PassCase{"VERY", {}, 6, 12, true},
                      PassCase{"MEDIUM", {0.99f}, 5, 6, false}));

// A draw of 0.9 would fail HARD, but the matching type carries the check. The match also adds 1,
// so 8 becomes 9. In the recorded bonus, wrestlerNum is the position in the team and cardNumber
// the wrestler's id.
TEST_F(TalkRatingTest, SuitedWrestlerNeverFailsAndIsRecorded) {
  mic.passCheck = "HARD";
  mic.bonuses.TypeBonusB = "Showman";
  auto showman = Wrestler(5, 30);
  showman->wrestlerType = "Showman";
  Script({0.1f, 0.9f}, Talks({4}));
  EXPECT_EQ(RateMic(Team{showman}), 9);
  EXPECT_TRUE(mic.lastCheckPassed);
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].type, BonusType::Wrestler);
  EXPECT_EQ(bonuses[0].wrestlerNum, 0);
  EXPECT_EQ(bonuses[0].cardNumber, 5);
  EXPECT_FLOAT_EQ(bonuses[0].value, 1);
}

TEST_F(TalkRatingTest, CelebrityIsSuitedAndNeverBelowSixteen) {
  for (const int32_t celebrity : {782, 783}) {
    mic.id = celebrity;
    mic.passCheck = "HARD";
    // The scripted 0 is below the range asked for, which gives the lowest possible start: 0 plus 1
    // for being suited is then raised to 16.
    Script({0.1f, 0.9f}, Talks({0}));
    EXPECT_EQ(RateMic(Team{Wrestler(1, 9)}), 16) << celebrity;
    EXPECT_TRUE(mic.lastCheckPassed);
    EXPECT_TRUE(draws->Spent()) << "the pass check is drawn all the same";
    skit.id = celebrity;
    Script({0.1f, 0.9f}, Talks({0}));
    EXPECT_EQ(RateSkit(Team{Wrestler(1, 9)}), 16) << celebrity;
    EXPECT_TRUE(skit.lastCheckPassed);
  }
  // A celebrity above the floor keeps its own score.
  mic.id = 782;
  // Twice 10 plus the suited 1 is 21, so 16 is a floor and not a fixed score.
  Script({0.1f, 0.9f}, Talks({10}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30)}), 21);
}

TEST_F(TalkRatingTest, SkitFailsOnTheDrawAndLosesTen) {
  struct Case {
    int32_t ratingDraw;
    float r;
    int32_t expected;
    bool passed;
  };
  // The limit of 0.5 is inclusive. Failing takes 8 to -2, which is held at 0, and takes 10 to 0,
  // while 12 passes even on a draw of 1.0.
  for (const Case c :
       {Case{4, 0.5001f, 0, false}, Case{4, 0.5f, 8, true}, Case{5, 1.0f, 0, false}, Case{6, 1.0f, 12, true}}) {
    Script({0.1f, c.r}, Talks({c.ratingDraw}));
    EXPECT_EQ(RateSkit(Team{Wrestler(1, 30)}), c.expected);
    EXPECT_EQ(skit.lastCheckPassed, c.passed);
    EXPECT_TRUE(draws->Spent());
  }
  // Ratings of 8 and 14 average 11, which fails to 1.
  Script({0.1f, 0.9f}, Talks({4, 7}));
  EXPECT_EQ(RateSkit(Team{Wrestler(1, 30), Wrestler(2, 30)}), 1);
  EXPECT_FALSE(skit.lastCheckPassed);
}

// The type only has to appear somewhere in the card's text. The flyer gets 8 + 1 = 9 and the giant
// stays at 8; their average of 8.5 is cut to 8. The draw of 0.9 would otherwise fail the skit.
TEST_F(TalkRatingTest, SkitSuitsEveryTypeItsTextContains) {
  skit.wrestlerType = "Brawler,HighFlyer";
  auto flyer = Wrestler(1, 30);
  flyer->wrestlerType = "HighFlyer";
  auto giant = Wrestler(2, 30);
  giant->wrestlerType = "Giant";
  Script({0.1f, 0.9f}, Talks({4, 4}));
  EXPECT_EQ(RateSkit(Team{flyer, giant}), 8);
  EXPECT_EQ(ratings, (std::vector<int32_t>{9, 8}));
  EXPECT_TRUE(skit.lastCheckPassed) << "one suited wrestler carries the skit";
  ASSERT_EQ(bonuses.size(), 1u);
  EXPECT_EQ(bonuses[0].wrestlerNum, 0);
}

// ---- bonuses ----

TEST_F(TalkRatingTest, FlavourAndManagerFocusAddToEveryWrestler) {
  auto flavor = std::make_shared<FlavorBaseCard>();
  flavor->id = 610;
  flavor->bonuses.Mic = 2;
  flavor->wrestlerBonuses.Mic = 3;
  platform::KeyValueStore::Instance().SetBool("Focus_610_2", true);
  mic.wrestlerMax = 2;
  Script({0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30), Wrestler(2, 30)}, flavor.get()), 13);
  EXPECT_EQ(ratings, (std::vector<int32_t>{13, 13}));
  ASSERT_EQ(bonuses.size(), 2u);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(bonuses[static_cast<std::size_t>(i)].type, BonusType::Flavor);
    EXPECT_EQ(bonuses[static_cast<std::size_t>(i)].wrestlerNum, i);
    EXPECT_EQ(bonuses[static_cast<std::size_t>(i)].cardNumber, 610);
    EXPECT_FLOAT_EQ(bonuses[static_cast<std::size_t>(i)].value, 5);
  }
  // The skit reads the popularity bonuses instead.
  flavor->bonuses.Pop = 1;
  // With only 1 point of Pop left to add, 8 becomes 9. Any use of the Mic values, still 2 and 3,
  // would show up as a higher rating.
  flavor->wrestlerBonuses.Pop = 0;
  skit.wrestlerMax = 2;
  Script({0.1f, 0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateSkit(Team{Wrestler(1, 30), Wrestler(2, 30)}, flavor.get()), 9);
}

// Two wrestlers sharing faction 6 get nothing on a card with four places, and 1 point each once
// the card's maximum is two.
TEST_F(TalkRatingTest, MicFactionBonusNeedsTheWholeCard) {
  const Team pair{Wrestler(1, 30, 0, "6"), Wrestler(2, 30, 0, "6")};
  mic.wrestlerMax = 4;
  Script({0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateMic(pair), 8);
  mic.wrestlerMax = 2;
  Script({0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateMic(pair), 9);
}

// Both 0 and 6 are counted twice here. Faction 0 earns no bonus, so 9 instead of 8 shows that the
// tie went to 6.
TEST_F(TalkRatingTest, EqualCountsPutTheHigherFactionFirst) {
  mic.wrestlerMax = 2;
  Script({0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30, 0, "0,6"), Wrestler(2, 30, 0, "0,6")}), 9);
  // A shared player stable counts like a catalogue faction.
  player.stables = {{1, {30}}, {2, {30}}};
  Script({0.1f}, Talks({4, 4}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30, 0, "0"), Wrestler(2, 30, 0, "0")}), 9);
}

TEST_F(TalkRatingTest, VenueFocusAddsTwo) {
  Script({0.1f}, Talks({4}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30, 0, "2,9")}), 8) << "no week is being booked";
  // The first rating has to come before this call, since the booking stays in place for the rest
  // of the test. From here a wrestler with faction 9 anywhere in the list gains 2, so 8 becomes
  // 10.
  BookShowAt(502, "9");
  Script({0.1f}, Talks({4}));
  EXPECT_EQ(RateMic(Team{Wrestler(1, 30, 0, "2,9")}), 10);
  Script({0.1f, 0.1f}, Talks({4}));
  EXPECT_EQ(RateSkit(Team{Wrestler(1, 30, 0, "9")}), 10);
}

// ---- the injury skits' faction rules ----

class InjurySkitTest : public TalkRatingTest {
 protected:
  // Catalogue wrestlers: CheckFaction reads the catalogue's factions of the ids.
  Team Catalogue(const std::vector<std::string>& factions) {
    Team team;
    // One test builds several teams of different sizes, so wrestlers of an earlier, longer team
    // must not stay in the catalogue. Ids start at 1 and follow the team order.
    DataLoader::Instance().wrestlers.clear();
    for (std::size_t i = 0; i < factions.size(); ++i) {
      auto w = Wrestler(static_cast<int32_t>(i) + 1, 30, 0, factions[i]);
      DataLoader::Instance().wrestlers.Add(w->id, w);
      team.push_back(w);
    }
    return team;
  }

  // Every wrestler rates 8, the card is always full and 0.1 passes the check, so a result of 9 can
  // only come from the faction rule.
  int32_t Rate(int32_t skitId, const Team& team) {
    skit.id = skitId;
    skit.wrestlerMax = static_cast<int32_t>(team.size());
    Script({0.1f, 0.1f}, Talks(std::vector<int32_t>(team.size(), 4)));
    return RateSkit(team);
  }
};

// The wrestlers at the end of the team decide: the last two for 293 and 294, the last three for
// 295 and 296. Two groups that each share a faction still add 1, not 2.
TEST_F(InjurySkitTest, AttackersSharingAFactionAddExactlyOne) {
  EXPECT_EQ(Rate(294, Catalogue({"3", "3", "4", "4"})), 9);
  EXPECT_EQ(Rate(294, Catalogue({"3", "5", "4", "4"})), 9);
  EXPECT_EQ(Rate(294, Catalogue({"3", "5", "4", "6"})), 8);
  EXPECT_EQ(Rate(295, Catalogue({"3", "5", "4", "4", "4"})), 9);
  EXPECT_EQ(Rate(295, Catalogue({"3", "5", "4", "4", "6"})), 8);
  EXPECT_EQ(Rate(296, Catalogue({"1", "1", "1", "2", "2", "2"})), 9);
  EXPECT_EQ(Rate(296, Catalogue({"1", "1", "7", "2", "2", "2"})), 9);
  EXPECT_EQ(Rate(293, Catalogue({"8", "3", "3"})), 9);
  EXPECT_EQ(Rate(293, Catalogue({"3", "3", "8"})), 8);
}

// The same full pair earns the ordinary shared-faction point on 301, which shows that 292 is an
// exception.
TEST_F(InjurySkitTest, SkitTwoNinetyTwoNeverGetsAFactionBonus) {
  EXPECT_EQ(Rate(292, Catalogue({"3", "3"})), 8);
  EXPECT_EQ(Rate(301, Catalogue({"3", "3"})), 9);
}

// Wrestlers 1 and 2 share faction 3, but adding wrestler 3 leaves no faction common to all.
// Wrestlers 3 and 4 share only the stable 12. A single id scores 0 even though it belongs to a
// stable.
TEST_F(InjurySkitTest, CheckFactionNeedsEveryListedWrestler) {
  Catalogue({"3", "3,4", "4", "0"});
  player.stables = {{4, {12}}, {3, {12}}};
  const std::vector<int32_t> all{1, 2}, partial{1, 2, 3}, stable{3, 4}, none{};
  EXPECT_EQ(skit.CheckFaction(all), 1);
  EXPECT_EQ(skit.CheckFaction(partial), 0);
  EXPECT_EQ(skit.CheckFaction(stable), 1);
  EXPECT_EQ(skit.CheckFaction(none), 0);
  EXPECT_EQ(skit.CheckFaction(std::vector<int32_t>{4}), 0);
}

// ---- when the cards can be booked ----

TEST_F(TalkRatingTest, ActiveYears) {
  struct Case {
    int32_t first;
    int32_t last;
    int32_t year;
    bool active;
  };
  // Both end years are inclusive, and 0 to 0 means no limit. A first year with a last year of 0 is
  // not open-ended: 1985 to 0 is inactive in 1990 too.
  for (const Case c :
       {Case{0, 0, 1999, true}, Case{1985, 0, 1990, false}, Case{1985, 0, 1980, false}, Case{1982, 1984, 1982, true},
        Case{1982, 1984, 1984, true}, Case{1982, 1984, 1985, false}, Case{1982, 1984, 1981, false}}) {
    player.yearCurrent = c.year;
    mic.firstActiveYear = skit.firstActiveYear = c.first;
    mic.lastActiveYear = skit.lastActiveYear = c.last;
    EXPECT_EQ(mic.IsActiveNow(), c.active) << c.first << "-" << c.last << " in " << c.year;
    EXPECT_EQ(skit.IsActiveNow(), c.active) << c.first << "-" << c.last << " in " << c.year;
  }
}

// ---- repeatability ----

TEST_F(TalkRatingTest, SeededTalksRepeat) {
  mic.passCheck = "MEDIUM";
  mic.wrestlerMax = 3;
  std::vector<std::vector<int32_t>> runs[2];
  for (auto& run : runs) {
    platform::SeedRandom(31);
    // The team is rebuilt for each run because rating can make wrestlers grow. Within a run it is
    // kept, so the comparison also covers growth carried over 30 ratings.
    const Team team{Wrestler(1, 12), Wrestler(2, 25), Wrestler(3, 40)};
    for (int i = 0; i < 30; ++i) {
      const int32_t rating = RateMic(team);
      // The rating and the pass flag are added to the vector RateMic fills, so one comparison
      // covers all three. This relies on the next call replacing its contents; leftovers from the
      // first run would make the second differ.
      ratings.push_back(rating);
      ratings.push_back(mic.lastCheckPassed ? 1 : 0);
      run.push_back(ratings);
    }
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
