#pragma once
// An instant with the zone offset it is viewed in: UTC epoch seconds (64-bit) plus an offset, with
// civil fields (date, day of year, hours, minutes, seconds) on the proleptic Gregorian calendar.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DateTime {
 public:
  DateTime() = default;
  static DateTime FromEpoch(int64_t utcSeconds, int offsetSeconds = 0);
  // Civil fields as seen at offsetSeconds; nullopt when a field is out of range.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int offsetSeconds = 0);
  // "2026-03-01T12:00:00Z", "2026-03-01T12:00:00+02:00", "2026-03-01 12:00:00" (UTC), "2026-03-01".
  static std::optional<DateTime> ParseIso(std::string_view text);

  int64_t EpochSeconds() const { return epoch_; }
  int OffsetSeconds() const { return offset_; }

  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;  // 1..366
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  // Seconds since the local midnight.
  int SecondOfDay() const;

  DateTime AddSeconds(int64_t seconds) const { return FromEpoch(epoch_ + seconds, offset_); }
  DateTime AddMinutes(int64_t minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(int64_t hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
  DateTime ToUniversal() const { return FromEpoch(epoch_, 0); }
  DateTime ToOffset(int offsetSeconds) const { return FromEpoch(epoch_, offsetSeconds); }

  // "YYYY-MM-DDTHH:MM:SSZ" or with "+HH:MM".
  std::string ToIso() const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.epoch_ == b.epoch_; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.epoch_ <=> b.epoch_; }

  // Days since 1970-01-01 for a civil date, and back.
  static int64_t DaysFromCivil(int64_t year, int month, int day);
  static void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

 private:
  int64_t LocalSeconds() const { return epoch_ + offset_; }

  int64_t epoch_ = 0;
  int offset_ = 0;
};

}  // namespace platform
