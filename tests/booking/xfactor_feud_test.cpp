// The X-factor, faction feud and blood feud rules.
#include <gtest/gtest.h>

#include "support/eligibility_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

class XFactorFeudTest : public EligibilityTest {};

// Place 10 takes the match X-factor and places 11 to 14 belong to sides 1 to 4. A card is refused
// in the wrong kind of place, and the match card in slot 0 can refuse it as well.
TEST_F(XFactorFeudTest, XFactorPlaces) {
  // 808 and 809 are side run-ins, 814 the heel side card, 823 a weapon, 817 a match X-factor.
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<std::pair<int32_t, int32_t>> slots;
    CardType pickerType;
    int32_t place;
    int32_t card;
    bool offered;
  };
  // Card 817 is refused beside 226 but offered beside 230 or with slot 0 still empty. In the cage
  // 228 the run-in 808 is refused while the weapon 823 stays allowed, so the cage rule hits
  // run-ins and not side cards in general.
  const Case cases[] = {
      {"side card in the match place", SegmentType::MATCH, {{0, 230}}, CardType::XFACTOR, 10, 808, false},
      {"match card in the match place", SegmentType::MATCH, {{0, 230}}, CardType::XFACTOR, 10, 817, true},
      {"match card with the standard match", SegmentType::MATCH, {{0, 226}}, CardType::XFACTOR, 10, 817, false},
      {"match card before a match card is booked", SegmentType::TAG_MATCH, {}, CardType::XFACTOR, 10, 817, true},
      {"match card in a side place", SegmentType::MATCH, {{0, 230}}, CardType::XFACTOR, 11, 817, false},
      {"side card in a side place", SegmentType::MATCH, {{0, 226}}, CardType::XFACTOR, 11, 808, true},
      {"side card in a side place of a four-way", SegmentType::MATCH4, {{0, 226}}, CardType::XFACTOR, 14, 809, true},
      {"run-in in a cage", SegmentType::MATCH, {{0, 228}}, CardType::XFACTOR, 11, 808, false},
      {"run-in in the shark cage", SegmentType::TAG_MATCH, {{0, 238}}, CardType::XFACTOR, 12, 809, false},
      {"weapon in a cage", SegmentType::MATCH, {{0, 228}}, CardType::XFACTOR, 12, 823, true},
      {"X-factor in a flavour picker", SegmentType::MATCH, {{0, 230}}, CardType::FLAVOR, 10, 817, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t segment = OnlySegment(c.type, c.slots);
    EXPECT_EQ(Offered(segment, Picker(c.pickerType, c.place), c.card), c.offered);
  }
}

// The place picks the side whose booked wrestlers are judged, and one fitting wrestler is enough
// for the whole side. A side with a free slot still gets the card, since a fitting wrestler could
// yet be booked there.
TEST_F(XFactorFeudTest, SideXFactorsNeedAWrestlerOfTheSideWhoFitsThem) {
  // Hardcore: 12, 14, 44, 46. Not hardcore: 11, 13, 41, 43. Heroic 11 and 43, Dirty 13, Tweener 15.
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<std::pair<int32_t, int32_t>> slots;
    int32_t place;
    int32_t card;
    bool offered;
  };
  // Singles sides use slots 2, 4 and 6. Tag sides use 2 and 3 against 6 and 7, trios start with 2
  // to 4, and TAG2 has a pair in 2 and 3 against a single in 6. For example, 41 alone in a tag
  // side leaves the weapon offered, 41 with 43 refuses it, and 41 with 44 allows it again. The
  // battle royal offers it even with two softcore entrants.
  const Case cases[] = {
      {"weapon, singles side still empty", SegmentType::MATCH, {}, 12, 823, true},
      {"weapon, singles side not hardcore", SegmentType::MATCH, {{4, 11}}, 12, 823, false},
      {"weapon, singles side hardcore", SegmentType::MATCH, {{4, 12}}, 12, 823, true},
      {"weapon, other side hardcore", SegmentType::MATCH, {{2, 12}, {4, 11}}, 12, 823, false},
      {"weapon, third side of a three-way", SegmentType::MATCH3, {{6, 11}}, 13, 823, false},
      {"weapon, tag side with its second slot empty", SegmentType::TAG_MATCH, {{2, 41}}, 11, 823, true},
      {"weapon, tag side of two softcore partners", SegmentType::TAG_MATCH, {{2, 41}, {3, 43}}, 11, 823, false},
      {"weapon, tag side with one hardcore partner", SegmentType::TAG_MATCH, {{2, 41}, {3, 44}}, 11, 823, true},
      {"weapon, tag side 2", SegmentType::TAG_MATCH, {{6, 41}, {7, 43}}, 12, 823, false},
      {"weapon, trios side of three softcore", SegmentType::TAG3_MATCH, {{2, 41}, {3, 43}, {4, 11}}, 11, 823, false},
      {"weapon, trios side with a hardcore third", SegmentType::TAG3_MATCH, {{2, 41}, {3, 43}, {4, 12}}, 11, 823, true},
      {"weapon, TAG2 single side", SegmentType::TAG2_MATCH, {{6, 11}}, 12, 823, false},
      {"weapon, TAG2 pair side", SegmentType::TAG2_MATCH, {{2, 11}, {3, 12}}, 11, 823, true},
      {"weapon in a battle royal", SegmentType::BATTLE_ROYAL_10, {{2, 11}, {3, 13}}, 11, 823, true},
      {"heel card, heroic side", SegmentType::MATCH, {{2, 11}}, 11, 814, false},
      {"heel card, dirty side", SegmentType::MATCH, {{2, 13}}, 11, 814, true},
      {"heel card, tweener side", SegmentType::MATCH, {{2, 15}}, 11, 814, true},
      {"heel card, heroic tag pair", SegmentType::TAG_MATCH, {{2, 11}, {3, 43}}, 11, 814, false},
      {"other side card, heroic side", SegmentType::MATCH, {{2, 11}}, 11, 808, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t segment = OnlySegment(c.type, c.slots);
    EXPECT_EQ(Offered(segment, Picker(CardType::XFACTOR, c.place), c.card), c.offered);
  }
}

TEST_F(XFactorFeudTest, XFactorOncePerShowButKeptInItsOwnPlace) {
  AddSegment(SegmentType::MATCH);
  AddSegment(SegmentType::MATCH);
  // Card 808 now sits in place 11 of segment 0. It is refused in the other segment and in the
  // other side place of its own segment, but its own place must keep offering it or the picker
  // would drop the current choice. Card 809 shows that the limit is on the card and not on the
  // place.
  Put(0, 11, 808);
  EXPECT_FALSE(Offered(1, Picker(CardType::XFACTOR, 11), 808));
  EXPECT_TRUE(Offered(0, Picker(CardType::XFACTOR, 11), 808));
  EXPECT_FALSE(Offered(0, Picker(CardType::XFACTOR, 12), 808));
  EXPECT_TRUE(Offered(1, Picker(CardType::XFACTOR, 11), 809));
}

// Asking whether the feud fits also writes CardC on the feud card: 0 when side A plays faction 1,
// 1 when the sides are swapped. A refusal leaves the field alone.
TEST_F(XFactorFeudTest, FactionFeudSideTableAndItsSideOrder) {
  // Feud 670: faction 1 (CardA) against faction 2 (CardB). 11 and 12 are faction 1, 13 and 14
  // faction 2, 15 both, 41 faction 3.
  struct Case {
    const char* name;
    SegmentType type;
    std::vector<std::pair<int32_t, int32_t>> slots;
    bool offered;
    int32_t sideOrder;  // CardC afterwards; -1 left as it was
  };
  // One booked side is enough to fix the order. With 11 on side B, side A has to be faction 2, so
  // CardC becomes 1. Wrestler 15 belongs to both factions and is taken for faction 1 on side A,
  // giving 0. The talk spot refuses the feud as soon as a wrestler is booked, even one of its own
  // factions.
  const Case cases[] = {
      {"both sides empty", SegmentType::MATCH, {}, true, 0},
      {"side A of faction 1", SegmentType::MATCH, {{2, 11}}, true, 0},
      {"side A of faction 2", SegmentType::MATCH, {{2, 13}}, true, 1},
      {"side B of faction 1", SegmentType::MATCH, {{4, 11}}, true, 1},
      {"side B of faction 2", SegmentType::MATCH, {{4, 13}}, true, 0},
      {"faction 1 against faction 2", SegmentType::MATCH, {{2, 11}, {4, 13}}, true, 0},
      {"faction 2 against faction 1", SegmentType::MATCH, {{2, 13}, {4, 11}}, true, 1},
      {"faction 1 on both sides", SegmentType::MATCH, {{2, 11}, {4, 12}}, false, -1},
      {"an outsider on side A", SegmentType::MATCH, {{2, 41}}, false, -1},
      {"member of both as side A", SegmentType::MATCH, {{2, 15}}, true, 0},
      {"tag side of faction 1", SegmentType::TAG_MATCH, {{2, 11}, {3, 12}}, true, 0},
      {"tag side mixing two factions", SegmentType::TAG_MATCH, {{2, 11}, {3, 13}}, false, -1},
      {"tag sides of faction 2 and 1", SegmentType::TAG_MATCH, {{2, 13}, {3, 14}, {6, 11}, {7, 12}}, true, 1},
      {"tag side B with an outsider", SegmentType::TAG_MATCH, {{6, 13}, {7, 41}}, false, -1},
      {"talk spot with nobody booked", SegmentType::MIC_SPOT, {{0, 303}}, true, 0},
      {"talk spot with a wrestler", SegmentType::MIC_SPOT, {{0, 303}, {1, 11}}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t segment = OnlySegment(c.type, c.slots);
    auto feud = Flavor(670);
    // The check writes to the card itself, so a result from the previous case could pass for a new
    // one. Resetting to -1, which is neither order, makes an untouched field visible.
    feud->CardC = -1;
    // The flavour place is 6 in a mic spot and 1 in a match.
    const int32_t slot = c.type == SegmentType::MIC_SPOT ? 6 : 1;
    EXPECT_EQ(Offered(segment, Picker(CardType::FLAVOR, slot), 670), c.offered);
    EXPECT_EQ(feud->CardC, c.sideOrder);
  }
}

TEST_F(XFactorFeudTest, FeudSideOrderDecidesWhoEachSideOffers) {
  const int32_t segment = OnlySegment(SegmentType::MATCH, {{2, 13}});
  auto feud = Flavor(670);
  // This call is more than a check: it stores the side order in the card, and the same card object
  // is then booked. Booking it without asking first would leave CardC at whatever it held before.
  ASSERT_TRUE(Offered(segment, Picker(CardType::FLAVOR, 1), 670));
  ASSERT_EQ(feud->CardC, 1);
  Put(segment, 1, feud);
  EXPECT_TRUE(Offered(segment, Picker(CardType::WRESTLER, 4), 11)) << "side B now plays faction 1";
  // Wrestler 14 is of faction 2, which side A already plays through 13.
  EXPECT_FALSE(Offered(segment, Picker(CardType::WRESTLER, 4), 14));
}

// Two results are checked for each case: whether the feud is offered, and whether the rule object
// marks the segment as a blood feud. They differ because a feud can be offered while it is still
// open who will fill the sides.
TEST_F(XFactorFeudTest, BloodFeudSides) {
  // 720: 52 against 53; 722: 41 and 43 against 44 and 46; 723: the women 124 against 132.
  struct Case {
    const char* name;
    SegmentType type;
    CardFilter filter;
    std::vector<std::pair<int32_t, int32_t>> slots;
    int32_t card;
    bool offered;
    bool flag;
  };
  using F = CardFilter;
  // With two or more empty sides the feud is offered but the flag stays off. With at most one
  // empty side, a booked side of the feud turns it on. So 52 alone sets it in a singles match but
  // not in a three-way, where two sides are still free. The tag side of 41 and 44 is refused
  // because it mixes the two camps. In a match, the women's feud needs the ladies' or the mixed
  // filter; in a mic spot, filter ALL accepts it too.
  const Case cases[] = {
      {"two empty sides", SegmentType::MATCH, F::WRESTLERS_ALL, {}, 720, true, false},
      {"one side of the feud, the other empty", SegmentType::MATCH, F::WRESTLERS_ALL, {{2, 52}}, 720, true, true},
      {"both sides of the feud", SegmentType::MATCH, F::WRESTLERS_ALL, {{2, 52}, {4, 53}}, 720, true, true},
      {"the feud against an outsider", SegmentType::MATCH, F::WRESTLERS_ALL, {{2, 52}, {4, 11}}, 720, false, false},
      {"an outsider, the other side empty", SegmentType::MATCH, F::WRESTLERS_ALL, {{4, 11}}, 720, false, false},
      {"three-way with two empty sides", SegmentType::MATCH3, F::WRESTLERS_ALL, {{2, 52}}, 720, true, false},
      {"three-way, the feud among the first two",
       SegmentType::MATCH3,
       F::WRESTLERS_ALL,
       {{2, 52}, {4, 53}, {6, 11}},
       720,
       true,
       true},
      {"three-way, one of it beside an empty third",
       SegmentType::MATCH3,
       F::WRESTLERS_ALL,
       {{2, 11}, {4, 52}},
       720,
       true,
       true},
      {"four-way, three empty sides", SegmentType::MATCH4, F::WRESTLERS_ALL, {{8, 53}}, 720, true, false},
      {"four-way, the feud on sides 3 and 4",
       SegmentType::MATCH4,
       F::WRESTLERS_ALL,
       {{2, 11}, {4, 13}, {6, 52}, {8, 53}},
       720,
       true,
       true},
      {"tag teams of the feud",
       SegmentType::TAG_MATCH,
       F::WRESTLERS_ALL,
       {{2, 41}, {3, 43}, {6, 44}, {7, 46}},
       722,
       true,
       true},
      {"tag side only half of the feud",
       SegmentType::TAG_MATCH,
       F::WRESTLERS_ALL,
       {{2, 41}, {3, 44}, {6, 43}},
       722,
       false,
       false},
      {"men's feud under filter ALL", SegmentType::MATCH, F::ALL, {}, 720, true, false},
      {"women's feud under the ladies' filter", SegmentType::MATCH, F::WRESTLERS_LADIES, {}, 723, true, false},
      {"women's feud under filter ALL", SegmentType::MATCH, F::ALL, {}, 723, false, false},
      {"women's feud under the mixed filter", SegmentType::MATCH, F::WRESTLERS_MIXED, {}, 723, true, false},
      {"women's feud in a mic spot", SegmentType::MIC_SPOT, F::ALL, {}, 723, true, false},
      {"feud of midcarders under the opener filter", SegmentType::MATCH, F::WRESTLERS_OPENER, {}, 720, false, false},
      {"feud of midcarders under the midcard filter", SegmentType::MATCH, F::WRESTLERS_MIDCARDER, {}, 720, true, false},
  };
  // The status filters judge the player's own cards of the feud's wrestlers.
  Own(52);
  Own(53);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t segment = OnlySegment(c.type, c.slots, c.filter);
    // The rules are asked through one rule object, as one refill of the screen does.
    SegmentEligibility rules = Rules(segment);
    const PickerPlace picker = Picker(CardType::FLAVOR, c.type == SegmentType::MIC_SPOT ? 6 : 1);
    EXPECT_EQ(rules.CheckCardPlayable(Own(c.card).get(), &picker), c.offered);
    // Read from the same object after CheckCardPlayable has run. The rule object is new for each
    // case, so a set flag cannot be left over from an earlier one.
    EXPECT_EQ(rules.isBloodFeud, c.flag);
  }
}

// Each condition is switched on, checked and then lifted, with an accepted check in between, so
// every refusal can be put down to a single cause.
TEST_F(XFactorFeudTest, BloodFeudNamingAnUnavailableOrTitledWrestlerOrAnotherBrandsIsRefused) {
  const int32_t segment = OnlySegment(SegmentType::MATCH, {});
  const PickerPlace picker = Picker(CardType::FLAVOR, 1);
  EXPECT_TRUE(Offered(segment, picker, 720));
  unavailable = {53};
  EXPECT_FALSE(Offered(segment, picker, 720));
  unavailable.clear();
  // The champion list alone does not refuse the feud: once the programme mark is taken off below,
  // 720 is offered again while 52 is still in the list.
  At(segment).segmentProgram = true;
  player.champChars = {52};
  EXPECT_FALSE(Offered(segment, picker, 720)) << "a programme segment takes no feud of a title holder";
  At(segment).segmentProgram = false;
  EXPECT_TRUE(Offered(segment, picker, 720));
  player.secondActive = true;
  player.secondRoster = {53};
  EXPECT_FALSE(Offered(segment, picker, 720)) << "53 wrestles for the second brand";
  // Crossover lifts the brand rule although 53 is still on the second roster.
  screens.SetCrossover(true);
  EXPECT_TRUE(Offered(segment, picker, 720));
}

TEST_F(XFactorFeudTest, BloodFeudStandingForACharacterIsAcceptedAtOnce) {
  // Neither 11 nor 13 belongs to feud 720, and both sides are full, so the ordinary side rule
  // would refuse it here.
  const int32_t segment = OnlySegment(SegmentType::MATCH, {{2, 11}, {4, 13}});
  // A copy is changed so that the shared card 720 keeps its id and icon; everything else, the
  // feud's wrestlers included, is the same.
  auto agent = std::make_shared<FlavorBaseCard>(*Flavor(720));
  agent->id = 729;
  agent->icon = 164;
  SegmentEligibility rules = Rules(segment);
  const PickerPlace picker = Picker(CardType::FLAVOR, 1);
  EXPECT_TRUE(rules.CheckCardPlayable(agent.get(), &picker));
  // Acceptance comes without the blood feud mark, unlike an ordinary feud accepted with both sides
  // booked.
  EXPECT_FALSE(rules.isBloodFeud);
}

}  // namespace
}  // namespace tuvex::test
