/*
 * Builds the calendar, finds years, months and weeks in it, and restores it from a save. Each week
 * carries a running show index, which FreshYear assigns and GetWeek takes apart again, so the two
 * must keep the same arithmetic. The constructor and Read both build years through FreshYear, so a
 * repaired year has the same shape as a new one.
 */
#include "data/show/Calendar.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tuvex {

int32_t Calendar::ClampStartYear(int32_t startYear) { return std::clamp(startYear, FIRST_YEAR, END_YEAR); }

Calendar::Calendar(int32_t requestedStart) {
  const int32_t startYear = ClampStartYear(requestedStart);
  if (startYear != requestedStart)
    platform::Log("Calendar: start year {} is outside {} to {}: built from {}", requestedStart, FIRST_YEAR, END_YEAR,
                  startYear);
  // END_YEAR itself is left out: a start of 1990 gives 10 years, 1990 to 1999, and a start of 2000
  // gives none.
  const int32_t count = END_YEAR - startYear;
  years.reserve(static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) years.push_back(FreshYear(startYear, i));
}

Year Calendar::FreshYear(int32_t startYear, int32_t index) {
  Year year;
  // The number wraps after YEAR_CYCLE years: from 1950, index 19 is 1969 and index 20 is 1950
  // again. Years are therefore told apart by index, not by number.
  year.number = startYear + index % YEAR_CYCLE;
  year.months.resize(Year::MONTHS);
  for (int32_t j = 0; j < Year::MONTHS; ++j) {
    Month& month = year.months[static_cast<std::size_t>(j)];
    month.showTypeID = -1;
    month.weeks.reserve(Month::WEEKS);
    // The second value is the show index over the whole calendar: year index 2, month 3, week 1
    // gives (2 * 12 + 3) * 4 + 1 = 109.
    for (int32_t k = 0; k < Month::WEEKS; ++k)
      month.weeks.emplace_back(k, (index * Year::MONTHS + j) * Month::WEEKS + k);
  }
  return year;
}

const Year* Calendar::GetYear(int32_t yearIndex) const {
  // The negative test comes first because the cast would turn a negative index into a huge one.
  if (yearIndex < 0 || static_cast<std::size_t>(yearIndex) >= years.size()) {
    platform::Log("Calendar: year index {} is outside its {} years", yearIndex, years.size());
    return nullptr;
  }
  return &years[static_cast<std::size_t>(yearIndex)];
}

Year* Calendar::GetYear(int32_t yearIndex) {
  // The const overload does the checking and logging; the cast only takes off the const added
  // here.
  return const_cast<Year*>(static_cast<const Calendar&>(*this).GetYear(yearIndex));
}

const Month* Calendar::GetMonth(int32_t yearIndex, int32_t month) const {
  const Year* year = GetYear(yearIndex);
  if (!year) return nullptr;
  if (month < 0 || static_cast<std::size_t>(month) >= year->months.size()) {
    platform::Log("Calendar: month {} is outside year {}", month, yearIndex);
    return nullptr;
  }
  return &year->months[static_cast<std::size_t>(month)];
}

Month* Calendar::GetMonth(int32_t yearIndex, int32_t month) {
  return const_cast<Month*>(static_cast<const Calendar&>(*this).GetMonth(yearIndex, month));
}

std::optional<Week> Calendar::GetWeek(int32_t showID) const {
  if (showID < 0 || showID >= WeekCount()) {
    platform::Log("Calendar: show {} is outside its {} weeks", showID, WeekCount());
    return std::nullopt;
  }
  // Reverses FreshYear's numbering: show 109 is year 109 / 48 = 2, month 109 % 48 / 4 = 3 and week
  // 109 % 4 = 1.
  const Month* month = GetMonth(showID / SHOWS_PER_YEAR, showID % SHOWS_PER_YEAR / Month::WEEKS);
  // WeekCount reckons 48 weeks for each year without looking into the lists, so the month's own
  // length is checked before indexing.
  if (!month || static_cast<std::size_t>(showID % Month::WEEKS) >= month->weeks.size()) return std::nullopt;
  return month->weeks[static_cast<std::size_t>(showID % Month::WEEKS)];
}

int32_t Calendar::WeekCount() const { return static_cast<int32_t>(years.size()) * SHOWS_PER_YEAR; }

void Calendar::Write(platform::BinaryWriter& writer) const { writer.Write(years); }

std::optional<Calendar> Calendar::Read(platform::BinaryReader& reader) {
  // Year by year: a year that does not read is built afresh in its place, numbered as its
  // neighbours are, so that the other years keep their pay-per-view choices.
  const auto entries = reader.ReadListEntries<Year>();
  if (!reader.Ok()) return std::nullopt;
  const auto known = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.has_value(); });
  // With no readable year there is no number to reckon the start year from.
  if (known == entries.end() && !entries.empty()) return std::nullopt;
  Calendar calendar;
  // An empty list is a valid save, as a calendar started in 2000 has no years.
  if (entries.empty()) return calendar;
  const auto knownIndex = static_cast<int32_t>(known - entries.begin());
  // Takes back the offset FreshYear adds: if the first readable year is 1992 at index 2, the start
  // is 1990, and a lost index 0 is rebuilt as 1990.
  const int32_t startYear = (*known)->number - knownIndex % YEAR_CYCLE;
  std::size_t rebuilt = 0;
  calendar.years.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i]) {
      calendar.years.push_back(*entries[i]);
      continue;
    }
    ++rebuilt;
    // Position i keeps the rebuilt year's show indexes in line with its neighbours'.
    calendar.years.push_back(FreshYear(startYear, static_cast<int32_t>(i)));
  }
  if (rebuilt > 0)
    platform::Log("Calendar: {} of its {} saved years did not read and are built afresh", rebuilt, entries.size());
  return calendar;
}

}  // namespace tuvex
