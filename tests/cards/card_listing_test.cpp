// The collection's listing orders, its collapsing of versions, sponsors and angle cards, and the
// letter index.
#include <gtest/gtest.h>

#include <vector>

#include "cards/CardListing.h"
#include "cards_fixture.h"

namespace tuvex::test {
namespace {

using Order = CardListing::Order;

// Keeps the order of the list, which is what most expectations here are about.
std::vector<int32_t> Ids(const CardListing::CardList& cards) {
  std::vector<int32_t> ids;
  for (const auto& card : cards) ids.push_back(card->id);
  return ids;
}

// The ids as a set, the form in which ordering, draw and the letter index take the cards that
// count as owned.
std::set<int32_t> Hash(const CardListing::CardList& cards) {
  std::set<int32_t> ids;
  for (const auto& card : cards) ids.insert(card->id);
  return ids;
}

// Collapsing must follow ordering, because the first card of a group in the chosen order is the
// one that stays. The same cards serve as the list and as the collection.
CardListing::CardList Listed(const CardListing::CardList& cards, const CardListing::State& state) {
  return CardListing::Collapse(CardListing::Ordered(cards, state, Hash(cards), cards));
}

TEST(CardListingTest, TheFirstRuleThatHoldsChoosesTheOrder) {
  struct Case {
    const char* name;
    CardListing::State state;
    Order expected;
  };
  // The states are filled by position: picking or not, the slot's card type, the hidden types, the
  // filter, the category and the blood feud flag.
  CardListing::State sponsorPick{true, CardType::FLAVOR, {}, CardFilter::SPONSORS};
  CardListing::State bloodSlot{true, CardType::FLAVOR, {}, CardFilter::ALL, CardFilter::ALL, true};
  // The blood feud flag is still set, but hiding that type overrides it and the choice falls
  // through to the general flavour slot.
  CardListing::State bloodHidden{true, CardType::FLAVOR, {CardType::BLOOD_FEUD}, CardFilter::ALL, CardFilter::ALL,
                                 true};
  CardListing::State tagSlot{true, CardType::FLAVOR, {CardType::SPONSOR}};
  CardListing::State neither{true, CardType::FLAVOR, {CardType::SPONSOR, CardType::TAG_TEAM}};
  // Both a category and a filter are set, so this case pins down which of the two is asked first.
  CardListing::State win{false, CardType::ALL, {}, CardFilter::FEUDS, CardFilter::WRESTLERS_WIN};
  CardListing::State draw{false, CardType::ALL, {}, CardFilter::ALL, CardFilter::WRESTLERS_TOTAL_DRAW};
  CardListing::State feuds{false, CardType::ALL, {}, CardFilter::FEUDS};
  CardListing::State teams{false, CardType::ALL, {}, CardFilter::TAG_TEAMS};
  CardListing::State browsingSponsors{false, CardType::ALL, {}, CardFilter::SPONSORS};
  const Case cases[] = {
      {"sponsor filter while picking", sponsorPick, Order::SPONSOR},
      {"blood feud slot", bloodSlot, Order::BLOOD_FEUD_SLOT},
      {"blood feuds hidden fall to the flavour slot", bloodHidden, Order::FLAVOR_SLOT},
      {"sponsors hidden: tag slot", tagSlot, Order::TAG_SLOT},
      {"a flavour slot hiding both goes by name", neither, Order::NAME},
      {"win category before the feud filter", win, Order::WIN},
      {"draw category", draw, Order::DRAW},
      {"feud filter", feuds, Order::FEUD},
      {"tag team filter", teams, Order::TAG_TEAM},
      {"the sponsor filter only counts while picking", browsingSponsors, Order::NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CardListing::ChooseOrder(c.state), c.expected);
  }
}

TEST_F(CardsTest, EachCharacterIsListedOnceByTheFirstOfItsVersionsInTheOrder) {
  const auto early = Catalogue(100);
  const auto later = Catalogue(250);
  ASSERT_TRUE(early && later);
  // Makes 250 the chosen version of character 5, to which both cards belong. Names and drawing
  // power are then taken from that choice.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion5", 250);
  const CardListing::CardList cards{later, early};
  // Both carry the chosen version's name, so the id decides: 100 is listed.
  CardListing::State byName;
  // Before collapsing both versions are present, so the two checks together show that ordering
  // drops nothing.
  EXPECT_EQ(Ids(CardListing::Ordered(cards, byName, Hash(cards), cards)), (std::vector<int32_t>{100, 250}));
  EXPECT_EQ(Ids(Listed(cards, byName)), (std::vector<int32_t>{100}));
  // By drawing power only the chosen version counts, so 250 leads and is the one listed.
  CardListing::State byDraw;
  byDraw.currentCategory = CardFilter::WRESTLERS_TOTAL_DRAW;
  // Guards the premise: if both versions drew 0, the order below would not rest on the draw.
  ASSERT_GT(later->GetTotalDraw(Hash(cards)), 0);
  EXPECT_EQ(early->GetTotalDraw(Hash(cards)), 0);
  EXPECT_EQ(Ids(Listed(cards, byDraw)), (std::vector<int32_t>{250}));
}

TEST_F(CardsTest, AnIconCardStandsInForItsCharacter) {
  const auto seven = Catalogue(7);
  ASSERT_TRUE(seven);
  // The last argument ties the icon card to wrestler 7. Once both are listed, 7 is dropped and 900
  // remains.
  const auto icon = MakeFlavor(900, CardType::EVENT, "Seven Forever", 0, 0, 7);
  const auto other = Catalogue(8);
  EXPECT_EQ(Ids(Listed({seven, icon, other}, {})), (std::vector<int32_t>{8, 900}));
}

TEST(CardListingTest, OneDrawSponsorIsListedTheFirstByCashThenName) {
  // Sponsors 591 and 590 tie at 10, and Alpha comes before Beta, so 591 stands for the draw
  // sponsors. The stipulation sponsors are a group of their own, where 621 with 9 beats 620 with
  // 1.
  const CardListing::CardList sponsors{
      MakeFlavor(589, CardType::SPONSOR, "Zed", 5), MakeFlavor(590, CardType::SPONSOR, "Beta", 10),
      MakeFlavor(591, CardType::SPONSOR, "Alpha", 10), MakeFlavor(620, CardType::SPONSOR, "Cage Stipulation", 1),
      MakeFlavor(621, CardType::SPONSOR, "Ladder Stipulation", 9)};
  CardListing::State picking{true, CardType::FLAVOR, {}, CardFilter::SPONSORS};
  EXPECT_EQ(Ids(Listed(sponsors, picking)), (std::vector<int32_t>{591, 621}));
  // By name too Alpha is the first of the draw sponsors, so the others are dropped.
  std::vector<int32_t> draw;
  for (const auto& card : Listed(sponsors, {}))
    if (card->IsDrawSponsor()) draw.push_back(card->id);
  EXPECT_EQ(draw, (std::vector<int32_t>{591}));
}

TEST(CardListingTest, TheFeudOrderPutsAngleCardsFirstAndDropsTheOneThatRepeatsACatalogueCard) {
  // Card 100000 repeats 40 through its regVersion, while 100001 repeats nothing. Ordering puts
  // both ahead of the catalogue cards; collapsing then drops 100000, because 40 is listed too, and
  // keeps 100001.
  const CardListing::CardList cards{MakeFlavor(41, CardType::BLOOD_FEUD, "Another Grudge"),
                                    MakeFlavor(40, CardType::BLOOD_FEUD, "Old Grudge"),
                                    MakeFlavor(100000, CardType::BLOOD_FEUD, "Old Grudge Again", 0, 40),
                                    MakeFlavor(100001, CardType::BLOOD_FEUD, "Fresh Angle")};
  CardListing::State feuds;
  feuds.currentFilter = CardFilter::FEUDS;
  EXPECT_EQ(Ids(CardListing::Ordered(cards, feuds, Hash(cards), cards)),
            (std::vector<int32_t>{100001, 100000, 40, 41}));
  EXPECT_EQ(Ids(Listed(cards, feuds)), (std::vector<int32_t>{100001, 40, 41}));
}

TEST(CardListingTest, TheLetterIndexFallsBackToTheNearestEarlierLetter) {
  // Gives the names rising ids from 600 and keeps them in the order passed in, so an expected
  // result is simply a position in the names.
  auto named = [](std::vector<std::string> names) {
    CardListing::CardList cards;
    int32_t id = 600;
    for (auto& name : names) cards.push_back(MakeFlavor(id++, CardType::EVENT, name));
    return cards;
  };
  struct Case {
    const char* name;
    std::vector<std::string> names;
    // Zero-based, so 3 is D and 25 is Z.
    int letter;
    int expected;
  };
  // With no D card the search steps back past C to B and gives Bravo's position, 1. With nothing
  // earlier it gives 0. The accented initial is two UTF-8 bytes, neither of them a plain E, so
  // letter 4 falls back to Bravo.
  const Case cases[] = {
      {"D over Alpha, Bravo, Echo centres Bravo", {"Alpha", "Bravo", "Echo"}, 3, 1},
      {"A over Bravo, Echo goes to the first card", {"Bravo", "Echo"}, 0, 0},
      {"lower case initials upper-case", {"alpha", "echo"}, 4, 1},
      {"an accented initial matches no letter", {"Bravo", "\xC3\x89mile"}, 4, 0},
      {"an empty name matches no letter", {"", "Delta"}, 25, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cards = named(c.names);
    EXPECT_EQ(CardListing::LetterTarget(cards, c.letter, Hash(cards)), c.expected);
  }
  EXPECT_EQ(CardListing::Letter(0), "A");
  EXPECT_EQ(CardListing::Letter(25), "Z");
  // One past Z gives an empty string rather than the next character in the table.
  EXPECT_EQ(CardListing::Letter(26), "");
}

}  // namespace
}  // namespace tuvex::test
