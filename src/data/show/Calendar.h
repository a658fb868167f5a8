#pragma once
// The brand's calendar: from the start year up to 1999, years of twelve months of four weeks,
// each week naming its show by a running index over the whole calendar. Saved as a whole in the
// binary encoding.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/show/Year.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"

namespace tuvex {

class Calendar {
 public:
  static constexpr std::string_view RECORD_NAME = "Calendar";
  // The calendar runs up to, not including, this year.
  static constexpr int32_t END_YEAR = 2000;
  // The earliest start year: a hundred years is the most a calendar holds.
  static constexpr int32_t FIRST_YEAR = 1900;
  // Year numbers repeat after this many years.
  static constexpr int32_t YEAR_CYCLE = 20;
  static constexpr int32_t SHOWS_PER_YEAR = Year::MONTHS * Month::WEEKS;

  std::vector<Year> years;

  // No years; what a failed read leaves behind.
  Calendar() = default;
  // The full calendar from startYear: 2000 - startYear years, none from 2000 on. A start year
  // before 1900 builds from 1900 (logged).
  explicit Calendar(int32_t startYear);
  // The start year a calendar is built from: startYear kept inside 1900 to 2000.
  static int32_t ClampStartYear(int32_t startYear);

  // The year at the index, or nullptr (logged) outside the calendar.
  const Year* GetYear(int32_t yearIndex) const;
  Year* GetYear(int32_t yearIndex);
  // The month at the indexes, or nullptr (logged) outside the calendar.
  const Month* GetMonth(int32_t yearIndex, int32_t month) const;
  Month* GetMonth(int32_t yearIndex, int32_t month);
  // The week whose show has this index, or none (logged) outside the calendar.
  std::optional<Week> GetWeek(int32_t showID) const;
  // The number of weeks, which is the number of show indexes.
  int32_t WeekCount() const;

  void Write(platform::BinaryWriter& writer) const;
  // Year by year: a year that does not read is built afresh in its place (numbered after the
  // years that do, logged). Missing when the list itself is broken or no year reads.
  static std::optional<Calendar> Read(platform::BinaryReader& reader);

 private:
  // The year at the index of a calendar built from startYear: no pay-per-view chosen yet.
  static Year FreshYear(int32_t startYear, int32_t index);
};

}  // namespace tuvex
