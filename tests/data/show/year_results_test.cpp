// A whole year played: 48 shows of the stand-in catalogue booked from their templates and the
// month programmes, simulated one after another, with the invariants checked after every show.
#include <gtest/gtest.h>

#include <cmath>

#include "data/show/results_booking.h"
#include "platform/core/Random.h"

namespace {

using namespace tuvex;
using test::Booker;
using test::FakeScreens;
using test::YearPlayer;

class ResultsYearTest : public ::testing::Test {
 protected:
  YearPlayer player;
  FakeScreens screens;

  void SetUp() override {
    platform::KeyValueStore::Instance().DeleteAll();
    DataLoader::Instance() = DataLoader{};
    DataLoader::SetCatalogueSource(nullptr);
  }

  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }
};

bool Booked(const Segment& seg, const std::shared_ptr<WrestlerBaseCard>& w) {
  return w && std::any_of(seg.cards.begin(), seg.cards.end(), [&](const auto& card) { return card == w; });
}

void CheckSegment(const Show& show, const Segment& seg) {
  SCOPED_TRACE("segment " + std::to_string(seg.id) + " kind " + std::to_string(static_cast<int32_t>(seg.segmentType)));
  EXPECT_TRUE(seg.segmentFinished);
  EXPECT_TRUE(std::isfinite(seg.segmentRating));
  // Every segment is fully booked, so it is rated at least the floor; boosts add at most 4 each.
  EXPECT_GE(seg.segmentRating, seg.Duplicate ? 0.0f : 2.0f);
  EXPECT_LE(seg.segmentRating, 200.0f);
  const float stars = seg.GetStarRating();
  EXPECT_GE(stars, 0.0f);
  EXPECT_LE(stars, 1.0f);
  for (const auto& w : seg.winners) EXPECT_TRUE(Booked(seg, w)) << "winner not booked in the segment";
  if (Segment::IsMatchKind(seg.segmentType)) {
    EXPECT_FALSE(seg.winners.empty());
  } else {
    EXPECT_TRUE(seg.winners.empty());
  }
  (void)show;
}

TEST_F(ResultsYearTest, AYearOfShowsKeepsEveryInvariant) {
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  ASSERT_TRUE(DataLoader::Instance().LoadPrograms());
  ASSERT_TRUE(ShowTemplates::Instance().Load());
  player.OwnCatalogue();
  ASSERT_GE(player.roster.size(), 60u);
  FedComItem commissioner;
  commissioner.bonuses = {{BonusType::CASH, 300}};
  DataLoader::Instance().commisioners = {commissioner};
  platform::SeedRandom(48);

  Booker booker(player, screens);
  int64_t cash = 0;
  int32_t programmeSeats = 0;
  for (int32_t i = 0; i < 48; ++i) {
    SCOPED_TRACE("show " + std::to_string(i));
    auto booked = booker.Book(i);
    ASSERT_TRUE(booked.has_value());
    auto show = std::make_shared<Show>(std::move(*booked));
    ASSERT_FALSE(show->segments.empty());
    for (const Segment& seg : show->segments)
      programmeSeats += static_cast<int32_t>(std::count(seg.programCards.begin(), seg.programCards.end(), true));
    show->CleanChampions();
    show->GenerateShowResults();

    EXPECT_TRUE(show->showFinished);
    EXPECT_GE(show->showRating, 2.0f);
    EXPECT_LE(show->showRating, 200.0f);
    for (const Segment& seg : show->segments) CheckSegment(*show, seg);

    const auto venue = player.GetVenueCard(show->venueCard);
    ASSERT_NE(venue, nullptr);
    const auto& crowd = show->showAttendance;
    EXPECT_TRUE(crowd.aModifier == 0.25f || crowd.aModifier == 0.5f || crowd.aModifier == 0.75f ||
                crowd.aModifier == 1.0f)
        << crowd.aModifier;
    EXPECT_FALSE(crowd.aString.empty());
    EXPECT_GE(crowd.cashGross, 0);
    EXPECT_LE(crowd.cashGross, venue->currentCapacity / 10);
    EXPECT_GE(show->totalDraw, 0);
    EXPECT_LE(show->totalDraw, 300);
    for (int32_t part : {show->ticketCost, show->venueCost, show->matchesCost, show->sponsorCost, show->merchEarnings})
      EXPECT_GE(part, 0);

    // The results screen pays out and never lets the cash fall below 0.
    cash = std::max<int64_t>(0, cash + show->showEarnings + show->xfactorEarnings);
    EXPECT_GE(cash, 0);
    EXPECT_TRUE(player.CommitChampions());
    for (const auto& belt : player.champions)
      for (const auto& holder : belt.holders) {
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->cardType, CardType::WRESTLER);
      }
    booker.Commit(show);
  }
  EXPECT_EQ(player.myShows.size(), 48u);
  // The programmes put somebody into some later show in a year of them.
  EXPECT_GT(programmeSeats, 0);
  EXPECT_GT(cash, 0);
}

}  // namespace
