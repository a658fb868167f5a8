// The X-factor dice: when a card passes, when it backfires, which characters make it pass, and
// what each outcome does to the sides' push and the match score.
#include <algorithm>

#include "data/cards/XFactorBaseCard.h"

#include "data/rules/rating_support.h"

namespace {

using namespace tuvex;
using test::RatingTest;

class XFactorDiceTest : public RatingTest {
 protected:
  XFactorBaseCard card;

  int32_t Progress(AchievementType type) const {
    return static_cast<int32_t>(std::count(player.achievementChecks.begin(), player.achievementChecks.end(), type));
  }
};

struct RollCase {
  float universalRoll;
  float backfireRoll;
  std::vector<float> draws;
  bool pass;
  bool backfire;
};

void PrintTo(const RollCase& c, std::ostream* os) {
  *os << "pass chance " << c.universalRoll << ", backfire chance " << c.backfireRoll << ", " << c.draws.size()
      << " draws";
}

class XFactorRollTable : public XFactorDiceTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(XFactorRollTable, MatchRollGivesTheStatedOutcome) {
  const RollCase& c = GetParam();
  card.universalRoll = c.universalRoll;
  card.backfireRoll = c.backfireRoll;
  Script(c.draws, {});
  card.RollDice();
  EXPECT_EQ(card.isPass, c.pass);
  EXPECT_EQ(card.isBackfire, c.backfire);
  EXPECT_TRUE(draws->Spent()) << "a failed card draws once, a passed one twice";
  EXPECT_EQ(Progress(AchievementType::XfactorPass), c.pass ? 1 : 0);
  EXPECT_EQ(Progress(AchievementType::XfactorFail), c.backfire ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, XFactorRollTable,
    ::testing::Values(
        // A sure card passes on the highest draw.
        RollCase{1.0f, 0.0f, {1.0f, 0.5f}, true, false},
        // A card that never passes passes only on a draw of exactly 0.
        RollCase{0.0f, 0.0f, {0.0f, 0.5f}, true, false}, RollCase{0.0f, 0.0f, {0.0001f}, false, false},
        // The pass draw is inclusive at the chance itself.
        RollCase{0.4f, 0.0f, {0.4f, 0.9f}, true, false}, RollCase{0.4f, 0.0f, {0.40001f}, false, false},
        // A card that never backfires backfires only on a draw of exactly 0.
        RollCase{1.0f, 0.0f, {0.3f, 0.0f}, true, true},
        // A passing card backfires at or below its backfire chance.
        RollCase{1.0f, 0.25f, {0.3f, 0.25f}, true, true}, RollCase{1.0f, 0.25f, {0.3f, 0.26f}, true, false},
        // A failing card never backfires, however likely its backfire.
        RollCase{0.2f, 1.0f, {0.9f}, false, false}));

TEST_F(XFactorDiceTest, ListedCharacterPassesButStillRollsTheBackfire) {
  card.universalRoll = 0.0f;
  card.backfireRoll = 0.5f;
  card.wrestlers = "12,345,6";
  const Team side{Wrestler(7, 10), Wrestler(345, 10)};
  Script({0.9f, 0.1f}, {});
  card.RollDice(side);
  EXPECT_TRUE(card.isPass);
  EXPECT_TRUE(card.isBackfire);
  EXPECT_TRUE(draws->Spent());
  EXPECT_EQ(Progress(AchievementType::XfactorPass), 1);
  EXPECT_EQ(Progress(AchievementType::XfactorFail), 1);
}

TEST_F(XFactorDiceTest, CharacterNumbersMustMatchAWholeEntry) {
  card.universalRoll = 0.0f;
  card.wrestlers = "12,345";
  Script({0.9f}, {});
  card.RollDice(Team{Wrestler(34, 10), Wrestler(1, 10)});
  EXPECT_FALSE(card.isPass);
  EXPECT_FALSE(card.isBackfire);
  EXPECT_TRUE(draws->Spent());
  EXPECT_EQ(Progress(AchievementType::XfactorPass), 0);
}

TEST_F(XFactorDiceTest, SideRollWithoutListIsTheMatchRoll) {
  card.universalRoll = 0.6f;
  card.backfireRoll = 0.3f;
  const Team side{Wrestler(1, 10)};
  for (const std::vector<float>& sequence :
       {std::vector<float>{0.6f, 0.3f}, std::vector<float>{0.7f}, std::vector<float>{0.1f, 0.31f}}) {
    Script(sequence, {});
    card.RollDice();
    const bool pass = card.isPass;
    const bool backfire = card.isBackfire;
    Script(sequence, {});
    card.RollDice(side);
    EXPECT_EQ(card.isPass, pass);
    EXPECT_EQ(card.isBackfire, backfire);
    EXPECT_TRUE(draws->Spent());
  }
}

TEST_F(XFactorDiceTest, OutcomeMovesPushAndScore) {
  card.pass.Push = 3;
  card.pass.Rating = 1.5f;
  card.fail.Push = -2;
  card.fail.Rating = -0.5f;
  struct Case {
    bool pass;
    bool backfire;
    int32_t own;
    int32_t other;
    float score;
  };
  for (const Case c :
       {Case{true, false, 13, 10, 12.0f}, Case{true, true, 10, 13, 12.0f}, Case{false, false, 8, 10, -4.0f}}) {
    card.isPass = c.pass;
    card.isBackfire = c.backfire;
    int32_t own = 10;
    int32_t other = 10;
    card.ApplyPush(own, other);
    EXPECT_EQ(own, c.own);
    EXPECT_EQ(other, c.other);
    EXPECT_FLOAT_EQ(card.RatingTerm(), c.score);
  }
}

TEST_F(XFactorDiceTest, SeededRollsRepeat) {
  card.universalRoll = 0.5f;
  card.backfireRoll = 0.5f;
  std::vector<std::pair<bool, bool>> first;
  platform::SeedRandom(77);
  for (int i = 0; i < 50; ++i) {
    card.RollDice();
    first.emplace_back(card.isPass, card.isBackfire);
  }
  platform::SeedRandom(77);
  for (int i = 0; i < 50; ++i) {
    card.RollDice();
    EXPECT_EQ(std::make_pair(card.isPass, card.isBackfire), first[static_cast<std::size_t>(i)]);
  }
}

}  // namespace
