// The steps of the card picker's rule before once per show: the brand, the picker's kind and
// hidden kinds, the special cards, the wrestler limits and the second-month draw limit.
#include <gtest/gtest.h>

#include "booking/SegmentSlots.h"
#include "support/eligibility_fixture.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Adds nothing to the fixture. The tests set its player, show, screens and week fields directly
// and then ask Offered. GoogleTest builds a new fixture for each test, but inside a loop the
// fields carry over from case to case, which is why the loops set the fields they vary again on
// every pass.
class CardPlayableTest : public EligibilityTest {};

TEST_F(CardPlayableTest, EachBrandBooksItsOwnRosterExceptLocalsAndTheCrossover) {
  // Two flags describe the brands: secondActive says that there is a second brand at all, and
  // secondFed says that it is the one booking the show. While secondActive is false the second
  // roster has no effect, so a wrestler who is on it is still offered.
  struct Case {
    const char* name;
    bool secondActive;
    bool secondFed;
    bool onSecondRoster;
    int32_t wrestler;
    bool crossover;
    bool offered;
  };
  const Case cases[] = {
      {"no second brand", false, false, true, 11, false, true},
      {"first brand, own roster", true, false, false, 11, false, true},
      {"first brand, second brand's wrestler", true, false, true, 11, false, false},
      {"second brand, own roster", true, true, true, 11, false, true},
      {"second brand, first brand's wrestler", true, true, false, 11, false, false},
      {"second brand, local from anywhere", true, true, false, 10000, false, true},
      {"first brand, local on the second roster", true, false, true, 10000, false, true},
      {"crossover show lifts the limit", true, false, true, 11, true, true},
  };
  const int32_t match = AddSegment(SegmentType::MATCH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.secondActive = c.secondActive;
    player.secondFed = c.secondFed;
    // The second roster holds just the wrestler of the case or nobody. A wrestler who is not on it
    // counts as the first brand's, so with the second brand booking, 11 is refused when this set
    // is empty, while the local 10000 is offered either way.
    player.secondRoster = c.onSecondRoster ? AvailabilitySets::Team{c.wrestler} : AvailabilitySets::Team{};
    screens.SetCrossover(c.crossover);
    EXPECT_EQ(Offered(match, Picker(CardType::WRESTLER, 4), c.wrestler), c.offered);
  }
}

TEST_F(CardPlayableTest, PickerKindDecidesWhichKindsAreOffered) {
  struct Case {
    const char* name;
    CardType pickerType;
    int32_t slot;
    int32_t card;
    bool offered;
  };
  // The mic spot picker goes by more than the card's kind: 289 and 782 are both skits, yet only
  // the celebrity skit 782 gets through. The flavour picker turns away the kinds that have a
  // picker of their own and keeps the rest, such as sponsors and managers.
  const Case cases[] = {
      {"mic spot picker takes a mic spot", CardType::MIC_SPOT, 0, 303, true},
      {"mic spot picker refuses a skit", CardType::MIC_SPOT, 0, 289, false},
      {"mic spot picker takes a celebrity skit", CardType::MIC_SPOT, 0, 782, true},
      {"mic spot picker refuses a wrestler", CardType::MIC_SPOT, 1, 11, false},
      {"flavour picker refuses a venue", CardType::FLAVOR, 6, 288, false},
      {"flavour picker refuses a match", CardType::FLAVOR, 6, 230, false},
      {"flavour picker refuses a mic spot", CardType::FLAVOR, 6, 303, false},
      {"flavour picker refuses a skit", CardType::FLAVOR, 6, 289, false},
      {"flavour picker takes a sponsor", CardType::FLAVOR, 6, 252, true},
      {"flavour picker takes a manager", CardType::FLAVOR, 6, 251, true},
      {"wrestler picker refuses a sponsor", CardType::WRESTLER, 1, 252, false},
      {"wrestler picker takes a wrestler", CardType::WRESTLER, 1, 11, true},
  };
  const int32_t mic = AddSegment(SegmentType::MIC_SPOT, CardFilter::ALL);
  Put(mic, 0, 303);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The picker of the main slot asks about an empty slot, so it does not meet its own card.
    At(mic).cards[0] = c.slot == 0 ? nullptr : Own(303);
    EXPECT_EQ(Offered(mic, Picker(c.pickerType, c.slot), c.card), c.offered);
  }
}

TEST_F(CardPlayableTest, WrestlerInFlavourPickerIsACompanionOnlyBesideACompatibleWrestler) {
  struct Case {
    const char* name;
    SegmentType type;
    int32_t slot;
    int32_t besideSlot;
    int32_t beside;  // 0: the slot beside stays empty
    int32_t candidate;
    bool offered;
  };
  // Which wrestler a companion place belongs to depends on the segment type. Place 3 goes with
  // slot 2 in a singles match, while place 9 goes with slot 8 in a four-way, with slot 6 in a TAG2
  // match and with nobody in a tag match. The rows that fail on the place reuse the pair 41 and
  // 43, which fits elsewhere, so the place alone explains the refusal.
  const Case cases[] = {
      {"same faction beside slot 2", SegmentType::MATCH, 3, 2, 41, 43, true},
      {"other faction beside slot 2", SegmentType::MATCH, 3, 2, 41, 44, false},
      {"beside an empty slot", SegmentType::MATCH, 3, 2, 0, 43, false},
      {"beside slot 8 of a four-way", SegmentType::MATCH4, 9, 8, 44, 46, true},
      {"slot 1 is no companion place", SegmentType::MATCH, 1, 2, 41, 43, false},
      {"TAG2 place 9 beside slot 6", SegmentType::TAG2_MATCH, 9, 6, 41, 43, true},
      {"TAG2 place 5 is no companion place", SegmentType::TAG2_MATCH, 5, 2, 41, 43, false},
      {"tag match place 9 is no companion place", SegmentType::TAG_MATCH, 9, 6, 41, 43, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t segment = AddSegment(c.type);
    // A 0 leaves the neighbouring slot empty. A companion needs somebody to accompany, so 43 is
    // then refused although his place is right.
    if (c.beside != 0) Put(segment, c.besideSlot, c.beside);
    EXPECT_EQ(Offered(segment, Picker(CardType::FLAVOR, c.slot), c.candidate), c.offered);
    // Drops the finished case's segment, so that its wrestlers do not count as booked in the next
    // one, which uses 41 and 43 again.
    show.segments.clear();
  }
}

TEST_F(CardPlayableTest, CompanionCompatibilityByStableOrFaction) {
  struct Case {
    const char* name;
    std::vector<int32_t> firstStables;
    std::vector<int32_t> secondStables;
    std::string firstFaction;
    std::string secondFaction;
    bool compatible;
  };
  // One shared stable or one shared faction entry is enough. Faction texts are compared entry by
  // entry with the spaces trimmed: "1, 2" and "2 ,5" meet at 2. Equal texts are not enough by
  // themselves, because "0" stands for no faction and a blank text has no entries.
  const Case cases[] = {
      {"shared stable, no factions", {25}, {25, 26}, "0", "0", true},
      {"different stables, no factions", {25}, {26}, "0", "0", false},
      {"faction 0 shares nothing", {}, {}, "0", "0", false},
      {"one shared faction entry", {}, {}, "1,2", "2", true},
      {"entries with spaces", {}, {}, "1, 2", "2 ,5", true},
      {"no shared entry", {}, {}, "1", "3", false},
      {"blank texts share nothing", {}, {}, "", "", false},
  };
  // Bare cards are used so that nothing from the catalogue plays a part. The ids still matter: the
  // stables are looked up on the player by 11 and 13, while the factions are read from the cards
  // themselves.
  WrestlerBaseCard first;
  first.id = 11;
  WrestlerBaseCard second;
  second.id = 13;
  const int32_t match = AddSegment(SegmentType::MATCH);
  // Made once, before the loop changes the player's stables, so CheckFaction has to read them at
  // the moment of the call. A copy kept from construction would fail the first case.
  SegmentEligibility rules = Rules(match);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.stables = {{11, c.firstStables}, {13, c.secondStables}};
    first.faction = c.firstFaction;
    second.faction = c.secondFaction;
    EXPECT_EQ(rules.CheckFaction(&first, second), c.compatible);
  }
  // The first wrestler is passed as a pointer because the place beside may be empty; null then
  // means that nobody is there to match, and the answer is no.
  EXPECT_FALSE(rules.CheckFaction(nullptr, second));
}

TEST_F(CardPlayableTest, CoupleTagMatchTakesAManFirstAndAWomanSecond) {
  // Both wrestlers are tried in both places of the side. 101 and 72 are each accepted once, so a
  // refusal comes from the place and not from the card.
  const int32_t tag = AddSegment(SegmentType::TAG_MATCH, CardFilter::WRESTLERS_COUPLE);
  EXPECT_TRUE(Offered(tag, Picker(CardType::WRESTLER, 6), 101));
  EXPECT_FALSE(Offered(tag, Picker(CardType::WRESTLER, 6), 72));
  EXPECT_TRUE(Offered(tag, Picker(CardType::WRESTLER, 7), 72));
  EXPECT_FALSE(Offered(tag, Picker(CardType::WRESTLER, 7), 101));
}

TEST_F(CardPlayableTest, HiddenKindsAreWithheldExceptExecutiveSponsors) {
  const int32_t match = AddSegment(SegmentType::MATCH);
  PickerPlace flavor = Picker(CardType::FLAVOR, 1);
  // Hiding works by kind, but a sponsor that stands for a character escapes it: 252 and 1394 are
  // both sponsors and only 252 is withheld.
  flavor.hideTypes = {CardType::SPONSOR, CardType::TAG_TEAM};
  EXPECT_FALSE(Offered(match, flavor, 252));
  EXPECT_TRUE(Offered(match, flavor, 1394)) << "a sponsor that stands for a character";
  EXPECT_TRUE(Offered(match, flavor, 251)) << "events are not hidden";
  // Replaces the list instead of adding to it. That 251 is now withheld also shows that a manager
  // counts as an event, and that the earlier yes came from the list and not from the card.
  flavor.hideTypes = {CardType::EVENT};
  EXPECT_FALSE(Offered(match, flavor, 251));
}

TEST_F(CardPlayableTest, CardsTheRulesNameByIdStayOutOfSegmentsTheyDoNotSuit) {
  struct Case {
    const char* name;
    SegmentType type;
    CardType pickerType;
    int32_t slot;
    int32_t card;
    bool offered;
    // The defaults let a row stop at the last field it needs. The rows are filled by position, so
    // one that sets a later field has to write out the earlier ones too: the TAG in the house show
    // rows is only a filler, since title is false there.
    bool title = false;
    TitleMatchType titleType = TitleMatchType::TAG;
    bool tournament = false;
    bool elimination = false;
    int32_t week = 0;
  };
  // Most refused cards also have a row in which they are offered, so a refusal can be put down to
  // the segment. The two escorts are near opposites: 744 is taken in a tag match, where 743 is
  // refused, and 743 is taken in singles and TAG2 matches. Week 4 is the house show, where 297
  // passes but the ordinary 303 and 289 do not; with the default week 0, 303 is offered.
  const Case cases[] = {
      {"cage match in a battle royal", SegmentType::BATTLE_ROYAL_10, CardType::MATCH, 0, 228, false},
      {"shark cage in a battle royal", SegmentType::BATTLE_ROYAL_20, CardType::MATCH, 0, 238, false},
      {"plain match in a battle royal", SegmentType::BATTLE_ROYAL_10, CardType::MATCH, 0, 230, true},
      {"cage match in a singles match", SegmentType::MATCH, CardType::MATCH, 0, 228, true},
      {"hardcore match in a technical title match", SegmentType::MATCH, CardType::MATCH, 0, 229, false, true,
       TitleMatchType::TECHNICAL},
      {"plain match in a technical title match", SegmentType::MATCH, CardType::MATCH, 0, 230, true, true,
       TitleMatchType::TECHNICAL},
      {"hardcore match in a hardcore title match", SegmentType::MATCH, CardType::MATCH, 0, 229, true, true,
       TitleMatchType::HARDCORE},
      {"ordinary mic spot on the house show", SegmentType::MIC_SPOT, CardType::MIC_SPOT, 0, 303, false, false,
       TitleMatchType::TAG, false, false, 4},
      {"house mic spot on the house show", SegmentType::MIC_SPOT, CardType::MIC_SPOT, 0, 297, true, false,
       TitleMatchType::TAG, false, false, 4},
      {"ordinary skit on the house show", SegmentType::SKIT, CardType::SKIT, 0, 289, false, false, TitleMatchType::TAG,
       false, false, 4},
      {"ordinary mic spot on a weekly show", SegmentType::MIC_SPOT, CardType::MIC_SPOT, 0, 303, true},
      {"draw sponsor in a singles match", SegmentType::MATCH, CardType::FLAVOR, 1, 589, true},
      {"draw sponsor in a battle royal", SegmentType::BATTLE_ROYAL_10, CardType::FLAVOR, 1, 590, false},
      {"draw sponsor in a tournament match", SegmentType::MATCH, CardType::FLAVOR, 1, 589, false, false,
       TitleMatchType::TAG, true},
      {"draw sponsor in an elimination match", SegmentType::TAG_MATCH, CardType::FLAVOR, 1, 591, false, false,
       TitleMatchType::TAG, false, true},
      {"draw sponsor in a hardcore title match", SegmentType::MATCH, CardType::FLAVOR, 1, 589, false, true,
       TitleMatchType::HARDCORE},
      {"draw sponsor in a world title match", SegmentType::MATCH, CardType::FLAVOR, 1, 589, true, true,
       TitleMatchType::WORLD},
      {"heated rematch in a singles match", SegmentType::MATCH, CardType::FLAVOR, 1, 731, true},
      {"heated rematch in a battle royal", SegmentType::BATTLE_ROYAL_20, CardType::FLAVOR, 1, 731, false},
      {"heated rematch in a mic spot", SegmentType::MIC_SPOT, CardType::FLAVOR, 6, 731, false},
      {"heated rematch in a skit", SegmentType::SKIT, CardType::FLAVOR, 7, 731, false},
      {"tag champions' escort in a battle royal", SegmentType::BATTLE_ROYAL_10, CardType::FLAVOR, 1, 744, false},
      {"tag champions' escort in a tag match", SegmentType::TAG_MATCH, CardType::FLAVOR, 1, 744, true},
      {"champion's escort in a tag match", SegmentType::TAG_MATCH, CardType::FLAVOR, 1, 743, false},
      {"champion's escort in a trios match", SegmentType::TAG3_MATCH, CardType::FLAVOR, 1, 743, false},
      {"champion's escort in a battle royal", SegmentType::BATTLE_ROYAL_10, CardType::FLAVOR, 1, 743, false},
      {"champion's escort in a singles match", SegmentType::MATCH, CardType::FLAVOR, 1, 743, true},
      {"champion's escort in a TAG2 match", SegmentType::TAG2_MATCH, CardType::FLAVOR, 1, 743, true},
      {"upset card in a battle royal", SegmentType::BATTLE_ROYAL_20, CardType::FLAVOR, 1, 745, false},
      {"upset card in a singles match", SegmentType::MATCH, CardType::FLAVOR, 1, 745, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show.segments.clear();
    const int32_t segment = AddSegment(c.type, CardFilter::WRESTLERS_ALL);
    At(segment).isTitleMatch = c.title;
    At(segment).titleMatchType = c.titleType;
    At(segment).isTournamentMatch = c.tournament;
    At(segment).isEliminationMatch = c.elimination;
    // Set on every pass, zero included, because a 4 left over from a house show row would
    // otherwise turn the following rows into house shows.
    weekNumber = c.week;
    EXPECT_EQ(Offered(segment, Picker(c.pickerType, c.slot), c.card), c.offered);
  }
}

TEST_F(CardPlayableTest, ContenderStipulationsAgainstEveryTitleAndSegmentKind) {
  // Offered-or-not of the cards 618 (world), 619 (continental), 620 (first optional belt, here
  // cruiserweight), 621 (tag), 622 (ladies) and 623 (second optional belt, here hardcore).
  struct Case {
    const char* name;
    SegmentType type;
    CardFilter filter;
    bool title;
    TitleMatchType titleType;
    // Position k answers for card 618 + k. In the world title row {0, 1, 1, 0, 1, 1} the first 0
    // is 618, whose own belt is at stake, and the second is 621, which needs a tag match.
    std::array<bool, 6> offered;
    bool tournament = false;
    bool elimination = false;
  };
  using F = CardFilter;
  using T = TitleMatchType;
  // A stipulation is withheld where its own belt is defended, and where the wrestlers could not
  // become its contenders. Ladies' singles keep only 622, and the ladies' title match loses that
  // too. Tag matches keep 621 unless the tag title is defended or the filter asks for ladies; the
  // TV tag title does not stop it. The optional belts 620 and 623 stay available in tag matches.
  // The filters ALL and WRESTLERS_ALL differ in one place: only the latter offers 622.
  const Case cases[] = {
      {"singles, all wrestlers", SegmentType::MATCH, F::WRESTLERS_ALL, false, T::TAG, {1, 1, 1, 0, 1, 1}},
      {"singles, filter ALL", SegmentType::MATCH, F::ALL, false, T::TAG, {1, 1, 1, 0, 0, 1}},
      {"singles, men", SegmentType::MATCH3, F::WRESTLERS_MEN, false, T::TAG, {1, 1, 1, 0, 0, 1}},
      {"singles, cruiserweights", SegmentType::MATCH4, F::WRESTLERS_CRUISERWEIGHT, false, T::TAG, {1, 1, 1, 0, 0, 1}},
      {"singles, hardcore", SegmentType::MATCH, F::WRESTLERS_HARDCORE, false, T::TAG, {1, 1, 1, 0, 0, 1}},
      {"singles, softcore", SegmentType::MATCH, F::WRESTLERS_SOFTCORE, false, T::TAG, {1, 1, 1, 0, 0, 1}},
      {"singles, ladies", SegmentType::MATCH, F::WRESTLERS_LADIES, false, T::TAG, {0, 0, 0, 0, 1, 0}},
      {"world title match", SegmentType::MATCH, F::WRESTLERS_ALL, true, T::WORLD, {0, 1, 1, 0, 1, 1}},
      {"continental title match", SegmentType::MATCH, F::WRESTLERS_ALL, true, T::CONTINENTAL, {1, 0, 1, 0, 1, 1}},
      {"first optional belt's title match",
       SegmentType::MATCH,
       F::WRESTLERS_ALL,
       true,
       T::CRUISERWEIGHT,
       {1, 1, 0, 0, 1, 1}},
      {"second optional belt's title match",
       SegmentType::MATCH,
       F::WRESTLERS_ALL,
       true,
       T::HARDCORE,
       {1, 1, 1, 0, 1, 0}},
      {"ladies title match", SegmentType::MATCH, F::WRESTLERS_LADIES, true, T::LADIES, {0, 0, 0, 0, 0, 0}},
      {"unisex title match", SegmentType::MATCH, F::WRESTLERS_ALL, true, T::UNISEX, {1, 1, 1, 0, 1, 1}},
      {"battle royal", SegmentType::BATTLE_ROYAL_20, F::WRESTLERS_ALL, false, T::TAG, {1, 1, 1, 0, 1, 1}},
      {"tag match", SegmentType::TAG_MATCH, F::WRESTLERS_ALL, false, T::TAG, {0, 0, 1, 1, 0, 1}},
      {"tag title match", SegmentType::TAG_MATCH, F::WRESTLERS_ALL, true, T::TAG, {0, 0, 1, 0, 0, 1}},
      {"TV tag title match", SegmentType::TAG_MATCH, F::WRESTLERS_ALL, true, T::TAGTV, {0, 0, 1, 1, 0, 1}},
      {"ladies tag match", SegmentType::TAG_MATCH, F::WRESTLERS_LADIES, false, T::TAG, {0, 0, 1, 0, 0, 1}},
      {"ladies tag title match", SegmentType::TAG_MATCH, F::WRESTLERS_LADIES, true, T::TAGLADIES, {0, 0, 1, 0, 0, 1}},
      {"trios match", SegmentType::TAG3_MATCH, F::WRESTLERS_ALL, false, T::TAG, {0, 0, 0, 0, 0, 0}},
      {"TAG2 match", SegmentType::TAG2_MATCH, F::WRESTLERS_ALL, true, T::TAG2, {0, 0, 0, 0, 0, 0}},
      {"mic spot", SegmentType::MIC_SPOT, F::ALL, false, T::TAG, {1, 1, 1, 1, 1, 1}},
      {"tournament match", SegmentType::MATCH, F::WRESTLERS_ALL, false, T::TAG, {0, 0, 0, 0, 0, 0}, true},
      {"elimination tag match",
       SegmentType::TAG_MATCH,
       F::WRESTLERS_ALL,
       false,
       T::TAG,
       {0, 0, 0, 0, 0, 0},
       false,
       true},
  };
  for (const Case& c : cases) {
    show.segments.clear();
    const int32_t segment = AddSegment(c.type, c.filter);
    At(segment).isTitleMatch = c.title;
    At(segment).titleMatchType = c.titleType;
    At(segment).isTournamentMatch = c.tournament;
    At(segment).isEliminationMatch = c.elimination;
    // The flavor card sits in slot 6 of a mic spot, where slot 1 is a wrestler's place; the
    // matches and battle royals keep it in slot 1.
    const int32_t slot = c.type == SegmentType::MIC_SPOT ? 6 : 1;
    for (int32_t k = 0; k < 6; ++k) {
      // Names the card as well as the row, since a failure would otherwise show only two booleans
      // for one of six cards.
      SCOPED_TRACE(std::string(c.name) + ", card " + std::to_string(618 + k));
      EXPECT_EQ(Offered(segment, Picker(CardType::FLAVOR, slot), 618 + k), c.offered[static_cast<std::size_t>(k)]);
    }
  }
}

TEST_F(CardPlayableTest, CardStandingForACharacterWaitsWhileHeIsBooked) {
  const int32_t skit = AddSegment(SegmentType::SKIT);
  const int32_t match = AddSegment(SegmentType::MATCH);
  EXPECT_TRUE(Offered(skit, Picker(CardType::SKIT, 0), 782));
  EXPECT_TRUE(Offered(match, Picker(CardType::FLAVOR, 1), 1394));
  // The booking goes into the match while the question is asked for the skit, so the rule has to
  // look through the whole show and not just the segment being filled.
  Put(match, 2, 162);
  Put(match, 4, 45);
  EXPECT_FALSE(Offered(skit, Picker(CardType::SKIT, 0), 782)) << "the celebrity wrestles in another segment";
  EXPECT_TRUE(Offered(match, Picker(CardType::FLAVOR, 1), 1394)) << "character 164 is not booked";
  // A manager that refuses to serve character 164 stands for him as well.
  auto refuses = std::make_shared<FlavorBaseCard>(*Flavor(251));
  // Changed on a copy, so the manager in the catalogue keeps his own value for other lookups.
  refuses->blockManager = 164;
  // No wrestler for character 164 is booked at any point. The manager alone makes 1394 wait,
  // although it was offered a moment before with the same two wrestlers in the match.
  Put(match, 5, refuses);
  EXPECT_FALSE(Offered(match, Picker(CardType::FLAVOR, 1), 1394));
}

TEST_F(CardPlayableTest, TutorialBooksItsWrestlersInTheirFixedPlaces) {
  struct Case {
    int32_t segment;
    int32_t slot;
    int32_t wrestler;
    bool offered;
  };
  // Four places are reserved, with segments counted from 0: 8 and 27 in slots 2 and 3 of segment
  // 2, and 21 and 22 in slots 2 and 4 of segment 3. The rule works both ways. These four are
  // refused in the other places tried, and 11 is refused in the reserved places but offered
  // elsewhere, as in slot 6 of segment 2.
  const Case cases[] = {
      {2, 2, 8, true},   {2, 3, 8, false},  {0, 2, 8, false},  {2, 3, 27, true},  {2, 2, 27, false},
      {1, 3, 27, false}, {2, 2, 11, false}, {2, 3, 11, false}, {2, 6, 11, true},  {3, 2, 21, true},
      {3, 4, 21, false}, {0, 2, 21, false}, {3, 4, 22, true},  {3, 2, 22, false}, {1, 4, 22, false},
      {3, 2, 11, false}, {3, 4, 11, false}, {3, 6, 11, true},  {0, 2, 11, true},
  };
  // The order of these calls fixes the numbers used in the table: the tag match has to come third
  // to become segment 2, which is where two partners stand side by side in slots 2 and 3.
  AddSegment(SegmentType::MATCH);
  AddSegment(SegmentType::MATCH);
  AddSegment(SegmentType::TAG_MATCH);
  AddSegment(SegmentType::MATCH);
  screens.tutorial = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("segment " + std::to_string(c.segment) + " slot " + std::to_string(c.slot) + " card " +
                 std::to_string(c.wrestler));
    EXPECT_EQ(Offered(c.segment, Picker(CardType::WRESTLER, c.slot), c.wrestler), c.offered);
  }
  // Without the tutorial both halves of the rule fall away: 8 may go to segment 0, and 11 may take
  // the place that was kept for 8.
  screens.tutorial = false;
  EXPECT_TRUE(Offered(0, Picker(CardType::WRESTLER, 2), 8));
  EXPECT_TRUE(Offered(2, Picker(CardType::WRESTLER, 2), 11));
}

TEST_F(CardPlayableTest, FactionFeudGivesEachSideOnlyItsFactionsMembers) {
  // Feud 670 sets faction 1 against faction 2; wrestler 15 belongs to both, 41 to neither.
  struct Case {
    const char* name;
    SegmentType type;
    int32_t slot;
    int32_t wrestler;
    int32_t sideOrder;
    bool offered;
  };
  // Slots 2 and 3 belong to side A; side B is slot 4 in a singles match and slot 7 in the tag
  // match. Wrestler 41 has neither faction, so his being offered in slot 6 of a three-way and as
  // the referee shows that those places are not checked against the feud.
  const Case cases[] = {
      {"side A takes faction 1", SegmentType::MATCH, 2, 11, 0, true},
      {"side A refuses faction 2", SegmentType::MATCH, 2, 13, 0, false},
      {"side B takes faction 2", SegmentType::MATCH, 4, 13, 0, true},
      {"side B refuses faction 1", SegmentType::MATCH, 4, 11, 0, false},
      {"member of both factions", SegmentType::MATCH, 4, 15, 0, true},
      {"slot 6 is no side", SegmentType::MATCH3, 6, 41, 0, true},
      {"swapped: side A takes faction 2", SegmentType::MATCH, 2, 13, 1, true},
      {"swapped: side A refuses faction 1", SegmentType::MATCH, 2, 11, 1, false},
      {"tag side A", SegmentType::TAG_MATCH, 3, 12, 0, true},
      {"tag side A refuses faction 2", SegmentType::TAG_MATCH, 3, 14, 0, false},
      {"tag side B", SegmentType::TAG_MATCH, 7, 14, 0, true},
      {"tag side B refuses faction 1", SegmentType::TAG_MATCH, 7, 12, 0, false},
      {"the referee belongs to neither side", SegmentType::TAG_MATCH, SegmentSlots::REFEREE, 41, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show.segments.clear();
    const int32_t segment = AddSegment(c.type);
    auto feud = Flavor(670);
    // The side order is kept on the feud card itself: 0 gives side A the first faction, 1 swaps
    // them. With 1, wrestler 13 moves from refused to offered in slot 2, and 11 the other way.
    feud->CardC = c.sideOrder;
    // The feud has to be in the segment before the picker asks, as the rule reads it from the
    // booked cards.
    Put(segment, 1, feud);
    EXPECT_EQ(Offered(segment, Picker(CardType::WRESTLER, c.slot), c.wrestler), c.offered);
  }
}

TEST_F(CardPlayableTest, TitleMatchTakesWrestlersTheBeltIsForAndItsHolders) {
  // Only the world and tag belts get holders. The continental belt stays vacant, and the
  // champion's slot of its match therefore takes nobody.
  player.Seat(TitleMatchType::WORLD, {Wrestler(2)});
  player.Seat(TitleMatchType::TAG, {Wrestler(41), Wrestler(43)});
  struct Case {
    const char* name;
    SegmentType type;
    TitleMatchType title;
    int32_t slot;
    int32_t wrestler;
    bool offered;
  };
  // Slot 2 is the champion's in singles and three-way matches, but in a four-way an ordinary
  // wrestler may stand there. In a tag title match the champions' side is tested in slots 2 and 3,
  // and slot 6 is open to challengers. The ladies' and cruiserweight rows ask about slot 4, where
  // no holder is required, so they test the belt's own condition; the weight limit includes 205
  // lb.
  const Case cases[] = {
      {"ladies title refuses a man", SegmentType::MATCH, TitleMatchType::LADIES, 4, 11, false},
      {"ladies title takes a woman", SegmentType::MATCH, TitleMatchType::LADIES, 4, 3, true},
      {"cruiserweight title takes 205 lb", SegmentType::MATCH, TitleMatchType::CRUISERWEIGHT, 4, 49, true},
      {"cruiserweight title refuses 206 lb", SegmentType::MATCH, TitleMatchType::CRUISERWEIGHT, 4, 50, false},
      {"world champion's slot takes the champion", SegmentType::MATCH, TitleMatchType::WORLD, 2, 2, true},
      {"world champion's slot refuses another", SegmentType::MATCH, TitleMatchType::WORLD, 2, 11, false},
      {"challenger's slot takes another", SegmentType::MATCH, TitleMatchType::WORLD, 4, 11, true},
      {"three-way champion's slot", SegmentType::MATCH3, TitleMatchType::WORLD, 2, 11, false},
      {"four-way has no champion's slot", SegmentType::MATCH4, TitleMatchType::WORLD, 2, 11, true},
      {"vacant belt's slot takes nobody", SegmentType::MATCH, TitleMatchType::CONTINENTAL, 2, 11, false},
      {"tag champions' side takes a holder", SegmentType::TAG_MATCH, TitleMatchType::TAG, 3, 43, true},
      {"tag champions' side refuses another", SegmentType::TAG_MATCH, TitleMatchType::TAG, 2, 44, false},
      {"tag challengers' side", SegmentType::TAG_MATCH, TitleMatchType::TAG, 6, 44, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show.segments.clear();
    // The widest filter goes with the other belts, so that a refusal in those rows comes from the
    // title rule and not from the segment's filter.
    const CardFilter filter =
        c.title == TitleMatchType::LADIES ? CardFilter::WRESTLERS_LADIES : CardFilter::WRESTLERS_ALL;
    const int32_t segment = AddSegment(c.type, filter);
    At(segment).isTitleMatch = true;
    At(segment).titleMatchType = c.title;
    EXPECT_EQ(Offered(segment, Picker(CardType::WRESTLER, c.slot), c.wrestler), c.offered);
  }
}

TEST_F(CardPlayableTest, ProgramSegmentRefusesTitleHoldersAndTalkSegmentsRefuseLocals) {
  const int32_t match = AddSegment(SegmentType::MATCH);
  const int32_t mic = AddSegment(SegmentType::MIC_SPOT, CardFilter::ALL);
  At(match).segmentProgram = true;
  // Lists 12 as a title holder. He is refused in the match because it is a program segment, yet he
  // is offered in the mic spot, which is not marked as one.
  player.champChars = {12};
  EXPECT_FALSE(Offered(match, Picker(CardType::WRESTLER, 2), 12));
  EXPECT_TRUE(Offered(match, Picker(CardType::WRESTLER, 2), 11));
  // Locals are kept out of talk segments only; the program mark on the match does not bar them.
  EXPECT_TRUE(Offered(match, Picker(CardType::WRESTLER, 4), 10000));
  EXPECT_FALSE(Offered(mic, Picker(CardType::WRESTLER, 1), 10000));
  EXPECT_FALSE(Offered(mic, Picker(CardType::WRESTLER, 1), 9995));
  EXPECT_TRUE(Offered(mic, Picker(CardType::WRESTLER, 1), 12));
}

TEST_F(CardPlayableTest, SegmentFilterAndWomenInMatches) {
  struct Case {
    CardFilter filter;
    int32_t wrestler;
    bool offered;
  };
  using F = CardFilter;
  // 11 Opener man, 12 hardcore Midcard man, 13 Jobber man, 3 woman, 124 Midcard woman, 132 Opener
  // woman, 49 a 205 lb man, 50 a 206 lb man, 130 a 145 lb woman, 10000 hardcore local man.
  const Case cases[] = {
      {F::WRESTLERS_LADIES, 3, true},
      {F::WRESTLERS_LADIES, 11, false},
      {F::WRESTLERS_CRUISERWEIGHT, 49, true},
      {F::WRESTLERS_CRUISERWEIGHT, 50, false},
      {F::WRESTLERS_CRUISERWEIGHT, 130, false},
      {F::WRESTLERS_MIDCARDER, 12, true},
      {F::WRESTLERS_MIDCARDER, 11, false},
      {F::WRESTLERS_MIDCARDER, 10000, true},
      {F::WRESTLERS_MIDCARDER, 124, true},
      {F::WRESTLERS_OPENER, 11, true},
      {F::WRESTLERS_OPENER, 13, true},
      {F::WRESTLERS_OPENER, 12, false},
      {F::WRESTLERS_OPENER, 10000, true},
      {F::WRESTLERS_OPENER, 132, true},
      {F::WRESTLERS_HARDCORE, 12, true},
      {F::WRESTLERS_HARDCORE, 11, false},
      {F::WRESTLERS_HARDCORE, 10000, true},
      {F::WRESTLERS_SOFTCORE, 11, true},
      {F::WRESTLERS_SOFTCORE, 12, false},
      {F::WRESTLERS_SOFTCORE, 10000, true},
      {F::WRESTLERS_MEN, 11, true},
      {F::WRESTLERS_MEN, 3, false},
      {F::ALL, 11, true},
      {F::ALL, 3, false},
      {F::WRESTLERS_ALL, 3, true},
      {F::WRESTLERS_MIXED, 3, true},
      {F::WRESTLERS_GOOD, 3, false},
      {F::WRESTLERS_GOOD, 11, true},
  };
  // Some outcomes do not follow from the filter's name. The local 10000 passes the midcard,
  // opener, hardcore and softcore filters alike, and the opener filter takes the Jobber 13 too.
  // Women pass the rank filters, as 124 and 132 do, but in a match 3 is refused under ALL and
  // WRESTLERS_GOOD. The cruiserweight filter refuses the woman of 145 lb although she is under the
  // limit.
  for (const Case& c : cases) {
    SCOPED_TRACE("filter " + std::to_string(static_cast<int32_t>(c.filter)) + " card " + std::to_string(c.wrestler));
    show.segments.clear();
    const int32_t match = AddSegment(SegmentType::MATCH, c.filter);
    EXPECT_EQ(Offered(match, Picker(CardType::WRESTLER, 4), c.wrestler), c.offered);
  }
}

TEST_F(CardPlayableTest, WomenAreOfferedInMicSpotsAndSkitsUnderFiltersThatDoNotAskForMen) {
  // The first two filters refuse wrestler 3 in a match. Here they let women through, so the
  // segment's type decides the outcome and not the filter alone.
  for (CardFilter filter : {CardFilter::ALL, CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_ALL}) {
    SCOPED_TRACE(static_cast<int32_t>(filter));
    show.segments.clear();
    const int32_t mic = AddSegment(SegmentType::MIC_SPOT, filter);
    const int32_t skit = AddSegment(SegmentType::SKIT, filter);
    EXPECT_TRUE(Offered(mic, Picker(CardType::WRESTLER, 1), 3));
    EXPECT_TRUE(Offered(skit, Picker(CardType::WRESTLER, 2), 130));
  }
}

TEST_F(CardPlayableTest, DrawSponsorsStayOutOfTheSecondMonthsOpenP4V) {
  struct Case {
    const char* name;
    int32_t showType;
    bool p4v;
    int32_t month;
    CardFilter filter;
    bool offered;
  };
  // The first row meets the four conditions together, and each later row breaks exactly one of
  // them, which is enough to have the sponsor offered again. Months count from 0, so 1 is the
  // second month.
  const Case cases[] = {
      {"all four conditions", 1, true, 1, CardFilter::WRESTLERS_ALL, false},
      {"another show type", 2, true, 1, CardFilter::WRESTLERS_ALL, true},
      {"a weekly show", 1, false, 1, CardFilter::WRESTLERS_ALL, true},
      {"another month", 1, true, 2, CardFilter::WRESTLERS_ALL, true},
      {"another filter", 1, true, 1, CardFilter::WRESTLERS_MEN, true},
  };
  const int32_t match = AddSegment(SegmentType::MATCH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showTypeID = c.showType;
    show.isP4V = c.p4v;
    player.month = c.month;
    // The same segment serves all the cases, so its filter is rewritten on each pass; otherwise
    // the filter given when it was added would hide the last row's change.
    At(match).segmentFilter = c.filter;
    EXPECT_EQ(Offered(match, Picker(CardType::FLAVOR, 1), 590), c.offered);
    EXPECT_TRUE(Offered(match, Picker(CardType::FLAVOR, 1), 252)) << "other sponsors are not limited";
  }
}

}  // namespace
}  // namespace tuvex::test
