// One segment simulated to its result: injuries in and after the first month, repeats, attack
// skits, mic spots that fall flat, battle-royal scoring, pending champions and bad bookings.
#include "data/show/results_support.h"

namespace {

using namespace tuvex;
using test::ResultsTest;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Adds one builder to the shared fixture, and the two parameterised fixtures below derive from it.
// Unless a test calls Constant, its draws come from the source SetUp seeded, so such tests assert
// only what holds for either finish.
class SegmentResultsTest : public ResultsTest {
 protected:
  // A match of the kind with one wrestler (or a tag side) per side; ids from `first` upwards.
  Segment MatchOf(SegmentType type, float injuryChance, int32_t first = 1) {
    // The injury chance is a percentage on the match card, not on the wrestlers, so one number
    // sets the risk for the whole segment.
    auto match = Match(226, injuryChance);
    std::vector<std::pair<std::size_t, std::shared_ptr<BaseCard>>> seats{{0, match}};
    std::vector<std::size_t> slots;
    // The slot numbers carry the sides: a tag match seats 2 and 3 against 6 and 7, and TAG2_MATCH
    // is two against one. Any other kind gets no wrestlers, only the match card.
    switch (type) {
      case SegmentType::MATCH: slots = {2, 4}; break;
      case SegmentType::MATCH3: slots = {2, 4, 6}; break;
      case SegmentType::MATCH4: slots = {2, 4, 6, 8}; break;
      case SegmentType::TAG_MATCH: slots = {2, 3, 6, 7}; break;
      case SegmentType::TAG2_MATCH: slots = {2, 3, 6}; break;
      case SegmentType::TAG3_MATCH: slots = {2, 3, 4, 6, 7, 8}; break;
      default: break;
    }
    // Ids rise in slot order and double as character numbers. A tag match with first = 1 has 1 and
    // 2 facing 3 and 4, which is how the expected injury lists below are read. A second segment in
    // the same test needs another first to keep its ids apart.
    for (std::size_t i = 0; i < slots.size(); ++i)
      seats.emplace_back(slots[i], Wrestler(first + static_cast<int32_t>(i), 20));
    return Booked(type, seats);
  }
};

struct FirstMonthCase {
  const char* name;
  // Goes into yearCurrent; player.year stays 0 in each case.
  int32_t startYear;
  SegmentType type;
  std::vector<int32_t> injured;  // characters, in the order the rolls injure them
};

class FirstMonthTest : public SegmentResultsTest, public ::testing::WithParamInterface<FirstMonthCase> {};

// A certain injury (chance 100 %) shows exactly which rolls the first month lets through.
TEST_P(FirstMonthTest, OnlyTheRollsOfTheMonthRuleInjure) {
  const FirstMonthCase& c = GetParam();
  // The month rule needs year 0 and month 0 together with the start year, and SetUp has already
  // moved the month to 1, so it is set back here.
  player.year = 0;
  player.month = 0;
  player.yearCurrent = c.startYear;
  Segment seg = MatchOf(c.type, 100);
  seg.GetResults(0);
  EXPECT_EQ(player.injured, c.injured);
  EXPECT_TRUE(seg.segmentFinished);
}

// With a start in 1980 nobody is hurt. With 1985 only the first two sides of a non-tag match are:
// the four-way yields 1 and 2, while 3 and 4 in slots 6 and 8 are spared. Tag and trios matches
// injure nobody in either year.
INSTANTIATE_TEST_SUITE_P(Segments, FirstMonthTest,
                         ::testing::Values(FirstMonthCase{"Singles1980", 1980, SegmentType::MATCH, {}},
                                           FirstMonthCase{"Tag1980", 1980, SegmentType::TAG_MATCH, {}},
                                           FirstMonthCase{"FourWay1980", 1980, SegmentType::MATCH4, {}},
                                           FirstMonthCase{"Singles1985", 1985, SegmentType::MATCH, {1, 2}},
                                           FirstMonthCase{"ThreeWay1985", 1985, SegmentType::MATCH3, {1, 2}},
                                           FirstMonthCase{"FourWay1985", 1985, SegmentType::MATCH4, {1, 2}},
                                           FirstMonthCase{"Tag1985", 1985, SegmentType::TAG_MATCH, {}},
                                           FirstMonthCase{"Trios1985", 1985, SegmentType::TAG3_MATCH, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentResultsTest, AfterTheFirstMonthEverySideRollsInOrder) {
  player.month = 1;
  Segment four = MatchOf(SegmentType::MATCH4, 100);
  four.GetResults(0);
  // Sides 3 and 4 roll before the winner is known, sides 1 and 2 after the rating.
  EXPECT_EQ(player.injured, (std::vector<int32_t>{3, 4, 1, 2}));
  // The flags follow the seating order, not the order of the rolls.
  EXPECT_EQ(four.teamInjured, (std::vector<bool>{true, true, true, true}));

  // The player's list grows from segment to segment, so it is emptied before the second match is
  // judged.
  player.injured.clear();
  Segment tag = MatchOf(SegmentType::TAG2_MATCH, 100, 10);
  tag.GetResults(0);
  EXPECT_EQ(player.injured, (std::vector<int32_t>{10, 11, 12}));
  // Three entries for two sides: the flags are kept per wrestler, so the pair in slots 2 and 3
  // takes two of them.
  EXPECT_EQ(tag.teamInjured.size(), 3u);
}

TEST_F(SegmentResultsTest, LocalsAreNeverInjuredAndIconsNeverMarked) {
  player.month = 3;
  Segment seg = MatchOf(SegmentType::MATCH, 100);
  auto local = std::dynamic_pointer_cast<WrestlerBaseCard>(seg.cards[2]);
  // The character number alone turns this wrestler into a local; the card's id stays 1. The cast
  // pointer shares the seated card, so the change reaches the segment, but it has to come before
  // GetResults.
  local->characterNumber = 10000;
  auto icon = std::dynamic_pointer_cast<WrestlerBaseCard>(seg.cards[4]);
  icon->isIcon = true;
  seg.GetResults(0);
  // The icon, character 2, is still reported to the player. Only his flag in the segment stays
  // false, so the two false values below have different causes.
  EXPECT_EQ(player.injured, (std::vector<int32_t>{2}));
  EXPECT_EQ(seg.teamInjured, (std::vector<bool>{false, false}));
}

struct HardcoreCase {
  float draw;
  bool hardcore;
  bool injured;
};

class HardcoreInjuryTest : public SegmentResultsTest, public ::testing::WithParamInterface<HardcoreCase> {};

// With a 10 % chance, (1 - r) x 100 must reach 10, or 6 for a hardcore wrestler.
TEST_P(HardcoreInjuryTest, HardcoreWrestlersFallSafer) {
  // Worked through: a draw of 0.89 leaves 11, which reaches 10, and 0.91 leaves 9, which does not.
  // A draw of 0.93 leaves 7, enough for a hardcore wrestler but not for another, and 0.95 leaves
  // 5, too low for both.
  const HardcoreCase& c = GetParam();
  player.month = 2;
  Segment seg = MatchOf(SegmentType::MATCH, 10);
  for (std::size_t slot : {2u, 4u}) std::dynamic_pointer_cast<WrestlerBaseCard>(seg.cards[slot])->hardcore = c.hardcore;
  // Both wrestlers get the same draw and the same hardcore flag, so they share one fate and the
  // count is 2 or 0.
  Constant(c.draw);
  seg.GetResults(0);
  EXPECT_EQ(player.injured.size(), c.injured ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Segments, HardcoreInjuryTest,
                         ::testing::Values(HardcoreCase{0.89f, false, false}, HardcoreCase{0.91f, false, true},
                                           HardcoreCase{0.93f, false, true}, HardcoreCase{0.93f, true, false},
                                           HardcoreCase{0.95f, true, true}));

TEST_F(SegmentResultsTest, RepeatedMatchRatesZeroButIsStillFought) {
  player.month = 1;
  Segment seg = MatchOf(SegmentType::MATCH, 100);
  // The repeat flag is set by hand, so no earlier segment is needed. It takes away the rating
  // only: winner, injuries and skill changes still come out.
  seg.Duplicate = true;
  seg.GetResults(0);
  EXPECT_EQ(seg.segmentRating, 0.0f);
  ASSERT_EQ(seg.winners.size(), 1u);
  EXPECT_TRUE(WinnersBooked(seg));
  EXPECT_EQ(player.injured.size(), 2u);
  EXPECT_EQ(seg.teamSkillChange.size(), 2u);
}

TEST_F(SegmentResultsTest, RepeatedBattleRoyalKeepsItsRating) {
  // Both line-ups have skills 25 to 34 in slots 2 to 11 and differ only in their wrestler ids, so
  // with equal draws the repeat flag is the one thing that could change the rating.
  auto build = [&](int32_t first) {
    std::vector<std::pair<std::size_t, std::shared_ptr<BaseCard>>> seats{{0, Match(226)}};
    for (int32_t i = 0; i < 10; ++i) seats.emplace_back(2 + i, Wrestler(first + i, 25 + i));
    return Booked(SegmentType::BATTLE_ROYAL_10, seats);
  };
  Segment fresh = build(100);
  Segment repeat = build(200);
  repeat.Duplicate = true;
  Constant(0.5f);
  fresh.GetResults(0);
  Constant(0.5f);
  repeat.GetResults(0);
  EXPECT_GT(fresh.segmentRating, 0.0f);
  EXPECT_EQ(repeat.segmentRating, fresh.segmentRating);
  EXPECT_EQ(repeat.matchTarget, fresh.matchTarget);
  EXPECT_TRUE(WinnersBooked(repeat));
}

TEST_F(SegmentResultsTest, BattleRoyalTieOnScoreAndPushGoesToTheBetterSkill) {
  // Skill parts 0.5 and 1.0; the weights (100 and 17 pounds) make up the difference exactly.
  auto heavy = Wrestler(1, 10, 10, 100);
  // Seated after the heavy wrestler, so a tie settled by seating order would pick the wrong winner
  // and fail the test.
  auto skilled = Wrestler(2, 20, 10, 17);
  Segment seg = Booked(SegmentType::BATTLE_ROYAL_10, {{0, Match(226)}, {2, heavy}, {3, skilled}});
  Constant(0.5f);
  seg.GetResults(0);
  ASSERT_EQ(seg.winners.size(), 1u);
  EXPECT_EQ(seg.winners[0], skilled);
  // The target counts from the first wrestler slot: slot 3 gives 3 - 2 = 1.
  EXPECT_EQ(seg.matchTarget, 1);
  // The row covers all ten places of the ring, although only two are filled.
  EXPECT_EQ(seg.team1.size(), 10u);
}

TEST_F(SegmentResultsTest, BattleRoyalWithNothingToCompareStillHasABookedWinner) {
  // Skill, weight and push all 0: every score part but luck is 0, never a division by zero.
  auto a = Wrestler(1, 0, 0, 0);
  auto b = Wrestler(2, 0, 0, 0);
  a->stats.Push = 0;
  Segment seg = Booked(SegmentType::BATTLE_ROYAL_20, {{0, Match(226)}, {5, a}, {9, b}});
  Constant(0.25f);
  seg.GetResults(0);
  ASSERT_EQ(seg.winners.size(), 1u);
  // With every score equal, the wrestler in the lower slot wins: slot 5 before slot 9, hence
  // target 5 - 2 = 3.
  EXPECT_EQ(seg.winners[0], a);
  EXPECT_EQ(seg.matchTarget, 3);

  Segment empty = Booked(SegmentType::BATTLE_ROYAL_10, {{0, Match(227)}});
  empty.GetResults(0);
  EXPECT_TRUE(empty.winners.empty());
  EXPECT_EQ(empty.segmentRating, 0.0f);
  EXPECT_TRUE(empty.segmentFinished);
}

TEST_F(SegmentResultsTest, AttackSkitInjuresAndLiftsTheRating) {
  auto skit = std::make_shared<SkitBaseCard>();
  skit->id = 295;
  auto a = Wrestler(1, 5);
  auto b = Wrestler(2, 5);
  auto c = Wrestler(3, 5);
  // Slot 2 is left empty on purpose. The flags and team1 checked below count seated wrestlers, so
  // they have three entries and skip the gap.
  Segment seg = Booked(SegmentType::SKIT, {{0, skit}, {1, a}, {3, b}, {4, c}});
  seg.GetResults(0);
  EXPECT_GE(seg.segmentRating, 28.0f);
  EXPECT_TRUE(seg.segmentPassed);
  EXPECT_EQ(player.skitInjured, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(seg.teamInjured, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(seg.team1.size(), 3u);
}

TEST_F(SegmentResultsTest, MicSpotWithoutStarsFailsEvenWhenItsCheckPassed) {
  auto mic = std::make_shared<MicSpotBaseCard>();
  mic->id = 300;
  mic->passCheck = "EASY";
  Segment seg = Booked(SegmentType::MIC_SPOT, {{0, mic}, {2, Wrestler(1, 30)}});
  // This is what brings the rating to 0. The card keeps its passed check, while the segment's own
  // result also needs a rating above 0.
  seg.Duplicate = true;
  seg.GetResults(0);
  EXPECT_TRUE(mic->lastCheckPassed);
  EXPECT_EQ(seg.segmentRating, 0.0f);
  EXPECT_FALSE(seg.segmentPassed);
  EXPECT_TRUE(seg.winners.empty());
}

TEST_F(SegmentResultsTest, SingleTitleWinnerBecomesThePendingChampion) {
  // A vacant belt with one place. The number of places decides the key: one gives NEWWORLD, while
  // two, as for the tag belt, add the slot number.
  player.champions.push_back({TitleMatchType::WORLD, {nullptr}});
  Segment seg = MatchOf(SegmentType::MATCH, 0);
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::WORLD;
  seg.GetResults(0);
  auto& store = platform::KeyValueStore::Instance();
  // The finish depends on the seeded draws, so both outcomes are covered: 0 means a win that must
  // leave a key, anything else must leave none.
  if (seg.DisQualify == 0) {
    ASSERT_EQ(seg.winners.size(), 1u);
    EXPECT_EQ(store.GetInt("NEWWORLD", -1), seg.winners[0]->id);
  } else {
    EXPECT_FALSE(store.HasKey("NEWWORLD"));
  }
}

TEST_F(SegmentResultsTest, HardcoreTitleAlwaysEndsWithItsWinner) {
  player.champions.push_back({TitleMatchType::HARDCORE, {nullptr}});
  // A double count-out sponsor forces a finish without a winner in any other match.
  auto sponsor = std::make_shared<FlavorBaseCard>();
  sponsor->id = 590;
  sponsor->cardType = CardType::SPONSOR;
  Segment seg = MatchOf(SegmentType::MATCH, 0);
  seg.cards[1] = sponsor;
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::HARDCORE;
  seg.GetResults(0);
  EXPECT_EQ(seg.DisQualify, 0);
  ASSERT_EQ(seg.winners.size(), 1u);
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt("NEWHARDCORE", -1), seg.winners[0]->id);
}

TEST_F(SegmentResultsTest, TagTitleWritesOneKeyPerHolderOnlyOnACleanWin) {
  player.champions.push_back({TitleMatchType::TAG, {nullptr, nullptr}});
  auto& store = platform::KeyValueStore::Instance();
  Segment seg = MatchOf(SegmentType::TAG_MATCH, 0);
  seg.isTitleMatch = true;
  seg.titleMatchType = TitleMatchType::TAG;
  seg.GetResults(0);
  if (seg.DisQualify == 0) {
    ASSERT_EQ(seg.winners.size(), 2u);
    EXPECT_EQ(store.GetInt("NEWTAG0", -1), seg.winners[0]->id);
    EXPECT_EQ(store.GetInt("NEWTAG1", -1), seg.winners[1]->id);
  }

  // A clean win above may have written both keys; left in place, they would make the checks after
  // the second match fail.
  store.DeleteAll();
  auto sponsor = std::make_shared<FlavorBaseCard>();
  // This sponsor forces a finish without a winner, so the second half does not depend on the
  // draws.
  sponsor->id = 589;
  Segment draw = MatchOf(SegmentType::TAG_MATCH, 0, 20);
  draw.cards[1] = sponsor;
  draw.isTitleMatch = true;
  draw.titleMatchType = TitleMatchType::TAG;
  draw.GetResults(0);
  EXPECT_NE(draw.DisQualify, 0);
  EXPECT_FALSE(store.HasKey("NEWTAG0"));
  EXPECT_FALSE(store.HasKey("NEWTAG1"));
}

TEST_F(SegmentResultsTest, RivalShowAndUnmappedBeltWriteNoPendingChampion) {
  Segment rival = MatchOf(SegmentType::MATCH, 0);
  // The belt exists and the match is an ordinary title match, so only isFedSegment can keep the
  // key from being written.
  player.champions.push_back({TitleMatchType::LADIES, {nullptr}});
  rival.isTitleMatch = true;
  rival.titleMatchType = TitleMatchType::LADIES;
  rival.isFedSegment = true;
  rival.GetResults(0);
  Segment unmapped = MatchOf(SegmentType::MATCH, 0, 10);
  unmapped.isTitleMatch = true;
  unmapped.titleMatchType = TitleMatchType::UNISEX;
  unmapped.GetResults(0);
  // Looks at the whole store, not just two names, so a key written under any other name would fail
  // as well.
  EXPECT_TRUE(platform::KeyValueStore::Instance().Keys().empty());
}

TEST_F(SegmentResultsTest, ASegmentIsSimulatedOnce) {
  player.month = 1;
  Segment seg = MatchOf(SegmentType::MATCH, 100);
  seg.GetResults(0);
  const auto winners = seg.winners;
  const float rating = seg.segmentRating;
  seg.GetResults(0);
  EXPECT_EQ(seg.winners, winners);
  EXPECT_EQ(seg.segmentRating, rating);
  // A second simulation at a certain injury would bring the count to 4.
  EXPECT_EQ(player.injured.size(), 2u);
}

TEST_F(SegmentResultsTest, BadBookingsFinishUnrated) {
  player.month = 1;
  // Injury is certain on this card, so a bad booking that was fought anyway would show up in
  // player.injured at the end.
  auto match = Match(226, 100);
  std::vector<Segment> bad;
  bad.push_back(Booked(SegmentType::MATCH, {{0, match}, {2, Wrestler(1, 20)}}));  // side 2 empty
  // One wrestler per side, with the partner slots 3 and 7 empty.
  bad.push_back(Booked(SegmentType::TAG_MATCH, {{0, match}, {2, Wrestler(2, 20)}, {6, Wrestler(3, 20)}}));
  bad.push_back(Booked(SegmentType::MATCH, {{2, Wrestler(4, 20)}, {4, Wrestler(5, 20)}}));  // no match card
  bad.push_back(Booked(SegmentType::MIC_SPOT, {{0, std::make_shared<MicSpotBaseCard>()}}));
  bad.push_back(Booked(SegmentType::SKIT, {{0, std::make_shared<SkitBaseCard>()}}));
  // Has no slot row at all, so any access to a slot without a size check would run past the end.
  Segment noCards;
  noCards.segmentType = SegmentType::MATCH3;
  bad.push_back(noCards);
  Segment unknown = Booked(SegmentType::MATCH, {{0, match}});
  // Changed only after the row was built, because Booked asks SlotCount for the size of the kind
  // it is given.
  unknown.segmentType = static_cast<SegmentType>(42);
  bad.push_back(unknown);
  for (Segment& seg : bad) {
    seg.GetResults(0);
    EXPECT_TRUE(seg.segmentFinished);
    EXPECT_EQ(seg.segmentRating, 0.0f);
    EXPECT_TRUE(seg.winners.empty());
  }
  EXPECT_TRUE(player.injured.empty());
}

}  // namespace
