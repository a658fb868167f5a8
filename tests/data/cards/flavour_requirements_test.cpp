// The sides of a flavour card and the membership and requirement tests booking runs on them.
#include <gtest/gtest.h>

#include "data/cards/flavour_support.h"

namespace {

using namespace tuvex;
using test::FlavourTest;
using Team = FlavorBaseCard::Team;

// Checks how a flavour card turns its two text sides into id lists and how it tests booked teams
// against them. The first tests cover parsing, membership and the tag partner. Two parameterised
// suites then run tables of bookings, one for two opposing teams and one for a single group, and
// put a row's teams through all the requirement tests on one card. Reading a row across shows
// where those tests differ.
class FlavourSides : public FlavourTest {};

TEST_F(FlavourSides, ParsesCommaSeparatedIdsWithBlanks) {
  auto card = Flavor(720, CardType::BLOOD_FEUD, "64,67", " 65 , 68");
  EXPECT_EQ(card->CardsA(), (std::vector<int32_t>{64, 67}));
  EXPECT_EQ(card->CardsB(), (std::vector<int32_t>{65, 68}));
}

TEST_F(FlavourSides, EmptyTextIsAnEmptySide) {
  auto card = Flavor(600, CardType::EVENT, "", "");
  EXPECT_TRUE(card->CardsA().empty());
  EXPECT_TRUE(card->CardsB().empty());
  // An empty side is a normal card, so it must not be logged like a broken entry.
  EXPECT_TRUE(LogLinesWith("not a card id").empty());
}

TEST_F(FlavourSides, GarbagePiecesAreDroppedAndLogged) {
  // Three pieces are dropped: the empty one between the commas, "x7", and 99999999999, which is
  // larger than an int32_t can hold (2147483647). Good ids around them keep their order.
  auto card = Flavor(722, CardType::BLOOD_FEUD, "64,,x7,67", "99999999999");
  EXPECT_EQ(card->CardsA(), (std::vector<int32_t>{64, 67}));
  EXPECT_TRUE(card->CardsB().empty());
  EXPECT_EQ(LogLinesWith("Flavour card 722: side entry").size(), 3u);
}

TEST_F(FlavourSides, SideWrittenAfterFirstReadIsReadAgain) {
  auto card = Flavor(100000, CardType::FACTION_FEUD, "1", "2");
  EXPECT_EQ(card->CardsA(), (std::vector<int32_t>{1}));
  // The sides are plain text that can be set after the card was read, so a parsed list may not
  // outlive the text it came from.
  card->unlockRequirements.CardA = "3,4";
  EXPECT_EQ(card->CardsA(), (std::vector<int32_t>{3, 4}));
}

TEST_F(FlavourSides, MembershipAndPartner) {
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43");
  EXPECT_TRUE(team->IsInFlavor(41));
  EXPECT_TRUE(team->IsInFlavor(43));
  EXPECT_FALSE(team->IsInFlavor(42));
  EXPECT_EQ(team->SecondTagTeamID(41), 43);
  EXPECT_EQ(team->SecondTagTeamID(43), 41);
  // An id on neither side gets side A's first member.
  EXPECT_EQ(team->SecondTagTeamID(7), 41);

  auto halfEmpty = Flavor(641, CardType::TAG_TEAM, "", "44");
  // 44 is on side B, so its partner would come from side A. That side is empty, and the caller
  // gets 44 itself back.
  EXPECT_EQ(halfEmpty->SecondTagTeamID(44), 44);
  auto noB = Flavor(642, CardType::TAG_TEAM, "45", "");
  // The opposite gap gives 0, which callers must not take for a card id, and a log line.
  EXPECT_EQ(noB->SecondTagTeamID(45), 0);
  EXPECT_FALSE(LogLinesWith("Flavour card 642: no partner for 45").empty());
}

struct TwoTeamCase {
  const char* what;
  const char* sideA;
  const char* sideB;
  Team team1;
  Team team2;
  // Each side has its members in one of the teams, in either order, and strangers may stand beside
  // them: {1, 8} against {2, 9} meets sides 1 and 2.
  bool met;
  // Stricter about strangers but not about absentees: {1} against {2} passes for sides "2,3" and
  // "1" though 3 is not booked.
  bool set;
  // Like set but without the size tests, so {1} against {2, 3} passes here for sides "2,3" and "1"
  // and fails there.
  bool feudInTeam;
  // Passes with a single member booked on one team, as {1} against {9}, and fails when member 1
  // stands on both teams.
  bool containManager;
};

class FlavourTwoTeamTests : public FlavourTest, public ::testing::WithParamInterface<TwoTeamCase> {};

TEST_P(FlavourTwoTeamTests, AnswerAsBooked) {
  const auto& c = GetParam();
  // One card answers the four questions in turn, so an answer that changed the card would upset
  // the next one.
  auto card = Flavor(720, CardType::BLOOD_FEUD, c.sideA, c.sideB);
  EXPECT_EQ(card->IsMetRequirements(c.team1, c.team2), c.met) << c.what;
  EXPECT_EQ(card->IsSetRequirements(c.team1, c.team2), c.set) << c.what;
  EXPECT_EQ(card->IsFeudInTeamRequirements(c.team1, c.team2), c.feudInTeam) << c.what;
  EXPECT_EQ(card->IsContainManagerRequirements(c.team1, c.team2), c.containManager) << c.what;
}

// x = 1, y = 2, z = 3; others are bystanders.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlavourTwoTeamTests,
    ::testing::Values(
        TwoTeamCase{"exact sides in order", "1", "2", {1}, {2}, true, true, true, true},
        TwoTeamCase{"exact sides swapped", "1", "2", {2}, {1}, true, true, true, true},
        TwoTeamCase{"sides inside bigger teams", "1", "2", {1, 8}, {2, 9}, true, false, false, true},
        TwoTeamCase{"one side missing", "1", "2", {1}, {9}, false, false, false, true},
        TwoTeamCase{"both members on one team", "1", "2", {1, 2}, {9}, false, false, false, true},
        // team1 = {x}, team2 = {y}; side A = {y, z}, side B = {x}: set (swapped) but not met,
        // because team1 is smaller than side A.
        TwoTeamCase{"swapped subset, team smaller than side", "2,3", "1", {1}, {2}, false, true, true, true},
        TwoTeamCase{"whole feud booked in order", "2,3", "1", {2, 3}, {1}, true, true, true, true},
        // The size tests read the teams in booking order, so the swapped booking only passes
        // the test without sizes.
        TwoTeamCase{"whole feud booked swapped", "2,3", "1", {1}, {2, 3}, false, false, true, true},
        TwoTeamCase{"a stranger beside side B's member", "2", "1", {1, 4}, {2}, true, false, false, true},
        TwoTeamCase{"member on both teams is no manager", "1", "2", {1}, {1, 2}, true, false, false, false},
        TwoTeamCase{"no member booked", "1", "2", {7}, {8}, false, false, false, false}));

struct OneTeamCase {
  const char* what;
  const char* sideA;
  const char* sideB;
  Team team;
  // At least one member of either side is in the group, so an empty group fails.
  bool contain;
  // The whole group fits inside one side. {1, 3} fails because it mixes sides, and an empty group
  // passes because nobody in it is out of place.
  bool feudIn;
  // Nobody in the group is a stranger to the card. Mixing the sides is allowed, so {1, 3} passes
  // and {1, 2, 3, 9} fails.
  bool teamIn;
  // The reverse direction: all the card's members are in the group, and strangers do not matter. A
  // card without sides asks for nobody, so {4} meets it.
  bool metMS;
  // One member of side A is enough. reverseB asks the same of side B, so {1, 3} passes both.
  bool reverseA;
  bool reverseB;
};

class FlavourOneTeamTests : public FlavourTest, public ::testing::WithParamInterface<OneTeamCase> {};

TEST_P(FlavourOneTeamTests, AnswerAsBooked) {
  const auto& c = GetParam();
  auto card = Flavor(725, CardType::BLOOD_FEUD, c.sideA, c.sideB);
  EXPECT_EQ(card->IsContainRequirements(c.team), c.contain) << c.what;
  EXPECT_EQ(card->IsFeudInRequirements(c.team), c.feudIn) << c.what;
  EXPECT_EQ(card->IsTeamInRequirements(c.team), c.teamIn) << c.what;
  EXPECT_EQ(card->IsMetRequirementsMS(c.team), c.metMS) << c.what;
  EXPECT_EQ(card->IsReverseA(c.team), c.reverseA) << c.what;
  EXPECT_EQ(card->IsReverseB(c.team), c.reverseB) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlavourOneTeamTests,
    ::testing::Values(
        OneTeamCase{"everyone in the segment", "1,2", "3", {1, 2, 3}, true, false, true, true, true, true},
        OneTeamCase{"everyone plus a stranger", "1,2", "3", {1, 2, 3, 9}, true, false, false, true, true, true},
        OneTeamCase{"side A alone", "1,2", "3", {1, 2}, true, true, true, false, true, false},
        OneTeamCase{"part of side A", "1,2", "3", {2}, true, true, true, false, true, false},
        OneTeamCase{"side B alone", "1,2", "3", {3}, true, true, true, false, false, true},
        OneTeamCase{"one of each side", "1,2", "3", {1, 3}, true, false, true, false, true, true},
        OneTeamCase{"strangers only", "1,2", "3", {8, 9}, false, false, false, false, false, false},
        OneTeamCase{"empty segment", "1,2", "3", {}, false, true, true, false, false, false},
        OneTeamCase{"card without sides", "", "", {4}, false, false, false, true, false, false}));

}  // namespace
