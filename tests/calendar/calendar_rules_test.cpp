// The calendar's rules that stand on their own: paging, the TV-rating bands and bonus, the week
// cell's earnings text, main-event winners and logo tints, and the pay-per-view requirements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/UICalendar.h"
#include "calendar/UIP4VOptions.h"
#include "calendar/UIWeek.h"
#include "data/show/Show.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
using Band = std::pair<float, float>;
// The lower and upper ends that a rating is drawn between. The bands leave gaps of 0.1, so 10
// still belongs to LOW and HIGH begins at 10.1; a drawn rating therefore falls in one band at
// most.
constexpr Band TOP{15.1f, 20};
constexpr Band HIGH{10.1f, 15};
constexpr Band LOW{5.1f, 10};

// A show whose star rating comes out at `stars` (the show rating that gives it).
Show Rated(int32_t venueCost, int32_t matchesCost, float stars, int32_t venue = 300) {
  Show show;
  show.venueCost = venueCost;
  show.matchesCost = matchesCost;
  show.venueCard = venue;
  // The lowest show rating of each star band, from 0 to 1 star.
  static constexpr float AT_LEAST[] = {0, 2, 4, 6, 12, 16, 20, 24, 28, 32, 36};
  // The index is the star rating in tenths, rounded so that float error cannot shift it: 0.6 gives
  // index 6 and a show rating of 20. stars must lie between 0 and 1, as the table has only these
  // eleven steps.
  show.showRating = AT_LEAST[std::lround(stars * 10)];
  return show;
}

// Years and months are indices from 0, so a start year of 1980 gives the years 0 to 19. The count
// is asserted first because the rows that wrap are written for exactly 20 years.
TEST(CalendarPaging, WrapsAtTheYearAndAtTheCalendarsEnds) {
  const int32_t years = UICalendar::YearsFrom(1980);
  ASSERT_EQ(years, 20);
  const struct {
    int32_t year, month;
    bool forward;
    int32_t wantYear, wantMonth;
  } cases[] = {
      {19, 11, true, 0, 0},   // December of the last year: January of the first
      {0, 0, false, 19, 11},  // January of the first year: December of the last
      {3, 11, true, 4, 0},   {3, 0, false, 2, 11}, {5, 6, true, 5, 7}, {5, 6, false, 5, 5},
  };
  for (const auto& c : cases) {
    const auto [y, m] = UICalendar::Paged(c.year, c.month, years, c.forward);
    EXPECT_EQ(y, c.wantYear) << c.year << "/" << c.month << (c.forward ? " forward" : " back");
    EXPECT_EQ(m, c.wantMonth) << c.year << "/" << c.month << (c.forward ? " forward" : " back");
  }
}

// With a single year, both ends wrap inside year 0: December forward gives January of the same
// year, and January back gives December.
TEST(CalendarPaging, AStartYearFrom2000OnPagesWithinOneYear) {
  EXPECT_EQ(UICalendar::YearsFrom(2000), 1);
  EXPECT_EQ(UICalendar::YearsFrom(2031), 1);
  EXPECT_EQ(UICalendar::Paged(0, 11, 1, true), std::make_pair(0, 0));
  EXPECT_EQ(UICalendar::Paged(0, 0, 1, false), std::make_pair(0, 11));
}

// r stands in for the random draw, which makes each row repeatable. A show's cost is venue plus
// matches. The rows sit on the edges of the rules: at 0.8 stars an r of 0.75 still gives TOP and
// 0.8 gives HIGH, so the comparison with 0.75 is strict.
TEST(TVRating, TheBandFollowsCostStarsAndVenue) {
  const Show at288 = Rated(100, 100, 0.6f, UICalendar::STARTING_VENUE);
  const struct {
    const char* what;
    Show show;
    float r;
    Band band;
  } cases[] = {
      {"3000 at 1.0", Rated(1500, 1500, 1.0f), 0.1f, TOP},
      {"3000 at 0.5, another venue", Rated(1500, 1500, 0.5f), 0.1f, HIGH},
      {"1500 at 0.9", Rated(1000, 500, 0.9f), 0.1f, LOW},
      {"3001 at 0", Rated(1501, 1500, 0.0f), 0.9f, TOP},
      {"1501 at 0.8 is not below 0.8", Rated(1501, 0, 0.8f), 0.1f, TOP},
      {"home venue below 0.8, r high", at288, 0.7f, LOW},
      {"home venue below 0.8, r low", at288, 0.6f, HIGH},
      {"0.8, r above 0.75", Rated(0, 0, 0.8f), 0.8f, HIGH},
      {"0.8, r at 0.75", Rated(0, 0, 0.8f), 0.75f, TOP},
      {"0.6, r above 0.66", Rated(0, 0, 0.6f), 0.7f, LOW},
      {"0.6, r low", Rated(0, 0, 0.6f), 0.5f, HIGH},
      {"0.4, r above 0.66", Rated(0, 0, 0.4f), 0.7f, HIGH},
      {"0.4, r low", Rated(0, 0, 0.4f), 0.5f, LOW},
      {"0.7", Rated(0, 0, 0.7f), 0.1f, LOW},
      {"0.3", Rated(0, 0, 0.3f), 0.1f, LOW},
  };
  for (const auto& c : cases) EXPECT_EQ(UICalendar::RatingBand(&c.show, c.r), c.band) << c.what;
  // Checks the helper itself: its table gives a show rating of 32 for 0.9, and Show must turn that
  // back into 0.9 stars, or the rows above would test other star ratings than they name.
  EXPECT_FLOAT_EQ(Rated(0, 0, 0.9f).GetStarRating(), 0.9f);
  EXPECT_EQ(UICalendar::RatingBand(nullptr, 0.1f), LOW) << "no show yet";
}

// Upper limits belong to the lower band: 15.0 pays 200 and 15.01 pays 300. When two is set, the
// higher of t and u picks the sum whichever side it is on, so 12 with 16 pays 500, just as 16 with
// 17 does.
TEST(TVRating, TheBonusPaysByRatingAndRival) {
  const struct {
    float t, u;
    bool two;
    int32_t cash;
  } cases[] = {
      {15.0f, 0, false, 200}, {15.01f, 0, false, 300}, {10.0f, 0, false, 100}, {10.5f, 0, false, 200},
      {16, 17, true, 500},    {17, 16, true, 500},     {12, 16, true, 500},    {12, 11, true, 300},
      {11, 12, true, 300},    {9, 8, true, 200},
  };
  for (const auto& c : cases) EXPECT_EQ(UICalendar::TVBonus(c.t, c.u, c.two), c.cash) << c.t << " " << c.u;
}

// The minus sign stands before the dollar sign and the amount is written without its own sign, so
// -250 reads "-$ 250". Zero counts as earned and stays green.
TEST(WeekCell, EarningsAreGreenFromZeroAndRedBelow) {
  EXPECT_EQ(UIWeek::EarningsText(-250), "EARNED: <color=#FF606C>-$ 250</color>");
  EXPECT_EQ(UIWeek::EarningsText(0), "EARNED: <color=#60FFA9>$ 0</color>");
  EXPECT_EQ(UIWeek::EarningsText(12345), "EARNED: <color=#60FFA9>$ 12345</color>");
}

// Searching from the end, the mic spot and the skit are passed over as no matches, and the match
// won by 4 is passed over for its DisQualify of 1. That leaves the tag match, whose two winners
// are both returned.
TEST(WeekCell, TheMainEventIsTheLastMatchNotDisqualified) {
  Show show;
  const auto add = [&show](SegmentType type, std::vector<int32_t> winners, int32_t dq = 0) {
    Segment s;
    s.segmentType = type;
    s.winnerIDs = std::move(winners);
    s.DisQualify = dq;
    show.segments.push_back(s);
  };
  add(SegmentType::MATCH, {1});
  add(SegmentType::TAG_MATCH, {2, 3});
  add(SegmentType::MATCH, {4}, 1);
  add(SegmentType::SKIT, {5});
  add(SegmentType::MIC_SPOT, {6});
  EXPECT_EQ(UIWeek::MainEventWinners(show), (std::vector<int32_t>{2, 3}));
  show.segments[2].DisQualify = 2;  // a finish that does not disqualify
  EXPECT_EQ(UIWeek::MainEventWinners(show), (std::vector<int32_t>{4}));
  // A show without any match has no main event, and the answer is an empty list.
  Show talk;
  talk.segments.resize(1);
  talk.segments[0].segmentType = SegmentType::SKIT;
  EXPECT_TRUE(UIWeek::MainEventWinners(talk).empty());
}

// Title numbers outside the known ones, here 14 and -1, count 0 holders instead of failing. An
// unknown federation likewise gets -1 for all three tints.
TEST(WeekCell, HolderCountsAndLogoTints) {
  const std::vector<std::pair<int32_t, int>> holders{{1, 1},  {2, 1},  {0, 2},  {9, 2},
                                                     {12, 3}, {13, 3}, {14, 0}, {-1, 0}};
  for (const auto& [title, count] : holders) EXPECT_EQ(UIWeek::HolderCount(title), count) << title;
  EXPECT_EQ(UIWeek::LogoTints(0, 0), (std::array<int, 3>{0, 1, -1}));
  EXPECT_EQ(UIWeek::LogoTints(1, 1), (std::array<int, 3>{2, 0, 1}));
  EXPECT_EQ(UIWeek::LogoTints(2, 2), (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(UIWeek::LogoTints(3, 0), (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(UIWeek::LogoTints(3, 1), (std::array<int, 3>{2, 0, -1}));
  EXPECT_EQ(UIWeek::LogoTints(4, 0), (std::array<int, 3>{-1, -1, -1})) << "a federation outside the table";
}

TEST(PayPerView, RequirementsAndPartners) {
  EXPECT_EQ(UIP4VOptions::RequirementOf(12).minimum, 30);
  EXPECT_EQ(UIP4VOptions::RequirementOf(12).label, "/30 Men Wrestlers Required");
  EXPECT_EQ(UIP4VOptions::RequirementOf(18).label, "/8 Cruiserweights Wrestlers Required");
  EXPECT_EQ(UIP4VOptions::RequirementOf(20).label, "/16 Non-Hardcore Wrestlers Required");
  // The types split in half: 0 to 11 ask for nothing, 12 to 23 each ask for a minimum above zero.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(UIP4VOptions::RequirementOf(i).minimum, 0) << i;
  for (int i = 12; i < 24; ++i) EXPECT_GT(UIP4VOptions::RequirementOf(i).minimum, 0) << i;
  // A variant lies 12 above its base, and Partner leads both ways: 3 gives 15 and 15 gives 3. The
  // distance alone makes no pair, since 12 has no partner and gives -1.
  const std::vector<std::pair<int, int>> pairs{{3, 15}, {7, 19}, {10, 22}};
  for (const auto& [base, variant] : pairs) {
    EXPECT_EQ(UIP4VOptions::Partner(base), variant);
    EXPECT_EQ(UIP4VOptions::Partner(variant), base);
  }
  EXPECT_EQ(UIP4VOptions::Partner(12), -1);
}

}  // namespace
}  // namespace tuvex::test
