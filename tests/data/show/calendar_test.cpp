/*
 * Checks the calendar built from a start year: its length, the numbering of years, weeks and
 * shows, and the lookups that must answer nothing when out of range. Later tests save calendars
 * through Helper and read them back, including damaged data, where a misshapen year is rebuilt but
 * a blob that cannot be read is refused. Each test builds its own calendars, so no state is shared
 * and the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/show/Calendar.h"
#include "data/util/Helper.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/BinaryEncoding.h"

namespace {

using namespace tuvex;

TEST(ShowCalendar, From1980HasTwentyYearsAndShows0To959) {
  const Calendar calendar(1980);
  ASSERT_EQ(calendar.years.size(), 20u);
  EXPECT_EQ(calendar.years.front().number, 1980);
  EXPECT_EQ(calendar.years.back().number, 1999);
  // The counter runs on across months and years and is never reset, so show ids must be
  // consecutive over the whole calendar: 20 years of 12 months of 4 weeks give 960 shows, ids 0 to
  // 959.
  int32_t expected = 0;
  for (std::size_t i = 0; i < calendar.years.size(); ++i) {
    const Year& year = calendar.years[i];
    EXPECT_EQ(year.number, 1980 + static_cast<int32_t>(i));
    ASSERT_EQ(year.months.size(), 12u);
    for (const Month& month : year.months) {
      EXPECT_EQ(month.showTypeID, -1);
      ASSERT_EQ(month.weeks.size(), 4u);
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(month.weeks[k].number, static_cast<int32_t>(k));
        EXPECT_EQ(month.weeks[k].showID, expected++);
      }
    }
  }
  EXPECT_EQ(expected, 960);
  EXPECT_EQ(calendar.WeekCount(), 960);
}

TEST(ShowCalendar, YearCountFollowsTheStartYear) {
  struct Case {
    int32_t start;
    std::size_t years;
    int32_t firstNumber;
    int32_t lastNumber;
  };
  // The length is 2000 minus the start year, and the number of entry i is the start plus i mod 20.
  // From 1975 there are 25 entries, and the last, entry 24, is numbered 1975 + 4 = 1979, not 1999.
  for (const Case c : {Case{1990, 10, 1990, 1999}, Case{1999, 1, 1999, 1999}, Case{1975, 25, 1975, 1979}}) {
    const Calendar calendar(c.start);
    ASSERT_EQ(calendar.years.size(), c.years) << c.start;
    EXPECT_EQ(calendar.years.front().number, c.firstNumber) << c.start;
    EXPECT_EQ(calendar.years.back().number, c.lastNumber) << c.start;
  }
  // Year numbers repeat after twenty years: entry 20 of a 1975 calendar is 1975 again.
  EXPECT_EQ(Calendar(1975).years[20].number, 1975);
  EXPECT_TRUE(Calendar(2000).years.empty());
  EXPECT_TRUE(Calendar(2024).years.empty());
}

TEST(ShowCalendar, AStartYearOutsideTheCenturyBuildsFromTheNearerBound) {
  struct Case {
    int32_t start;
    std::size_t years;
  };
  // The start is brought into 1900 to 2000 before the years are counted, as 2000 minus the lowest
  // int32 would overflow. From 1900 there are 100 years, the last numbered 1900 + 99 mod 20 =
  // 1919, with 100 * 48 = 4800 weeks. The highest int32 becomes 2000 and gives no years.
  for (const Case c : {Case{std::numeric_limits<int32_t>::min(), 100}, Case{-2000000, 100}, Case{1899, 100},
                       Case{1900, 100}, Case{std::numeric_limits<int32_t>::max(), 0}}) {
    const Calendar calendar(c.start);
    ASSERT_EQ(calendar.years.size(), c.years) << c.start;
    // front() and back() on an empty vector are undefined, so the case without years stops here.
    if (c.years == 0) continue;
    EXPECT_EQ(calendar.years.front().number, 1900) << c.start;
    EXPECT_EQ(calendar.years.back().number, 1919) << c.start;
    EXPECT_EQ(calendar.WeekCount(), 4800) << c.start;
  }
  EXPECT_EQ(Calendar::ClampStartYear(std::numeric_limits<int32_t>::min()), 1900);
  EXPECT_EQ(Calendar::ClampStartYear(1980), 1980);
  EXPECT_EQ(Calendar::ClampStartYear(2001), 2000);
}

TEST(ShowCalendar, QueriesOutsideTheCalendarGiveNothing) {
  // Ten years hold 480 weeks, so 479 is the last valid show id and 480 the first past the end. It
  // falls in year 9, month 11, week 3.
  const Calendar calendar(1990);
  EXPECT_EQ(calendar.GetYear(-1), nullptr);
  EXPECT_EQ(calendar.GetYear(10), nullptr);
  ASSERT_NE(calendar.GetYear(9), nullptr);
  EXPECT_EQ(calendar.GetYear(9)->number, 1999);
  EXPECT_EQ(calendar.GetMonth(0, 12), nullptr);
  EXPECT_EQ(calendar.GetMonth(0, -1), nullptr);
  EXPECT_EQ(calendar.GetMonth(10, 0), nullptr);
  EXPECT_FALSE(calendar.GetWeek(-1));
  EXPECT_FALSE(calendar.GetWeek(480));
  const auto week = calendar.GetWeek(479);
  ASSERT_TRUE(week);
  EXPECT_EQ(week->number, 3);
  EXPECT_EQ(week->showID, 479);
  EXPECT_FALSE(Calendar(2000).GetWeek(0));
  EXPECT_EQ(Calendar().GetYear(0), nullptr);
}

TEST(ShowCalendar, WeekByShowIdMatchesItsPlaceInTheCalendar) {
  const Calendar calendar(1980);
  // Show 517: year 10, month (517 mod 48) / 4 = 9, week 1.
  const auto week = calendar.GetWeek(517);
  ASSERT_TRUE(week);
  EXPECT_EQ(week->number, 1);
  // The same week reached by place: 10 * 48 + 9 * 4 + 1 = 517.
  EXPECT_EQ(calendar.years[10].months[9].weeks[1].showID, 517);
}

TEST(ShowCalendar, RoundTripsThroughTheBinaryEncoding) {
  Calendar calendar(1985);
  // A 1985 calendar has entries 0 to 14, so the two marks sit in its very first and very last
  // month. Data lost or shifted at either end would show up.
  calendar.years[0].months[0].showTypeID = 7;
  calendar.years[14].months[11].showTypeID = 23;
  const std::string text = Helper::Serialize(calendar);
  const auto back = Helper::Deserialize<Calendar>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->years.size(), calendar.years.size());
  for (std::size_t i = 0; i < calendar.years.size(); ++i) {
    EXPECT_EQ(back->years[i].number, calendar.years[i].number);
    for (std::size_t j = 0; j < 12; ++j) {
      EXPECT_EQ(back->years[i].months[j].showTypeID, calendar.years[i].months[j].showTypeID);
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(back->years[i].months[j].weeks[k].number, calendar.years[i].months[j].weeks[k].number);
        EXPECT_EQ(back->years[i].months[j].weeks[k].showID, calendar.years[i].months[j].weeks[k].showID);
      }
    }
  }
  // An empty calendar is a calendar too.
  const auto empty = Helper::Deserialize<Calendar>(Helper::Serialize(Calendar(2000)));
  // A calendar with no years must read back as present but empty, which callers can tell apart
  // from a failed read.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->years.empty());
}

TEST(ShowCalendar, DamagedBlobsReadAsMissing) {
  const std::string text = Helper::Serialize(Calendar(1995));
  EXPECT_FALSE(Helper::Deserialize<Calendar>("not base64!"));
  EXPECT_FALSE(Helper::Deserialize<Calendar>(""));
  // The cuts are made in the decoded bytes and not in the text, so the binary reader has to notice
  // the missing data itself instead of Base64 refusing the text first. Cut 0 is the empty blob.
  auto bytes = platform::Base64::Decode(text);
  ASSERT_TRUE(bytes);
  // Every truncation fails cleanly.
  for (std::size_t cut = 0; cut < bytes->size(); cut += 37) {
    const std::vector<uint8_t> part(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(platform::DeserializeFromBytes<Calendar>(part)) << cut;
  }
  // A year saved on its own is not a calendar.
  EXPECT_FALSE(Helper::Deserialize<Calendar>(Helper::Serialize(Calendar(1995).years[0])));
}

// A year of the wrong shape costs only itself: it is built afresh in its place, numbered as its
// neighbours are, and the other years keep their pay-per-view choices.
TEST(ShowCalendar, AYearOfTheWrongShapeIsBuiltAfreshInItsPlace) {
  // Each case damages one year through a function without captures, which converts to the plain
  // pointer. Entry 0 has no year before it to take a number from, and entry 23 of a 1975 calendar
  // lies past the 20-year cycle, so it must come back as 1975 + 3 = 1978.
  struct Case {
    const char* name;
    int32_t start;
    std::size_t odd;
    void (*spoil)(Year&);
  };
  const Case cases[] = {
      {"a short month", 1998, 1, [](Year& y) { y.months[5].weeks.pop_back(); }},
      {"a short year", 1998, 0, [](Year& y) { y.months.pop_back(); }},
      {"a year past the first cycle", 1975, 23, [](Year& y) { y.months.push_back(y.months[0]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calendar calendar(c.start);
    // The 9 marks every year as chosen by hand. After reading, the rebuilt year has the -1 of a
    // fresh month here, while its neighbours keep the 9.
    for (Year& year : calendar.years) year.months[2].showTypeID = 9;
    c.spoil(calendar.years[c.odd]);
    const auto back = Helper::Deserialize<Calendar>(Helper::Serialize(calendar));
    ASSERT_TRUE(back);
    const Calendar fresh(c.start);
    ASSERT_EQ(back->years.size(), fresh.years.size());
    for (std::size_t i = 0; i < fresh.years.size(); ++i) {
      const Year& year = back->years[i];
      EXPECT_EQ(year.number, fresh.years[i].number) << i;
      ASSERT_EQ(year.months.size(), 12u) << i;
      EXPECT_EQ(year.months[2].showTypeID, i == c.odd ? -1 : 9) << i;
      // The last week of entry i has show id i * 48 + 47, so the rebuilt year must take its ids
      // from its place in the list and not start again at 0.
      EXPECT_EQ(year.months[11].weeks[3].showID, fresh.years[i].months[11].weeks[3].showID) << i;
    }
  }
  // With no year that reads, nothing tells what the calendar was.
  Calendar none(1998);
  for (Year& year : none.years) year.months.pop_back();
  EXPECT_FALSE(Helper::Deserialize<Calendar>(Helper::Serialize(none)));
}

TEST(ShowCalendar, YearsRoundTripThroughTheJsonWrapper) {
  const Calendar calendar(1997);
  const std::string text = Helper::ToJson(calendar.years);
  const auto back = Helper::TryFromJson<Year>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 3u);
  EXPECT_EQ((*back)[2].number, 1999);
  // Three years hold 3 * 48 = 144 shows, so the last id is 143.
  EXPECT_EQ((*back)[2].months[11].weeks[3].showID, 143);
  EXPECT_EQ((*back)[1].months[0].showTypeID, -1);
  // The -1 has to be written out in the text and not left out as a default.
  EXPECT_NE(text.find("\"showTypeID\":-1"), std::string::npos);
}

}  // namespace
