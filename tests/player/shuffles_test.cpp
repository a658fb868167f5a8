// Venue heat from where the recent shows of both brands were held, and the sponsor cash deal.
#include <algorithm>
#include <map>

#include "data/cards/FlavorBaseCard.h"
#include "data/show/Show.h"
#include "platform/core/Random.h"
#include "player/ShowListText.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using Region = VenueBaseCard::Region;
using Heat = VenueBaseCard::Heat;

// Test venues: one per region, id 920000 + region.
int32_t VenueIn(Region region) { return 920000 + static_cast<int32_t>(region); }
constexpr int32_t UNKNOWN_VENUE = 929999;

std::shared_ptr<Show> HeldAt(int32_t venue, bool finished = true) {
  auto show = std::make_shared<Show>();
  show->venueCard = venue;
  show->showFinished = finished;
  return show;
}

ShowList HeldIn(std::initializer_list<std::pair<Region, int32_t>> runs) {
  ShowList out;
  for (const auto& [region, count] : runs)
    for (int32_t i = 0; i < count; ++i) out.push_back(HeldAt(VenueIn(region)));
  return out;
}

using HeatMap = std::map<Region, Heat>;

// Every region Neutral but the ones given.
HeatMap HeatWith(std::initializer_list<std::pair<Region, Heat>> changed, Heat unvisited = Heat::Neutral) {
  HeatMap out;
  for (int32_t r = 0; r < 7; ++r) out[static_cast<Region>(r)] = r == 0 ? Heat::Neutral : unvisited;
  for (const auto& [region, heat] : changed) out[region] = heat;
  return out;
}

class ShuffleTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    for (int32_t r = 0; r < 7; ++r) {
      auto venue = std::make_shared<VenueBaseCard>();
      venue->id = VenueIn(static_cast<Region>(r));
      venue->region = static_cast<Region>(r);
      DataLoader::Instance().venues.Add(venue->id, venue);
    }
    player = StartedPlayer();
  }

  HeatMap HeatAfter(ShowList shows) {
    player->MyShows() = std::move(shows);
    player->ShuffleVenues();
    return {player->VenueHeat().begin(), player->VenueHeat().end()};
  }

  std::unique_ptr<PlayerController> player;
};

TEST_F(ShuffleTest, WithoutAFinishedShowAtAVenueEveryRegionIsNeutral) {
  EXPECT_EQ(HeatAfter({}), HeatWith({}));
  EXPECT_EQ(HeatAfter({HeldAt(0), HeldAt(VenueIn(Region::Asia), false), nullptr, HeldAt(VenueIn(Region::ALL))}),
            HeatWith({}));
}

TEST_F(ShuffleTest, SampleCountsGiveTheirHeat) {
  struct Case {
    ShowList shows;
    HeatMap expected;
  };
  const std::vector<Case> cases{
      // M = 12, L = 6: the visited region is cold as can be, the others as hot.
      {HeldIn({{Region::Europe, 12}}), HeatWith({{Region::Europe, Heat::Coldest}}, Heat::Hottest)},
      // L = 2: 4 visits give Cold; 2 visits (c / L = 1) give Hot.
      {HeldIn({{Region::NAC, 4}, {Region::NAW, 2}}),
       HeatWith({{Region::NAC, Heat::Cold}, {Region::NAW, Heat::Hot}}, Heat::Hottest)},
      // L = 1.5: 3 visits stay Neutral, 1 visit gives Hot.
      {HeldIn({{Region::Asia, 3}, {Region::Special_Attraction, 1}}),
       HeatWith({{Region::Asia, Heat::Neutral}, {Region::Special_Attraction, Heat::Hot}}, Heat::Hottest)},
      // Every region once: c / L = 2 for all, 2 - floor(0.75 - 0.5) = 2.
      {HeldIn({{Region::Asia, 1},
               {Region::Europe, 1},
               {Region::NAC, 1},
               {Region::NAE, 1},
               {Region::NAW, 1},
               {Region::Special_Attraction, 1}}),
       HeatWith({})},
      // A single visit: the region stays Neutral, the rest ceil(0.5) + 2 = 3.
      {HeldIn({{Region::NAE, 1}}), HeatWith({{Region::NAE, Heat::Neutral}}, Heat::Hot)},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(HeatAfter(cases[i].shows), cases[i].expected) << "case " << i;
}

TEST_F(ShuffleTest, OnlyTheLastTwelveShowsCount) {
  ShowList shows = HeldIn({{Region::Asia, 5}, {Region::Europe, 12}});
  EXPECT_EQ(HeatAfter(shows), HeatWith({{Region::Europe, Heat::Coldest}}, Heat::Hottest));
  // An unfinished last show still takes its place among the twelve.
  shows.push_back(HeldAt(VenueIn(Region::NAC), false));
  EXPECT_EQ(HeatAfter(shows), HeatWith({{Region::Europe, Heat::Coldest}}, Heat::Hottest));
  shows.pop_back();
  shows.push_back(HeldAt(VenueIn(Region::NAC)));
  // Europe 11, NAC 1: L = 5.5; NAC gets ceil(5.5 - 0.75) + 2 = 7, lowered to Hottest.
  EXPECT_EQ(HeatAfter(shows), HeatWith({{Region::Europe, Heat::Coldest}}, Heat::Hottest));
}

TEST_F(ShuffleTest, TheOtherBrandsLastSixShowsTakeTheirShare) {
  player->SetIsSecondActive(true);
  // The current brand: six shows in NAC, then six in NAW.
  const ShowList current = HeldIn({{Region::NAC, 6}, {Region::NAW, 6}});

  // The other brand's last six at venues: only the current brand's last six count beside them.
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(HeldIn({{Region::Asia, 3}, {Region::Europe, 6}})));
  // Europe 6, NAW 6: L = 3, each 2 - floor(4.5 - 3) = 1; NAC is not counted.
  EXPECT_EQ(HeatAfter(current), HeatWith({{Region::Europe, Heat::Cold}, {Region::NAW, Heat::Cold}}, Heat::Hottest));

  // None of them counted (no venue, unfinished): the current brand's last twelve.
  ShowList uncounted{HeldAt(0), HeldAt(0), HeldAt(VenueIn(Region::Asia), false)};
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(uncounted));
  EXPECT_EQ(HeatAfter(current), HeatWith({{Region::NAC, Heat::Cold}, {Region::NAW, Heat::Cold}}, Heat::Hottest));

  // Unreadable counts as empty.
  Store().SetString("SECONDMyVantorShows", "garbage");
  EXPECT_EQ(HeatAfter(current), HeatWith({{Region::NAC, Heat::Cold}, {Region::NAW, Heat::Cold}}, Heat::Hottest));

  // Without a second brand the stored list is not read.
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(HeldIn({{Region::Europe, 6}})));
  player->SetIsSecondActive(false);
  EXPECT_EQ(HeatAfter(current), HeatWith({{Region::NAC, Heat::Cold}, {Region::NAW, Heat::Cold}}, Heat::Hottest));
}

TEST_F(ShuffleTest, WhilePlayingTheSecondBrandTheMainBrandsShowsAreTheOthers) {
  player->SetIsSecondActive(true);
  player->SetIsSecondFed(true);
  Store().SetString("MyVantorShows", ShowListText::Encode(HeldIn({{Region::Europe, 6}})));
  // The second brand's own stored list is the one in play, not the other brand's.
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(HeldIn({{Region::Asia, 6}})));
  // Europe 6 from the main brand beside the current brand's last six, all in Asia: L = 3, both
  // Cold; NAE, before the last six, is not counted.
  EXPECT_EQ(HeatAfter(HeldIn({{Region::NAE, 6}, {Region::Asia, 6}})),
            HeatWith({{Region::Europe, Heat::Cold}, {Region::Asia, Heat::Cold}}, Heat::Hottest));
}

TEST_F(ShuffleTest, AVenueInRegionAllCountsTowardTheOtherBrandsShareOnly) {
  player->SetIsSecondActive(true);
  ShowList other{HeldAt(VenueIn(Region::ALL)), HeldAt(VenueIn(Region::ALL)), HeldAt(VenueIn(Region::ALL)),
                 HeldAt(UNKNOWN_VENUE),        HeldAt(VenueIn(Region::ALL)), HeldAt(VenueIn(Region::ALL))};
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(other));
  // k = 6: of NAC 6 then NAW 6 only NAW counts: M = 6, L = 3, 2 - floor(4.5 - 3) = 1.
  EXPECT_EQ(HeatAfter(HeldIn({{Region::NAC, 6}, {Region::NAW, 6}})),
            HeatWith({{Region::NAW, Heat::Cold}}, Heat::Hottest));
}

// ---- sponsors ----

class SponsorShuffleTest : public ShuffleTest {
 protected:
  std::shared_ptr<FlavorBaseCard> OwnSponsor(int32_t id, int32_t cash = -1, int32_t icon = 0) {
    auto card = std::make_shared<FlavorBaseCard>();
    card->id = id;
    card->icon = icon;
    card->cardType = CardType::SPONSOR;
    card->bonuses.Cash = cash;
    player->AddCard(card, true);
    return card;
  }
};

TEST_F(SponsorShuffleTest, OrdinarySponsorsGetDifferentValuesAndTheOthersKeepTheirOwn) {
  std::vector<std::shared_ptr<FlavorBaseCard>> ordinary;
  std::vector<std::shared_ptr<FlavorBaseCard>> kept;
  kept.push_back(OwnSponsor(589, 7));
  ordinary.push_back(OwnSponsor(5001));
  kept.push_back(OwnSponsor(620, 8));
  ordinary.push_back(OwnSponsor(5002));
  kept.push_back(OwnSponsor(731, 9));
  kept.push_back(OwnSponsor(1393, 11));
  kept.push_back(OwnSponsor(5100, 12, 3));  // an icon sponsor
  ordinary.push_back(OwnSponsor(5003));
  player->ShuffleSponsors();

  std::set<int32_t> values;
  for (const auto& card : ordinary) {
    const int32_t v = card->bonuses.Cash;
    EXPECT_TRUE(v >= 10 && v <= 100 && v % 10 == 0) << v;
    values.insert(v);
  }
  EXPECT_EQ(values.size(), 3u);
  const std::vector<int32_t> keptCash{7, 8, 9, 11, 12};
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->bonuses.Cash, keptCash[i]) << kept[i]->id;
}

TEST_F(SponsorShuffleTest, TenValuesGoToTheFirstTenAndTheEleventhKeepsItsBonus) {
  std::vector<std::shared_ptr<FlavorBaseCard>> cards;
  for (int32_t i = 0; i < 11; ++i) cards.push_back(OwnSponsor(5001 + i, -1));
  player->ShuffleSponsors();
  std::set<int32_t> values;
  for (int32_t i = 0; i < 10; ++i) values.insert(cards[static_cast<std::size_t>(i)]->bonuses.Cash);
  EXPECT_EQ(values, (std::set<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(cards[10]->bonuses.Cash, -1);
}

TEST_F(SponsorShuffleTest, EveryValueIsEquallyLikelyForOneSponsor) {
  auto card = OwnSponsor(5001);
  std::map<int32_t, int32_t> seen;
  constexpr int32_t RUNS = 4000;
  for (int32_t i = 0; i < RUNS; ++i) {
    player->ShuffleSponsors();
    ++seen[card->bonuses.Cash];
  }
  ASSERT_EQ(seen.size(), 10u);
  for (const auto& [value, count] : seen) {
    EXPECT_GT(count, RUNS / 10 - 100) << value;
    EXPECT_LT(count, RUNS / 10 + 100) << value;
  }
}

}  // namespace
