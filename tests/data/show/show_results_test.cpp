// A whole show simulated: the rating scales, the crowd, the income and costs, the earnings, the
// boosts of weak segments, the winners carried forward, and shows that are badly formed.
#include <limits>

#include "data/cards/XFactorBaseCard.h"
#include "data/rules/RatingBands.h"
#include "data/show/Attendance.h"
#include "data/show/results_support.h"

namespace {

using namespace tuvex;
using test::ResultsTest;
using SegmentType = Segment::SegmentType;
using Region = VenueBaseCard::Region;
using Heat = VenueBaseCard::Heat;
using VenueSize = VenueBaseCard::VenueSize;

struct BandCase {
  float rating;
  float stars;
  float multiplier;
  int32_t free;  // over five segments
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTest, RatingFallsInItsBand) {
  const BandCase& c = GetParam();
  Show show;
  show.segments.resize(5);
  show.showRating = c.rating;
  EXPECT_FLOAT_EQ(show.GetStarRating(), c.stars);
  EXPECT_FLOAT_EQ(show.GetMultRating(), c.multiplier);
  EXPECT_EQ(show.GetFreeRating(), c.free);
  Segment seg;
  seg.segmentRating = c.rating;
  EXPECT_FLOAT_EQ(seg.GetStarRating(), c.stars);
}

constexpr int32_t NO_NEXT_BAND = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Bands, BandTest,
                         ::testing::Values(BandCase{0, 0, 0, 0}, BandCase{1.99f, 0, 0, 0}, BandCase{2, 0.1f, 0.25f, 10},
                                           BandCase{5, 0.2f, 0.5f, 5}, BandCase{6, 0.3f, 0.66f, 30},
                                           BandCase{12, 0.4f, 0.75f, 20}, BandCase{16, 0.5f, 0.87f, 20},
                                           BandCase{20, 0.6f, 1.0f, 20}, BandCase{24, 0.7f, 1.25f, 20},
                                           BandCase{27.9f, 0.7f, 1.25f, 0}, BandCase{28, 0.8f, 1.5f, 20},
                                           BandCase{30, 0.8f, 1.5f, 10}, BandCase{32, 0.9f, 1.5f, 20},
                                           BandCase{35.5f, 0.9f, 1.5f, 2}, BandCase{36, 1.0f, 2.0f, NO_NEXT_BAND},
                                           BandCase{90, 1.0f, 2.0f, NO_NEXT_BAND}));

TEST(RatingBandsTest, FreeRatingOfAShowWithoutSegmentsIsZero) { EXPECT_EQ(RatingBands::FreeRating(30, 0), 0); }

class ShowResultsTest : public ResultsTest {
 protected:
  std::shared_ptr<VenueBaseCard> Venue(int32_t id, int32_t capacity, int32_t rent, VenueSize size,
                                       Region region = Region::NAE) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = id;
    venue->currentCapacity = capacity;
    venue->costToPlay = rent;
    venue->currentSize = size;
    venue->region = region;
    player.Own(venue);
    return venue;
  }

  // A segment that is already played at the rating, with these cards on it.
  static Segment Played(float rating, std::vector<std::pair<std::size_t, std::shared_ptr<BaseCard>>> seats,
                        int32_t id = 0) {
    Segment seg = Booked(SegmentType::MATCH, std::move(seats), id);
    seg.segmentRating = rating;
    seg.segmentFinished = true;
    return seg;
  }
};

TEST_F(ShowResultsTest, EarningsOfAPayPerView) {
  // Draw above 160 at a large hall: the top crowd whatever the neutral heat adds, 1,000 gross.
  Venue(500, 10000, 400, VenueSize::Large);
  player.heat[Region::NAE] = Heat::Neutral;
  FedComItem commissioner;
  commissioner.bonuses = {{BonusType::MIC, 2}, {BonusType::CASH, 50}};
  DataLoader::Instance().commisioners = {FedComItem{}, commissioner};
  player.commissioner = 1;
  auto sponsor = std::make_shared<FlavorBaseCard>();
  sponsor->id = 600;
  sponsor->cardType = CardType::SPONSOR;
  sponsor->bonuses.Cash = 200;

  Show show;
  show.isP4V = true;
  show.venueCard = 500;
  show.merchEarnings = 150;
  show.segments.push_back(
      Played(20, {{0, Match(226, 0, 300)}, {1, sponsor}, {2, Wrestler(1, 50, 20)}, {4, Wrestler(2, 50, 20)}}));
  show.GenerateShowResults();

  EXPECT_TRUE(show.showFinished);
  EXPECT_FLOAT_EQ(show.showRating, 20);
  EXPECT_EQ(show.totalDraw, 170);
  EXPECT_EQ(show.showAttendance.aString, "Sold Out!");
  EXPECT_EQ(show.ticketCost, 1000);
  EXPECT_EQ(show.sponsorCost, 200);
  EXPECT_EQ(show.matchesCost, 300);
  EXPECT_EQ(show.venueCost, 400);
  EXPECT_EQ(show.merchEarnings, 150);
  EXPECT_EQ(show.showEarnings, 2200);

  // Simulating again changes nothing.
  show.GenerateShowResults();
  EXPECT_EQ(show.showEarnings, 2200);
  EXPECT_EQ(show.matchesCost, 300);
}

TEST_F(ShowResultsTest, CommissionerCashIsLeftOutInTheTutorial) {
  Venue(500, 10000, 400, VenueSize::Large);
  FedComItem commissioner;
  commissioner.bonuses = {{BonusType::CASH, 50}};
  DataLoader::Instance().commisioners = {commissioner};
  player.commissioner = 0;
  player.heat[Region::NAE] = Heat::Neutral;
  screens.tutorial = true;
  Show show;
  show.venueCard = 500;
  show.segments.push_back(Played(20, {{0, Match(226)}, {2, Wrestler(1, 50, 20)}, {4, Wrestler(2, 50, 20)}}));
  show.GenerateShowResults();
  // gross = ceil(1.1 x 1,000) less the rent.
  EXPECT_EQ(show.showEarnings, 1100 - 400);
}

struct CrowdCase {
  const char* name;
  int32_t draw;
  VenueSize size;
  Heat heat;
  bool duplicate;
  float heatFraction;  // unused by whole-number draws; the constant source answers their lowest value
  float modifier;
  const char* label;
  int32_t gross;  // at 5,000 seats
};

class CrowdTest : public ShowResultsTest, public ::testing::WithParamInterface<CrowdCase> {};

// Whole-number draws answer their lowest value, so each case is one exact level.
TEST_P(CrowdTest, DrawSizeAndHeatGiveTheCrowd) {
  const CrowdCase& c = GetParam();
  player.heat[Region::Europe] = c.heat;
  Constant(c.heatFraction);
  Attendance crowd;
  crowd.GetAttendance(static_cast<int32_t>(Region::Europe), 250, 5000, static_cast<int32_t>(c.size), c.draw,
                      c.duplicate);
  EXPECT_FLOAT_EQ(crowd.aModifier, c.modifier);
  EXPECT_EQ(crowd.aString, c.label);
  EXPECT_EQ(crowd.cashGross, c.gross);
  EXPECT_EQ(crowd.venueCost, 250);
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdTest,
    ::testing::Values(
        // 150 at the biggest hall: level 8 less 1, neutral heat adds 0 here: a great crowd.
        CrowdCase{"MaxNeutral", 150, VenueSize::Max, Heat::Neutral, false, 0, 0.75f, "Great Crowd", 375},
        // 130 at a large hall is level 6 before heat.
        CrowdCase{"LargeLevel7", 130, VenueSize::Large, Heat::Neutral, false, 0, 0.75f, "Great Crowd", 375},
        CrowdCase{"MediumLevel6", 115, VenueSize::Medium, Heat::Neutral, false, 0, 0.75f, "Great Crowd", 375},
        // A small hall adds at least 1: 55 is level 0, then 1: still poor.
        CrowdCase{"SmallPoor", 55, VenueSize::Small, Heat::Neutral, false, 0, 0.25f, "Poor", 125},
        CrowdCase{"SmallDecent", 65, VenueSize::Small, Heat::Neutral, false, 0, 0.5f, "Decent Crowd", 250},
        // The coldest region takes 5 at its lowest draw.
        CrowdCase{"ColdestEmpties", 165, VenueSize::Large, Heat::Coldest, false, 0, 0.75f, "Great Crowd", 375},
        CrowdCase{"HottestFills", 95, VenueSize::Large, Heat::Hottest, false, 0, 0.75f, "Great Crowd", 375},
        CrowdCase{"HotSellsOut", 150, VenueSize::Large, Heat::Hot, false, 0, 1.0f, "Sold Out!", 500},
        // A repeat venue: half the income, the label one band lower.
        CrowdCase{"RepeatGreat", 150, VenueSize::Large, Heat::Hot, true, 0, 1.0f, "Great Crowd", 250},
        CrowdCase{"RepeatDecent", 100, VenueSize::Large, Heat::Neutral, true, 0, 0.75f, "Decent Crowd", 187},
        CrowdCase{"RepeatPoor", 75, VenueSize::Large, Heat::Neutral, true, 0, 0.5f, "Poor", 125}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowResultsTest, RivalShowsDrawTheHeatButIgnoreIt) {
  player.heat[Region::Asia] = Heat::Hottest;
  screens.otherFed = true;
  Attendance crowd;
  crowd.GetAttendance(static_cast<int32_t>(Region::Asia), 0, 1000, static_cast<int32_t>(VenueSize::Large), 65, false);
  EXPECT_EQ(crowd.aString, "Poor");
}

TEST_F(ShowResultsTest, AnEmptyHallSellsNothingAndDividesByNothing) {
  Attendance crowd;
  crowd.GetAttendance(0, 0, 0, static_cast<int32_t>(VenueSize::Max), 200, false);
  EXPECT_EQ(crowd.cashGross, 0);
  Attendance broken;
  broken.GetAttendance(0, -5, -300, static_cast<int32_t>(VenueSize::Large), 200, true);
  EXPECT_EQ(broken.cashGross, 0);
  EXPECT_EQ(broken.venueCost, 0);
}

TEST_F(ShowResultsTest, VenueCardFillsTheCrowdFromItsOwnSeats) {
  auto venue = Venue(501, 3000, 150, VenueSize::Medium, Region::NAW);
  player.heat[Region::NAW] = Heat::Neutral;
  Constant(0);
  const Attendance crowd = venue->GetAttendanceResults(170, false);
  EXPECT_EQ(crowd.cashGross, 300);
  EXPECT_EQ(crowd.venueCost, 150);
}

TEST_F(ShowResultsTest, CardsOnTheShowAddUp) {
  Venue(500, 1000, 10, VenueSize::Large);
  auto xPass = std::make_shared<XFactorBaseCard>();
  xPass->id = 810;
  xPass->isPass = true;
  xPass->pass.Cash = 70;
  xPass->fail.Cash = -1000;
  auto xFail = std::make_shared<XFactorBaseCard>();
  xFail->id = 811;
  xFail->fail.Cash = 30;
  auto event = std::make_shared<FlavorBaseCard>();
  event->id = 700;
  event->cardType = CardType::EVENT;
  event->bonuses.Cash = 40;
  auto merchSkit = std::make_shared<SkitBaseCard>();
  merchSkit->id = 1208;
  merchSkit->costToPlay = 5;

  Show show;
  show.venueCard = 500;
  show.merchEarnings = 20;
  show.segments.push_back(Played(10, {{0, Match(226, 0, 50)},
                                      {1, event},
                                      {2, Wrestler(1, 10, 0)},
                                      {4, Wrestler(2, 20, 0)},
                                      {10, xPass},
                                      {11, xFail}}));
  Segment skit = Booked(SegmentType::SKIT, {{0, merchSkit}, {1, Wrestler(3, 30, 0)}}, 1);
  skit.segmentRating = 10;
  skit.segmentFinished = true;
  show.segments.push_back(skit);
  show.GenerateShowResults();

  EXPECT_EQ(show.matchesCost, 55);
  EXPECT_EQ(show.sponsorCost, 40);
  EXPECT_EQ(show.xfactorEarnings, 100);
  EXPECT_EQ(show.merchEarnings, 120);
  // Mean draw (30 + 60 + 90) / 3.
  EXPECT_EQ(show.totalDraw, 60);
}

TEST_F(ShowResultsTest, WeakSegmentsAreBoostedWithinTheFreeRating) {
  Venue(500, 1000, 0, VenueSize::Large);
  // Ratings 10, 10, 10, 26 and 27: mean 16.6; three below it give one boost of 4 when the free
  // rating (floor((20 - 16.6) x 5) = 17) allows.
  Show show;
  show.venueCard = 500;
  for (float r : {10.0f, 10.0f, 10.0f, 26.0f, 27.0f})
    show.segments.push_back(Played(r, {}, static_cast<int32_t>(show.segments.size())));
  show.GenerateShowResults();
  EXPECT_FLOAT_EQ(show.showRating, 16.6f);
  float total = 0;
  int32_t boosted = 0;
  for (const Segment& seg : show.segments) {
    total += seg.segmentRating;
    boosted += seg.segmentRating == 14.0f ? 1 : 0;
  }
  EXPECT_EQ(boosted, 1);
  EXPECT_FLOAT_EQ(total, 87.0f);
}

TEST_F(ShowResultsTest, BoostNeedsMoreThanFourPointsToSpare) {
  Venue(500, 1000, 0, VenueSize::Large);
  // Both shows have mean 23 and three segments below it (one boost); the free rating to 24 is
  // (24 - 23) x 6 = 6 in the first, (24 - 23) x 4 = 4 in the second.
  struct Case {
    std::vector<float> ratings;
    int32_t free;
    int32_t boosted;
  };
  for (const Case& c : {Case{{20, 20, 20, 26, 26, 26}, 6, 1}, Case{{20, 20, 20, 32}, 4, 0}}) {
    Show show;
    show.venueCard = 500;
    for (float r : c.ratings) show.segments.push_back(Played(r, {}, static_cast<int32_t>(show.segments.size())));
    show.GenerateShowResults();
    EXPECT_FLOAT_EQ(show.showRating, 23.0f);
    EXPECT_EQ(show.GetFreeRating(), c.free);
    int32_t boosted = 0;
    for (const Segment& seg : show.segments) boosted += seg.segmentRating == 24.0f ? 1 : 0;
    EXPECT_EQ(boosted, c.boosted) << c.ratings.size() << " segments";
  }
}

TEST_F(ShowResultsTest, FloorLiftsWeakSegmentsButNotRepeats) {
  Venue(500, 1000, 0, VenueSize::Large);
  Show show;
  show.venueCard = 500;
  show.segments.push_back(Played(0, {}, 0));
  show.segments.push_back(Played(0, {}, 1));
  show.segments[1].Duplicate = true;
  show.GenerateShowResults();
  EXPECT_FLOAT_EQ(show.segments[0].segmentRating, 2.0f);
  EXPECT_FLOAT_EQ(show.segments[1].segmentRating, 0.0f);
  EXPECT_FLOAT_EQ(show.showRating, 2.0f);
}

TEST_F(ShowResultsTest, ShowWithoutSegmentsOrVenueHasADefinedResult) {
  Show show;
  show.venueCard = 9999;
  show.GenerateShowResults();
  EXPECT_TRUE(show.showFinished);
  EXPECT_FLOAT_EQ(show.showRating, 2.0f);
  EXPECT_EQ(show.totalDraw, 0);
  EXPECT_EQ(show.ticketCost, 0);
  EXPECT_EQ(show.GetFreeRating(), 0);
  EXPECT_EQ(show.showEarnings, 0);
}

TEST_F(ShowResultsTest, TournamentWinnersMeetInTheFinalWithTheirFlavours) {
  Venue(500, 1000, 0, VenueSize::Large);
  auto flavorA = std::make_shared<FlavorBaseCard>();
  flavorA->id = 701;
  auto flavorB = std::make_shared<FlavorBaseCard>();
  flavorB->id = 702;
  auto match = Match(226);
  auto w1 = Wrestler(1, 30);
  auto w2 = Wrestler(2, 30);
  auto w3 = Wrestler(3, 30);
  auto w4 = Wrestler(4, 30);
  Show show;
  show.venueCard = 500;
  Segment a = Booked(SegmentType::MATCH, {{0, match}, {2, w1}, {3, flavorA}, {4, w2}}, 0);
  a.isTournamentMatch = true;
  a.segmentTournament = Segment::Tournament::A;
  Segment b = Booked(SegmentType::MATCH, {{0, match}, {2, w3}, {4, w4}, {5, flavorB}}, 1);
  b.isTournamentMatch = true;
  b.segmentTournament = Segment::Tournament::B;
  Segment final = Booked(SegmentType::MATCH, {{0, match}}, 2);
  final.isTournamentMatch = true;
  final.segmentTournament = Segment::Tournament::ABFINAL;
  show.segments = {a, b, final};
  show.GenerateShowResults();

  const Segment& fa = show.segments[0];
  const Segment& fb = show.segments[1];
  const Segment& fin = show.segments[2];
  ASSERT_EQ(fa.winners.size(), 1u);
  ASSERT_EQ(fb.winners.size(), 1u);
  EXPECT_EQ(fin.cards[2], fa.winners[0]);
  EXPECT_EQ(fin.cards[4], fb.winners[0]);
  EXPECT_EQ(fin.cards[3], fa.winners[0] == w1 ? std::shared_ptr<BaseCard>(flavorA) : nullptr);
  EXPECT_EQ(fin.cards[5], fb.winners[0] == w3 ? nullptr : std::shared_ptr<BaseCard>(flavorB));
  ASSERT_EQ(fin.winners.size(), 1u);
  EXPECT_TRUE(fin.winners[0] == fa.winners[0] || fin.winners[0] == fb.winners[0]);
}

TEST_F(ShowResultsTest, FinalWithoutItsRoundsKeepsItsBooking) {
  Venue(500, 1000, 0, VenueSize::Large);
  auto w1 = Wrestler(1, 30);
  auto w2 = Wrestler(2, 30);
  Segment final = Booked(SegmentType::MATCH, {{0, Match(226)}, {2, w1}, {4, w2}}, 0);
  final.isTournamentMatch = true;
  final.segmentTournament = Segment::Tournament::FINAL;
  Show show;
  show.venueCard = 500;
  show.segments = {final};
  show.GenerateShowResults();
  EXPECT_EQ(show.segments[0].cards[2], w1);
  EXPECT_EQ(show.segments[0].cards[4], w2);
}

TEST_F(ShowResultsTest, TalkingSegmentSometimesLiftsOneTalker) {
  // A draw above 0.93 with nobody grown gives one talker a point; only the talking kinds.
  auto skit = std::make_shared<SkitBaseCard>();
  skit->id = 290;
  auto talker = Wrestler(1, 10);
  talker->stats.PopMax = 40;
  talker->currentStats.PopBase = 10;
  Segment seg = Booked(SegmentType::SKIT, {{0, skit}, {1, talker}});
  seg.team1 = {talker};
  seg.teamSkillChange = {0};
  seg.segmentRating = 10;
  seg.segmentFinished = true;
  Venue(500, 1000, 0, VenueSize::Large);
  Show show;
  show.venueCard = 500;
  show.segments = {seg};
  Constant(0.95f);
  show.GenerateShowResults();
  EXPECT_EQ(show.segments[0].teamSkillChange, (std::vector<int32_t>{1}));
  EXPECT_EQ(talker->CurrentPop(), 11);
}

}  // namespace
