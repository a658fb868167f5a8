// The collection screen's totals: what each filter counts in a catalogue whose cards are known
// one by one, how the gender argument narrows the wrestler counts, which counts follow the
// player's changes, and the show icon of the brand being played.
#include "support/catalogue_fixture.h"

#include "platform/system/KeyValueStore.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;
using test::DataSet;
using test::Flavor;
using test::FlavorFile;

// The small catalogue's nine wrestler cards (character 1 in four versions, five single ones),
// eight flavour cards of six kinds and a few cards of every other catalogue.
class CardCountsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    files = test::SmallCatalogue();
    files["teams.xml"] = FlavorFile({Flavor(640, "Torar Brennius & Braek Grellley", "1", "2")});
    files["couples.xml"] = FlavorFile({Flavor(660, "Elan Pellavon & Braek Grellley", "3", "2")});
    files["sponsors.xml"] = FlavorFile({Flavor(252, "Brackenford Mills"), Flavor(589, "Time Limit Draw")});
    files["events.xml"] = FlavorFile({Flavor(251, "Veteran Manager")});
    files["feuds.xml"] = FlavorFile({Flavor(670, "Iron Lantern vs Velvet Syndicate", "1", "2")});
    files["blood.xml"] = FlavorFile({Flavor(720, "Brennius vs Grellley", "1", "2")});
    files["matches.xml"] =
        DataSet(test::MatchCard(226, "Standard Match", "", 0) + test::MatchCard(228, "Steel Cage Match", "", 2));
    files["micspots.xml"] = DataSet(test::TalkCard(297, "Opening Promo", 1, 1));
    files["skits.xml"] = DataSet(test::TalkCard(289, "Spotlight Moment", 1, 2));
    files["xfactor.xml"] = DataSet(test::XFactorCard(808, "Run-In from the Crowd", "Side", false, "Pure_Good"));
    ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  }

  static int32_t Count(CardFilter type, CardFilter gender) {
    return DataLoader::Instance().CardTypeCount(type, gender);
  }
};

constexpr int32_t ALL_CARDS = 24;

TEST_F(CardCountsTest, EveryFilterCountsItsCards) {
  using F = CardFilter;
  struct Case {
    CardFilter type;
    CardFilter gender;
    int32_t expected;
  };
  const Case cases[] = {
      // Whole catalogues and flavour kinds; the gender argument means nothing to them.
      {F::WRESTLERS, F::WRESTLERS_LADIES, 9},
      {F::EVENTS, F::ALL, 1},
      {F::TAG_TEAMS, F::ALL, 2},
      {F::SPONSORS, F::ALL, 2},
      {F::MERCH, F::ALL, 1},
      {F::FACTION_FEUDS, F::ALL, 1},
      {F::FEUDS, F::WRESTLERS_MEN, 1},
      {F::MIC_SPOTS, F::ALL, 1},
      {F::SKITS, F::ALL, 1},
      {F::MATCHES, F::WRESTLERS_MEN, 2},
      {F::VENUES, F::ALL, 2},
      {F::XFACTOR, F::ALL, 1},
      // Wrestlers by printed alignment, each version one card.
      {F::WRESTLERS_ALL, F::ALL, 9},
      {F::WRESTLERS_ALL, F::WRESTLERS_MEN, 6},
      {F::WRESTLERS_ALL, F::WRESTLERS_LADIES, 3},
      {F::WRESTLERS_ALL, F::WRESTLERS_CHAMP, 9},
      {F::WRESTLERS_GOOD, F::ALL, 3},
      {F::WRESTLERS_GOOD, F::WRESTLERS_LADIES, 0},
      {F::WRESTLERS_TWEENER, F::ALL, 2},
      {F::WRESTLERS_TWEENER, F::WRESTLERS_MEN, 1},
      {F::WRESTLERS_BAD, F::ALL, 4},
      {F::WRESTLERS_BAD, F::WRESTLERS_MEN, 2},
      // The gender filters themselves ignore the gender argument.
      {F::WRESTLERS_LADIES, F::WRESTLERS_MEN, 3},
      {F::WRESTLERS_MEN, F::WRESTLERS_LADIES, 6},
      // Weight below 206 and printed status.
      {F::WRESTLERS_CRUISERWEIGHT, F::ALL, 7},
      {F::WRESTLERS_CRUISERWEIGHT, F::WRESTLERS_MEN, 4},
      {F::WRESTLERS_MAIN_EVENT, F::ALL, 3},
      {F::WRESTLERS_MAIN_EVENT, F::WRESTLERS_LADIES, 1},
      {F::WRESTLERS_UPPER_MIDCARD, F::ALL, 2},
      {F::WRESTLERS_MIDCARDER, F::ALL, 4},
      {F::WRESTLERS_OPENER, F::ALL, 0},
      {F::WRESTLERS_JOBBER, F::ALL, 0},
      {F::WRESTLERS_LEGENDARY, F::ALL, 0},
      // Styles.
      {F::WRESTLERS_TECHNICIAN, F::ALL, 2},
      {F::WRESTLERS_SPECIMEN, F::ALL, 1},
      {F::WRESTLERS_ATHLETE, F::ALL, 1},
      {F::WRESTLERS_FLYER, F::ALL, 1},
      {F::WRESTLERS_LONER, F::ALL, 1},
      {F::WRESTLERS_STRONG_STYLE, F::ALL, 2},
      {F::WRESTLERS_STRONG_STYLE, F::WRESTLERS_MEN, 0},
      {F::WRESTLERS_SHOWMAN, F::ALL, 1},
      {F::WRESTLERS_BIGMOUTH, F::ALL, 0},
      {F::WRESTLERS_PATRIOT, F::ALL, 0},
      {F::WRESTLERS_GHOULIE, F::ALL, 0},
      {F::WRESTLERS_HARDCORE, F::ALL, 5},
      {F::WRESTLERS_HARDCORE, F::WRESTLERS_LADIES, 0},
      // The champions filter is the number of belts, whatever the catalogue holds.
      {F::WRESTLERS_CHAMP, F::ALL, 8},
      // Filters without a count of their own give the whole catalogue.
      {F::ALL, F::ALL, ALL_CARDS},
      {F::WRESTLERS_SOFTCORE, F::ALL, ALL_CARDS},
      {F::WRESTLERS_MIXED, F::WRESTLERS_MEN, ALL_CARDS},
      {F::WRESTLERS_TOTAL_DRAW, F::ALL, ALL_CARDS},
      {F::WRESTLERS_COUPLE, F::ALL, ALL_CARDS},
      {F::WRESTLERS_WIN, F::ALL, ALL_CARDS},
      {static_cast<CardFilter>(99), F::ALL, ALL_CARDS},
  };
  EXPECT_EQ(DataLoader::Instance().CardsCount(), ALL_CARDS);
  for (const Case& c : cases)
    EXPECT_EQ(Count(c.type, c.gender), c.expected)
        << "filter " << static_cast<int>(c.type) << " gender " << static_cast<int>(c.gender);
}

TEST_F(CardCountsTest, PrintedValuesCountButTheChosenStyleAndHardcoreSwitchFollowThePlayer) {
  // A good wrestler turned heel in play and promoted still counts as printed.
  auto& card = **DataLoader::Instance().wrestlers.Find(1);
  card.currentCharacterAllignment = WrestlerBaseCard::Align::Pure_Evil;
  card.currentCharacterStatus = WrestlerBaseCard::Status::Legendary;
  EXPECT_EQ(Count(CardFilter::WRESTLERS_GOOD, CardFilter::WRESTLERS_MEN), 3);
  EXPECT_EQ(Count(CardFilter::WRESTLERS_BAD, CardFilter::ALL), 4);
  EXPECT_EQ(Count(CardFilter::WRESTLERS_LEGENDARY, CardFilter::ALL), 0);

  // Card 1 (printed Specimen) takes its B version's style, Athlete.
  platform::KeyValueStore::Instance().SetInt(WrestlerBaseCard::TypeKey(1), 1);
  EXPECT_EQ(Count(CardFilter::WRESTLERS_SPECIMEN, CardFilter::ALL), 0);
  EXPECT_EQ(Count(CardFilter::WRESTLERS_ATHLETE, CardFilter::ALL), 2);

  player.hardcoreSwitch = {10000};
  EXPECT_EQ(Count(CardFilter::WRESTLERS_HARDCORE, CardFilter::ALL), 4);
}

TEST_F(CardCountsTest, FavouritesCountTheListsWhateverTheyHold) {
  player.favorites = {1, 2, 3};
  player.favorites2 = {571, 99999};
  EXPECT_EQ(Count(CardFilter::WRESTLERS_FAVORITES_1, CardFilter::WRESTLERS_MEN), 3);
  EXPECT_EQ(Count(CardFilter::WRESTLERS_FAVORITES_2, CardFilter::ALL), 2);
}

TEST_F(CardCountsTest, ChampionsFilterIsEightEvenForAnEmptyCatalogue) {
  DataLoader::Instance() = DataLoader{};
  EXPECT_EQ(Count(CardFilter::WRESTLERS_CHAMP, CardFilter::ALL), 8);
  EXPECT_EQ(Count(CardFilter::ALL, CardFilter::ALL), 0);
}

TEST_F(CardCountsTest, ShowIconFollowsTheBrandBeingPlayed) {
  auto& loader = DataLoader::Instance();
  loader.showsIcon = {"Shows/first0", "Shows/first1"};
  loader.secondShowIcon = {"Shows/second0", "Shows/second1"};
  EXPECT_EQ(loader.ShowIcon(1), "Shows/first1");
  player.secondFed = true;
  EXPECT_EQ(loader.ShowIcon(1), "Shows/second1");
  EXPECT_EQ(loader.ShowIcon(0), "Shows/second0");
  // An index without a picture gives none and says so.
  EXPECT_EQ(loader.ShowIcon(2), "");
  EXPECT_EQ(loader.ShowIcon(-1), "");
  EXPECT_EQ(LogLinesWith("No show icon").size(), 2u);
}

}  // namespace
