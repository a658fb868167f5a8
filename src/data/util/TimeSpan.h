#pragma once
// A signed length of time with the day/hour/minute/second breakdown that countdown texts show.
// Held as whole milliseconds; the components take the sign of the span, as a clock would read.
#include <chrono>
#include <cmath>
#include <cstdint>

namespace tuvex {

class TimeSpan {
 public:
  using Duration = std::chrono::milliseconds;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(Duration length) : length_(length) {}
  constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
      : length_(std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
                std::chrono::seconds(seconds)) {}

  // From a real number of seconds, rounded to the millisecond; NaN gives zero.
  static TimeSpan FromSeconds(double seconds) {
    if (!(std::fabs(seconds) < 9.0e15)) return TimeSpan{};  // beyond any countdown, and NaN
    return TimeSpan(Duration(std::llround(seconds * 1000.0)));
  }

  constexpr Duration Length() const { return length_; }

  constexpr int64_t Days() const { return length_ / std::chrono::days(1); }
  constexpr int Hours() const { return static_cast<int>((length_ / std::chrono::hours(1)) % 24); }
  constexpr int Minutes() const { return static_cast<int>((length_ / std::chrono::minutes(1)) % 60); }
  constexpr int Seconds() const { return static_cast<int>((length_ / std::chrono::seconds(1)) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(length_.count() % 1000); }

  constexpr double TotalSeconds() const { return static_cast<double>(length_.count()) / 1000.0; }

  friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;

 private:
  Duration length_{0};
};

}  // namespace tuvex
