// Flavour cards against the player's wrestlers: segment filters, gender, belts, the second
// brand's roster and merchandise income.
#include <gtest/gtest.h>

#include "data/cards/flavour_support.h"

namespace {

using namespace tuvex;
using test::FlavourTest;
using Status = WrestlerBaseCard::Status;

// Fixture for filters that read the player's own cards. Its helper registers a wrestler in the
// catalogue and in the collection at once, because members are looked up in both.
class FlavourFilters : public FlavourTest {
 protected:
  // An owned wrestler with the values the filters read.
  std::shared_ptr<WrestlerBaseCard> Member(int32_t id, int32_t weight, Status status, bool hardcore, bool male = true) {
    auto card = CatalogueWrestler(id, male);
    card->characterWeight = weight;
    card->currentCharacterStatus = status;
    card->hardcore = hardcore;
    // Returns the owned card, which is the one the filters read, so a test can change its weight
    // or status later and ask again.
    return Own(card);
  }
};

TEST_F(FlavourFilters, FiltersThatAlwaysOrNeverHold) {
  // No member is owned, yet these filters hold regardless.
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43");
  for (CardFilter filter :
       {CardFilter::ALL, CardFilter::WRESTLERS_ALL, CardFilter::WRESTLERS_LADIES, CardFilter::WRESTLERS_MIXED})
    EXPECT_TRUE(team->IsWrestlersFitFilter(filter)) << static_cast<int>(filter);
  // Both members are now owned, so the refusals below come from the filters themselves and not
  // from a missing card.
  Member(41, 180, Status::Midcard, false);
  Member(43, 180, Status::Midcard, false);
  for (CardFilter filter : {CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_MEN, CardFilter::WRESTLERS_CHAMP,
                            CardFilter::TAG_TEAMS, CardFilter::WRESTLERS_WIN})
    EXPECT_FALSE(team->IsWrestlersFitFilter(filter)) << static_cast<int>(filter);
}

// The limit of 205 is inclusive and applies to all members: with 205 and 206 the team fails, and
// it passes once both weigh 205.
TEST_F(FlavourFilters, CruiserweightEndsAt205) {
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43");
  Member(41, 205, Status::Opener, false);
  auto heavy = Member(43, 206, Status::Opener, false);
  EXPECT_FALSE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_CRUISERWEIGHT));
  heavy->characterWeight = 205;
  EXPECT_TRUE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_CRUISERWEIGHT));
}

TEST_F(FlavourFilters, StatusFiltersReadTheCurrentStatus) {
  auto feud = Flavor(722, CardType::BLOOD_FEUD, "41,42", "43");
  auto a = Member(41, 250, Status::Midcard, false);
  auto b = Member(42, 250, Status::Midcard, false);
  auto c = Member(43, 250, Status::Midcard, false);
  EXPECT_TRUE(feud->IsWrestlersFitFilter(CardFilter::WRESTLERS_MIDCARDER));
  EXPECT_FALSE(feud->IsWrestlersFitFilter(CardFilter::WRESTLERS_OPENER));
  // One member out of three with another status is enough to fail the filter, and a higher status
  // does not count as a midcarder.
  c->currentCharacterStatus = Status::Upper_Midcard;
  EXPECT_FALSE(feud->IsWrestlersFitFilter(CardFilter::WRESTLERS_MIDCARDER));

  // Openers include jobbers.
  a->currentCharacterStatus = Status::Opener;
  b->currentCharacterStatus = Status::Jobber;
  c->currentCharacterStatus = Status::Opener;
  EXPECT_TRUE(feud->IsWrestlersFitFilter(CardFilter::WRESTLERS_OPENER));
  b->currentCharacterStatus = Status::Midcard;
  EXPECT_FALSE(feud->IsWrestlersFitFilter(CardFilter::WRESTLERS_OPENER));
}

// An id in the player's switch set turns that wrestler's hardcore off. The two filters are not
// opposites: hardcore needs all members on, softcore needs all of them off, and a mixed team fails
// both.
TEST_F(FlavourFilters, HardcoreFollowsThePlayersSwitch) {
  auto team = Flavor(654, CardType::TAG_TEAM, "91", "94");
  Member(91, 250, Status::Midcard, true);
  Member(94, 250, Status::Midcard, true);
  EXPECT_TRUE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_HARDCORE));
  EXPECT_FALSE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_SOFTCORE));
  // Switching one member's hardcore off breaks both all-or-none tests.
  player.hardcoreSwitch.insert(94);
  EXPECT_FALSE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_HARDCORE));
  EXPECT_FALSE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_SOFTCORE));
  player.hardcoreSwitch.insert(91);
  EXPECT_TRUE(team->IsWrestlersFitFilter(CardFilter::WRESTLERS_SOFTCORE));
}

TEST_F(FlavourFilters, MemberMissingFromTheCollectionFailsTheMemberFilters) {
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43");
  Member(41, 180, Status::Midcard, false);
  // Wrestler 41 alone would pass all three filters below, so it is the unowned 43 that makes them
  // fail.
  CatalogueWrestler(43, true);  // in the catalogue, not owned
  for (CardFilter filter :
       {CardFilter::WRESTLERS_CRUISERWEIGHT, CardFilter::WRESTLERS_MIDCARDER, CardFilter::WRESTLERS_SOFTCORE})
    EXPECT_FALSE(team->IsWrestlersFitFilter(filter)) << static_cast<int>(filter);
}

TEST_F(FlavourFilters, CoupleFilterComparesTheFirstTwoOfEachSide) {
  // None of these wrestlers is owned, because this filter takes the genders from the catalogue.
  CatalogueWrestler(101, true);
  CatalogueWrestler(72, false);
  CatalogueWrestler(103, true);
  CatalogueWrestler(75, false);
  // One member a side: nothing to compare.
  EXPECT_TRUE(Flavor(660, CardType::TAG_TEAM, "101", "72")->IsWrestlersFitFilter(CardFilter::WRESTLERS_COUPLE));
  // A man and a woman on each side.
  EXPECT_TRUE(
      Flavor(728, CardType::BLOOD_FEUD, "101,72", "75,103")->IsWrestlersFitFilter(CardFilter::WRESTLERS_COUPLE));
  // Two men on side A.
  EXPECT_FALSE(
      Flavor(728, CardType::BLOOD_FEUD, "101,103", "75,72")->IsWrestlersFitFilter(CardFilter::WRESTLERS_COUPLE));
  // A side member the catalogue lacks fails the test and is logged.
  EXPECT_FALSE(Flavor(729, CardType::BLOOD_FEUD, "101,5555", "72")->IsWrestlersFitFilter(CardFilter::WRESTLERS_COUPLE));
  EXPECT_FALSE(LogLinesWith("Flavour card 729 names 5555").empty());
}

// Two of the questions ask about all members together and two about at least one member. A mixed
// team therefore answers no to both of the first and yes to both of the second, even when the
// genders are split by side.
TEST_F(FlavourFilters, GenderOfTheMembers) {
  CatalogueWrestler(101, true);
  CatalogueWrestler(103, true);
  CatalogueWrestler(72, false);
  CatalogueWrestler(75, false);
  struct Case {
    const char* a;
    const char* b;
    bool female, male, femaleIn, maleIn;
  };
  const Case cases[] = {
      {"101", "103", false, true, false, true},
      {"72", "75", true, false, true, false},
      {"101", "72", false, false, true, true},
      {"101,103", "75", false, false, true, true},
  };
  for (const auto& c : cases) {
    auto card = Flavor(660, CardType::TAG_TEAM, c.a, c.b);
    EXPECT_EQ(card->IsFemaleFlavor(), c.female) << c.a << " / " << c.b;
    EXPECT_EQ(card->IsMaleFlavor(), c.male) << c.a << " / " << c.b;
    EXPECT_EQ(card->IsFemaleInFlavor(), c.femaleIn) << c.a << " / " << c.b;
    EXPECT_EQ(card->IsMaleInFlavor(), c.maleIn) << c.a << " / " << c.b;
  }
}

// An unknown member rules out an all-male or all-female card, since its gender cannot be told.
// Wrestler 101 still answers the question whether a man is among them.
TEST_F(FlavourFilters, GenderWithAMemberTheCatalogueLacks) {
  CatalogueWrestler(101, true);
  auto card = Flavor(661, CardType::TAG_TEAM, "101", "7777");
  EXPECT_FALSE(card->IsMaleFlavor());
  EXPECT_FALSE(card->IsFemaleFlavor());
  EXPECT_TRUE(card->IsMaleInFlavor());
  EXPECT_FALSE(card->IsFemaleInFlavor());
  EXPECT_FALSE(LogLinesWith("Flavour card 661 names 7777, which is not a catalogue wrestler").empty());
}

TEST_F(FlavourFilters, ChampTeamAsksAboutEveryMember) {
  auto feud = Flavor(725, CardType::BLOOD_FEUD, "82,85", "83,86");
  EXPECT_FALSE(feud->IsChampTeam());
  // The champion 86 is the last member of side B, so a search that stopped at side A or at the
  // first names would miss him.
  player.champChars = {86};
  EXPECT_TRUE(feud->IsChampTeam());
  player.champChars = {84};
  EXPECT_FALSE(feud->IsChampTeam());
}

// Adds nothing to the base; it only gives the brand tests a suite name of their own.
class FlavourBrands : public FlavourTest {};

TEST_F(FlavourBrands, MembersOnEitherSideOfTheSecondBrand) {
  CatalogueWrestler(41, true);
  // Card 1043 belongs to character 43. The roster below lists 43, so the card's id has to be
  // turned into its character before the search.
  CatalogueWrestler(1043, true, "", 43);  // a B version: the roster holds characters
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "1043");

  EXPECT_TRUE(team->IsWrestlerInFirstFed());
  EXPECT_FALSE(team->IsWrestlerInSecondFed());
  // Now 41 is in the first brand and 43 in the second. Each question needs just one matching
  // member, so both hold at the same time.
  player.secondRoster = {43};
  EXPECT_TRUE(team->IsWrestlerInFirstFed());
  EXPECT_TRUE(team->IsWrestlerInSecondFed());
  player.secondRoster = {41, 43};
  EXPECT_FALSE(team->IsWrestlerInFirstFed());
  EXPECT_TRUE(team->IsWrestlerInSecondFed());
}

TEST_F(FlavourBrands, NeitherHoldsWhileTheCrossoverIsBooked) {
  CatalogueWrestler(41, true);
  CatalogueWrestler(43, true);
  auto team = Flavor(640, CardType::TAG_TEAM, "41", "43");
  // Without the crossover this split roster would make both answers true, as in the test before.
  player.secondRoster = {43};
  screens.SetCrossover(true);
  EXPECT_FALSE(team->IsWrestlerInFirstFed());
  EXPECT_FALSE(team->IsWrestlerInSecondFed());
}

TEST_F(FlavourBrands, IdsThatAreNoCatalogueWrestlersAreSkipped) {
  CatalogueWrestler(41, true);
  auto team = Flavor(640, CardType::TAG_TEAM, "9000", "41");
  // The roster contains 9000 as well, but with no catalogue card behind it that member is passed
  // over and 41 alone decides.
  player.secondRoster = {41, 9000};
  EXPECT_FALSE(team->IsWrestlerInFirstFed());
  EXPECT_TRUE(team->IsWrestlerInSecondFed());
  // A faction feud names factions, not wrestlers: neither brand claims it.
  auto feud = Flavor(670, CardType::FACTION_FEUD, "1", "2");
  EXPECT_FALSE(feud->IsWrestlerInFirstFed());
  EXPECT_FALSE(feud->IsWrestlerInSecondFed());
}

class FlavourMerch : public FlavourTest {
 protected:
  // Built while the fixture is constructed, before SetUp runs. The lambda captures nothing, so
  // Flavor has to remain callable without an object. MaxOut ties the card to wrestler 1, and the
  // five amounts stand for steps 0 to 4.
  std::shared_ptr<FlavorBaseCard> merch = [] {
    auto card = Flavor(1260, CardType::MERCH, "", "");
    card->unlockRequirements.MaxOut = 1;
    card->merchCash = {50, 75, 100, 125, 150};
    return card;
  }();

  // A four-version character 1 (cards 1, 1001, 2001, 3001) with caps 30/30/30.
  std::vector<std::shared_ptr<WrestlerBaseCard>> FourVersions() {
    std::vector<std::shared_ptr<WrestlerBaseCard>> cards;
    for (int32_t id : {1, 1001, 2001, 3001}) {
      auto card = CatalogueWrestler(id, true, "", 1);
      card->stats.SkillMax = card->stats.MicMax = card->stats.PopMax = 30;
      cards.push_back(card);
    }
    // This entry decides how income is worked out: four versions listed for the character mean
    // that maxed versions are counted, while a single one means that the status is used.
    DataLoader::Instance().gimmicks.Add(1, {1, 1001, 2001, 3001});
    return cards;
  }

  // Raises the three base values exactly to their caps, the lowest values at which a version
  // counts as maxed.
  static void Max(WrestlerBaseCard& card) {
    card.currentStats.SkillBase = card.stats.SkillMax;
    card.currentStats.MicBase = card.stats.MicMax;
    card.currentStats.PopBase = card.stats.PopMax;
  }
};

TEST_F(FlavourMerch, FourVersionWrestlerCountsOwnedMaxedVersions) {
  auto versions = FourVersions();
  auto a = Own(versions[0]);
  // Owning a version that is not maxed gives step 0, which pays the first amount and not nothing.
  EXPECT_EQ(merch->MerchCash(), 50);
  Max(*a);
  EXPECT_EQ(merch->MerchCash(), 75);
  // Two maxed versions owned out of four gives step 2.
  auto c = Own(versions[2]);
  Max(*c);
  EXPECT_EQ(merch->MerchCash(), 100);
  // A version one point short of a cap does not count.
  auto d = Own(versions[3]);
  Max(*d);
  // Pop drops to 29 against a cap of 30, so this third version adds no step and the income stays
  // at 100.
  d->currentStats.PopBase -= 1;
  EXPECT_EQ(merch->MerchCash(), 100);
  // 29 + 5 = 34 lies above the cap and counts as maxed. With the last version also owned and
  // maxed, all four count and step 4 pays 150.
  d->currentStats.PopBase += 5;
  auto b = Own(versions[1]);
  Max(*b);
  EXPECT_EQ(merch->MerchCash(), 150);
}

TEST_F(FlavourMerch, SingleVersionWrestlerSellsByCurrentStatus) {
  auto catalogue = CatalogueWrestler(41, true, "", 41);
  DataLoader::Instance().gimmicks.Add(41, {41});
  merch->unlockRequirements.MaxOut = 41;
  auto owned = Own(catalogue);
  // An opener starts at step 0 and each higher status moves one amount up. A jobber has no step
  // below that and shares the opener's 50.
  const std::vector<std::pair<Status, int32_t>> table = {{Status::Opener, 50},         {Status::Midcard, 75},
                                                         {Status::Upper_Midcard, 100}, {Status::Main_Eventer, 125},
                                                         {Status::Legendary, 150},     {Status::Jobber, 50}};
  for (const auto& [status, cash] : table) {
    owned->currentCharacterStatus = status;
    EXPECT_EQ(merch->MerchCash(), cash) << static_cast<int>(status);
  }
}

TEST_F(FlavourMerch, EarnsNothingWithoutTheWrestlerOrTheStep) {
  FourVersions();
  // The versions are in the catalogue but none is owned, and this pays 0, unlike an owned version
  // that is not maxed, which pays 50.
  EXPECT_EQ(merch->MerchCash(), 0);  // wrestler not owned

  auto catalogue = CatalogueWrestler(41, true, "", 41);
  DataLoader::Instance().gimmicks.Add(41, {41});
  merch->unlockRequirements.MaxOut = 41;
  Own(catalogue)->currentCharacterStatus = Status::Legendary;
  // A legendary wrestler asks for step 4, but only steps 0 and 1 exist. The card then pays 0 and
  // logs the mismatch instead of reading past the end of the list.
  merch->merchCash = {10, 20};
  EXPECT_EQ(merch->MerchCash(), 0);
  EXPECT_FALSE(LogLinesWith("Merch card 1260 has 2 income steps, step 4 asked").empty());
}

}  // namespace
