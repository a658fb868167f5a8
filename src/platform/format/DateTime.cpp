/*
 * Converts between epoch seconds, civil date fields and ISO text. An instant is stored as UTC
 * seconds plus an offset; the field getters add the offset, floor to a day number and turn that
 * into a date with CivilFromDays. The way in is the reverse: ParseIso splits the text, FromCivil
 * checks the ranges, and DaysFromCivil gives the day count from which the offset is taken off
 * again. No field is cached, so each getter computes afresh.
 */
#include "platform/format/DateTime.h"

#include <charconv>
#include <cstdio>

namespace platform {
namespace {

constexpr int64_t DAY = 86400;

// Rounds down where plain division rounds toward zero. For -1 / 86400 the quotient is 0 and the
// correction makes it -1, which puts the second before the epoch on the day before it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the array, so it must already be known to be 1..12; FromCivil tests that
// first.
int DaysInMonth(int64_t y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly len digits and leaves out untouched on failure. The digit test comes first because
// from_chars alone would take a minus sign or stop early at a stray character.
bool ReadInt(std::string_view text, std::size_t pos, std::size_t len, int& out) {
  if (pos + len > text.size()) return false;
  for (std::size_t i = pos; i < pos + len; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + pos, text.data() + pos + len, out);
  return true;
}

}  // namespace

// Day counts after Howard Hinnant's public-domain civil calendar algorithms.
int64_t DateTime::DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and the leap
  // day falls at the very end.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0. The factor 153/5 reproduces the run of 31 and 30 day
  // months: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01, so the
  // epoch day comes out as 0.
  return era * 146097 + doe - 719468;
}

void DateTime::CivilFromDays(int64_t z, int64_t& year, int& month, int& day) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, 146096, this gives
  // 145999 / 365 = 399, where a plain division would give year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March as 0, so 9 is December and 10 is January, which line up with the
  // next calendar year below.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = yoe + era * 400 + (month <= 2);
}

DateTime DateTime::FromEpoch(int64_t utcSeconds, int offsetSeconds) {
  DateTime t;
  t.epoch_ = utcSeconds;
  t.offset_ = offsetSeconds;
  return t;
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int offsetSeconds) {
  // The month test must precede DaysInMonth, which the short-circuit guarantees.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t local = DaysFromCivil(year, month, day) * DAY + hour * 3600 + minute * 60 + second;
  // Local time minus offset is UTC: 12:00 at +02:00 is stored as 10:00 UTC with 7200 beside it.
  return FromEpoch(local - offsetSeconds, offsetSeconds);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // The size test stands before the fixed positions 4 and 7 are read, so a short text fails
  // without reading past its end.
  if (!ReadInt(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !ReadInt(text, 5, 2, mo) || text[7] != '-' ||
      !ReadInt(text, 8, 2, d)) {
    return std::nullopt;
  }
  std::size_t pos = 10;
  int offset = 0;
  if (pos < text.size()) {
    if (text[pos] != 'T' && text[pos] != ' ') return std::nullopt;
    // Hours and minutes come as a pair once a time is begun; seconds, fraction and zone may each
    // be left out.
    if (!ReadInt(text, pos + 1, 2, h) || text.size() < pos + 6 || text[pos + 3] != ':' ||
        !ReadInt(text, pos + 4, 2, mi))
      return std::nullopt;
    pos += 6;
    if (pos < text.size() && text[pos] == ':') {
      if (!ReadInt(text, pos + 1, 2, s)) return std::nullopt;
      pos += 3;
    }
    if (pos < text.size() && text[pos] == '.') {  // fractions of a second are dropped
      ++pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    }
    if (pos < text.size()) {
      const char sign = text[pos];
      // A "Z" counts only as the last character; text after it leads to rejection.
      if (sign == 'Z' && pos + 1 == text.size()) {
        pos = text.size();
      } else if (sign == '+' || sign == '-') {
        int oh = 0, om = 0;
        if (!ReadInt(text, pos + 1, 2, oh)) return std::nullopt;
        std::size_t at = pos + 3;
        // The colon is optional, so "+0200" and "+02:00" read alike.
        if (at < text.size() && text[at] == ':') ++at;
        if (!ReadInt(text, at, 2, om) || at + 2 != text.size() || oh > 23 || om > 59) return std::nullopt;
        offset = (sign == '-' ? -1 : 1) * (oh * 3600 + om * 60);
        pos = text.size();
      } else {
        return std::nullopt;
      }
    }
  }
  // Up to here the date and time fields are known only to be digits; month 13 or 30 February is
  // turned down by FromCivil.
  return FromCivil(y, mo, d, h, mi, s, offset);
}

int DateTime::Year() const {
  int64_t y;
  int m, d;
  CivilFromDays(FloorDiv(LocalSeconds(), DAY), y, m, d);
  return static_cast<int>(y);
}

int DateTime::Month() const {
  int64_t y;
  int m, d;
  CivilFromDays(FloorDiv(LocalSeconds(), DAY), y, m, d);
  return m;
}

int DateTime::Day() const {
  int64_t y;
  int m, d;
  CivilFromDays(FloorDiv(LocalSeconds(), DAY), y, m, d);
  return d;
}

int DateTime::SecondOfDay() const {
  const int64_t local = LocalSeconds();
  // Flooring keeps this in 0..86399 before 1970 too: local second -1 gives -1 + 86400 = 86399,
  // which is 23:59:59.
  return static_cast<int>(local - FloorDiv(local, DAY) * DAY);
}

int DateTime::Hour() const { return SecondOfDay() / 3600; }
int DateTime::Minute() const { return SecondOfDay() / 60 % 60; }
int DateTime::Second() const { return SecondOfDay() % 60; }

int DateTime::DayOfYear() const {
  const int64_t days = FloorDiv(LocalSeconds(), DAY);
  return static_cast<int>(days - DaysFromCivil(Year(), 1, 1) + 1);
}

// The remainder may be negative before 1970, hence the extra 7: day -1 gives (-1 + 7 + 4) % 7 = 3,
// a Wednesday.
int DateTime::DayOfWeek() const {
  const int64_t days = FloorDiv(LocalSeconds(), DAY);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string DateTime::ToIso() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                Second());
  std::string out = buffer;
  if (offset_ == 0) return out + "Z";
  // The sign is printed separately so that the divisions work on a positive number: -5400 becomes
  // "-01:30".
  const int magnitude = offset_ < 0 ? -offset_ : offset_;
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset_ < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  return out + buffer;
}

}  // namespace platform
