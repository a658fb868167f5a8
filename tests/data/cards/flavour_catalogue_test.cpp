// The shipped catalogue against the flavour and venue rules: every side names a catalogue
// wrestler, each rule has cards it holds for and cards it fails, and venues grow as printed.
#include <gtest/gtest.h>

#include "data/cards/flavour_support.h"

namespace {

using namespace tuvex;
using test::FlavourTest;
using TitleType = Segment::TitleMatchType;

// Runs the card rules on the real catalogue instead of hand-made cards. The tests therefore check
// ranges and the presence of examples more than exact contents, so that cards can be added without
// rewriting them.
class FlavourCatalogue : public FlavourTest {
 protected:
  void SetUp() override {
    FlavourTest::SetUp();
    DataLoader::SetCatalogueSource(nullptr);
    // The result is only stored here; the tests assert it first, since their loops would pass
    // without checking anything on an empty catalogue.
    loaded = DataLoader::Instance().LoadCatalogue();
    // The player owns the whole catalogue at its printed values.
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      // A copy, not the catalogue's own pointer, so that changing the current status of an owned
      // card leaves the printed card alone.
      auto owned = std::make_shared<WrestlerBaseCard>(*card);
      owned->currentCharacterStatus = owned->characterStatus;
      player.collection[id] = owned;
    }
  }

  // Selects by the card's kind and not by id ranges, which keeps the tests valid when a kind gets
  // cards with new ids.
  std::vector<std::shared_ptr<FlavorBaseCard>> OfKind(CardType kind) const {
    std::vector<std::shared_ptr<FlavorBaseCard>> found;
    for (const auto& [id, card] : DataLoader::Instance().flavors)
      if (card->cardType == kind) found.push_back(card);
    return found;
  }

  bool loaded = false;
};

TEST_F(FlavourCatalogue, EverySideNamesCatalogueWrestlers) {
  ASSERT_TRUE(loaded);
  for (CardType kind : {CardType::TAG_TEAM, CardType::BLOOD_FEUD}) {
    const auto cards = OfKind(kind);
    ASSERT_FALSE(cards.empty());
    for (const auto& card : cards) {
      // A tag team has exactly one wrestler on each side, a blood feud one or two, and both sides
      // must be of equal size.
      const size_t most = kind == CardType::TAG_TEAM ? 1 : 2;
      EXPECT_GE(card->CardsA().size(), 1u) << card->id;
      EXPECT_LE(card->CardsA().size(), most) << card->id;
      EXPECT_EQ(card->CardsA().size(), card->CardsB().size()) << card->id;
      for (int32_t member : card->CardsA()) EXPECT_NE(DataLoader::Instance().FindWrestler(member), nullptr) << card->id;
      for (int32_t member : card->CardsB()) EXPECT_NE(DataLoader::Instance().FindWrestler(member), nullptr) << card->id;
    }
  }
  // Sides that cannot be resolved are reported in the log, so an empty search result confirms that
  // the lookups above raised no complaint.
  EXPECT_TRUE(LogLinesWith("not a catalogue wrestler").empty());
  EXPECT_TRUE(LogLinesWith("is not a card id").empty());
}

TEST_F(FlavourCatalogue, TeamsCouplesAndTheirGenders) {
  ASSERT_TRUE(loaded);
  int men = 0, ladies = 0, couples = 0, renamed = 0;
  for (const auto& card : OfKind(CardType::TAG_TEAM)) {
    if (card->cardClass == "Couples") {
      ++couples;
      // With one member on each side, both conditions can hold together only for one man and one
      // woman.
      EXPECT_TRUE(card->IsMaleInFlavor() && card->IsFemaleInFlavor()) << card->id;
    } else {
      EXPECT_EQ(card->cardClass, "TagTeam");
      EXPECT_TRUE(card->IsMaleFlavor() || card->IsFemaleFlavor()) << card->id;
      men += card->IsMaleFlavor();
      ladies += card->IsFemaleFlavor();
    }
    // An ampersand in the printed name marks a team whose shown name is put together from the
    // current names of its two members, side A first. Other teams show the printed name unchanged.
    if (card->name.find('&') != std::string::npos) {
      ++renamed;
      const auto* a = DataLoader::Instance().FindWrestler(card->CardsA().front());
      const auto* b = DataLoader::Instance().FindWrestler(card->CardsB().front());
      EXPECT_EQ(card->Name(), a->Name() + " & " + b->Name());
    } else {
      EXPECT_EQ(card->Name(), card->name);
    }
  }
  EXPECT_GE(men, 8);
  EXPECT_GE(ladies, 1);
  EXPECT_GE(couples, 4);
  EXPECT_GE(renamed, 1);
}

TEST_F(FlavourCatalogue, EveryFilterOfATagSegmentHasTeamsEitherWay) {
  ASSERT_TRUE(loaded);
  const auto teams = OfKind(CardType::TAG_TEAM);
  for (CardFilter filter :
       {CardFilter::WRESTLERS_CRUISERWEIGHT, CardFilter::WRESTLERS_HARDCORE, CardFilter::WRESTLERS_SOFTCORE}) {
    const auto fits =
        std::count_if(teams.begin(), teams.end(), [&](const auto& team) { return team->IsWrestlersFitFilter(filter); });
    // At least one team must pass and at least one must fail. A filter that lets all teams
    // through, or none, would make its segments either meaningless or impossible to fill.
    EXPECT_GT(fits, 0) << static_cast<int>(filter);
    EXPECT_LT(fits, static_cast<long>(teams.size())) << static_cast<int>(filter);
  }
  // The hardcore team is two men, so the men-only rivals may use it too.
  bool menHardcore = false;
  for (const auto& team : teams)
    menHardcore |= team->IsMaleFlavor() && team->IsWrestlersFitFilter(CardFilter::WRESTLERS_HARDCORE);
  EXPECT_TRUE(menHardcore);
}

TEST_F(FlavourCatalogue, MerchCardsTieToSellableWrestlersWithFiveRisingSteps) {
  ASSERT_TRUE(loaded);
  const auto merch = OfKind(CardType::MERCH);
  ASSERT_FALSE(merch.empty());
  bool single = false, four = false;
  for (const auto& card : merch) {
    // MaxOut holds the id of the wrestler whose progress sets the income; the checks below require
    // a first version who is neither a jobber nor a local.
    const auto* wrestler = DataLoader::Instance().FindWrestler(card->unlockRequirements.MaxOut);
    ASSERT_NE(wrestler, nullptr) << card->id;
    EXPECT_TRUE(wrestler->IsA()) << card->id;
    EXPECT_FALSE(wrestler->IsJobber() || wrestler->IsLocal()) << card->id;
    EXPECT_NE(wrestler->characterStatus, WrestlerBaseCard::Status::Jobber) << card->id;
    ASSERT_EQ(card->merchCash.size(), 5u) << card->id;
    EXPECT_TRUE(std::is_sorted(card->merchCash.begin(), card->merchCash.end())) << card->id;
    const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler->characterNumber);
    ASSERT_NE(versions, nullptr);
    (versions->size() == 1 ? single : four) = true;
    // Owned at printed values: a four-version wrestler has nothing maxed yet, a single-version
    // one sells by its printed status.
    const int32_t step = versions->size() == 1 ? static_cast<int32_t>(wrestler->characterStatus) - 1 : 0;
    // The step is an index into the five amounts. For a single-version wrestler it is the status
    // number less one, so an opener takes the first amount and a midcarder the second; with four
    // versions and none maxed it is 0.
    EXPECT_EQ(card->MerchCash(), card->merchCash[static_cast<size_t>(step)]) << card->id;
  }
  EXPECT_TRUE(single);
  EXPECT_TRUE(four);
}

TEST_F(FlavourCatalogue, StipulationsAndEventsWithRequirements) {
  ASSERT_TRUE(loaded);
  for (int32_t id = 618; id <= 623; ++id) {
    const auto* card = DataLoader::Instance().flavors.Find(id);
    ASSERT_NE(card, nullptr) << id;
    EXPECT_EQ((*card)->cardType, CardType::SPONSOR);
  }
  // The name of card 620 depends on the player's chosen title, so the choice has to be made before
  // the name is read.
  player.champOne = TitleType::TAGTRIOS;
  EXPECT_EQ((*DataLoader::Instance().flavors.Find(620))->Name(), "#1 Contender Stipulation - Trios Title");
  // The three flags need not come from one card. They show that the catalogue has events asking
  // for an alignment, a status and a style, where All means no demand.
  bool alignment = false, status = false, style = false;
  for (const auto& card : OfKind(CardType::EVENT)) {
    alignment |= card->characterAlignment != WrestlerBaseCard::Align::All;
    status |= card->characterStatus != WrestlerBaseCard::Status::All;
    style |= card->characterType != "All";
  }
  EXPECT_TRUE(alignment && status && style);
}

TEST_F(FlavourCatalogue, VenuesGrowToTheirMaxSeats) {
  ASSERT_TRUE(loaded);
  std::set<VenueBaseCard::Region> regions;
  std::set<VenueBaseCard::VenueSize> sizes;
  bool neverGrows = false;
  for (const auto& [id, card] : DataLoader::Instance().venues) {
    regions.insert(card->region);
    sizes.insert(card->size);
    neverGrows |= card->cashMultiplier == 0;
    EXPECT_EQ(card->currentCapacity, card->CapacityOf(card->size)) << id;
    // The cost is a twentieth of the seats in whole numbers, and it has to follow the capacity
    // again after the upgrades below.
    EXPECT_EQ(card->costToPlay, card->currentCapacity / 20) << id;
    EXPECT_LT(card->capacity.Small, card->capacity.Medium) << id;
    EXPECT_LT(card->capacity.Medium, card->capacity.Large) << id;
    EXPECT_LT(card->capacity.Large, card->capacity.Max) << id;
    EXPECT_NE(card->RegionString(), "") << id;

    // Upgrades are made on a copy, since changing the shared catalogue card would spoil the
    // printed values.
    VenueBaseCard venue = *card;
    venue.currentSize = venue.size;
    // Going from the smallest size to the largest takes three steps, so four calls always include
    // at least one on a venue already at Max, which must then leave size, seats and cost as they
    // are.
    for (int i = 0; i < 4; ++i) venue.Upgrade();
    EXPECT_EQ(venue.currentSize, VenueBaseCard::VenueSize::Max) << id;
    EXPECT_EQ(venue.currentCapacity, card->capacity.Max) << id;
    EXPECT_EQ(venue.costToPlay, card->capacity.Max / 20) << id;
  }
  // All seven regions and four sizes have to occur among the shipped venues, and at least one
  // venue must have a cash multiplier of 0.
  EXPECT_EQ(regions.size(), 7u);
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_TRUE(neverGrows);
}

}  // namespace
