#pragma once
// General helpers kept with the game data: number, large-value and countdown texts, lenient
// number reading, percent/range arithmetic, small list operations and two UI conveniences. All
// static; the texts use the platform's current culture unless a function says otherwise.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/util/TimeSpan.h"
#include "platform/core/Log.h"
#include "platform/core/Vector2.h"

namespace platform {
class Graphic;
class RectTransform;
}  // namespace platform

namespace tuvex {

class Utils {
 public:
  // Large-value thresholds; each constant is named after the suffix shown for it (a million is
  // the lower-case "m").
  static constexpr double m = 1e6;
  static constexpr double B = 1e9;
  static constexpr double T = 1e12;
  static constexpr double q = 1e15;
  static constexpr double Q = 1e18;
  static constexpr double s = 1e21;
  static constexpr double S = 1e24;
  static constexpr double o = 1e27;
  static constexpr double N = 1e30;
  static constexpr double d = 1e33;
  static constexpr double U = 1e36;
  static constexpr double D = 1e39;
  static constexpr double Td = 1e42;
  static constexpr double qd = 1e45;
  static constexpr double Qd = 1e48;
  static constexpr double sd = 1e51;
  static constexpr double Sd = 1e54;
  static constexpr double Od = 1e57;
  static constexpr double Nd = 1e60;
  static constexpr double V = 1e63;
  static constexpr double Uv = 1e66;
  static constexpr double Dv = 1e69;
  static constexpr double Tv = 1e72;
  static constexpr double qv = 1e75;
  static constexpr double Qv = 1e78;
  static constexpr double sv = 1e81;

  // Counts in "K" steps: 9,999; 12.3K; 123K; 1,234K; 12.3KK.
  static std::string FormatNumber(int32_t num);
  // Values from a billion up with the suffix of the largest threshold reached ("2.50T"); a
  // million up as "1.50m"; below that grouped whole ("999,999").
  static std::string LargeValueToString(double value);
  // "01h 00m 05s", "03m 00s", "05s"; days are not shown, nothing positive gives "".
  static std::string TimeSpanToString(const TimeSpan& timeSpan);
  // The whole number with the culture's digit grouping when that grouping is a space; in
  // cultures that group with "," or "." only the text before the first such mark is left.
  static std::string IntToStringWithSpacesBetweenDigits(int32_t count);

  // Lenient readers of stored texts. Absent or empty gives 0; an unreadable text gives 0 and a
  // debug-log line. Int/Float/Double trim blanks, read "," as the decimal point and use en-US
  // (so "1.5" is not a whole number); Long reads the text as it stands in the current culture.
  static int32_t ParseInt(std::optional<std::string_view> value);
  static float ParseFloat(std::optional<std::string_view> value);
  static double ParseDouble(std::optional<std::string_view> value);
  static int64_t ParseLong(std::optional<std::string_view> value);

  // Where value lies between min and max, 0..1 (value clamped first). min == max gives NaN.
  static float RangeToPercent(float value, float min, float max);
  static float RangeToPercent(double value, double min, double max);
  static float PercentToRange(float value, float min, float max);
  static double PercentToRange(double value, double min, double max);
  // percent of total, rounded down; NaN gives 0 and results beyond 32 bits are clamped.
  static int32_t PercentToCount(float total, float percent);

  template <class Value>
  static Value Clamp(Value val, Value min, Value max) {
    if (val < min) return min;
    if (max < val) return max;
    return val;
  }

  template <class Value>
  static bool InRange(Value value, Value from, Value to) {
    return !(value < from) && !(to < value);
  }

  // The generator behind RandomElement: its own, clock-seeded on first use, apart from the
  // seeded rules generator because nothing that must repeat draws from it.
  static std::mt19937& Rand();

  // A uniformly drawn element. An empty collection gives a value-initialised element and a
  // warning (callers are not to pass one).
  template <class Items>
  static auto RandomElement(const Items& items) {
    using Item = std::decay_t<decltype(*std::begin(items))>;
    const auto count = static_cast<std::size_t>(std::distance(std::begin(items), std::end(items)));
    if (count == 0) {
      platform::LogWarning("RandomElement called with an empty collection");
      return Item{};
    }
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return Item(*std::next(std::begin(items), static_cast<std::ptrdiff_t>(pick(Rand()))));
  }

  // Shuffles in place with a fresh clock-seeded generator (Fisher-Yates from the back).
  template <class List>
  static void Shuffle(List& list) {
    const auto count = static_cast<std::size_t>(std::size(list));
    if (count < 2) return;
    std::mt19937 generator(ClockSeed());
    for (std::size_t n = count; n >= 2; --n) {
      std::uniform_int_distribution<std::size_t> pick(0, n - 1);
      using std::swap;
      swap(list[pick(generator)], list[n - 1]);
    }
  }

  // Rotations; a shift of the count or more, or a negative one, gives the list unchanged.
  template <class Item>
  static std::vector<Item> ShiftLeft(const std::vector<Item>& list, int shiftBy) {
    if (shiftBy < 0 || static_cast<std::size_t>(shiftBy) >= list.size()) return list;
    std::vector<Item> shifted(list.begin() + shiftBy, list.end());
    shifted.insert(shifted.end(), list.begin(), list.begin() + shiftBy);
    return shifted;
  }

  template <class Item>
  static std::vector<Item> ShiftRight(const std::vector<Item>& list, int shiftBy) {
    if (shiftBy < 0 || static_cast<std::size_t>(shiftBy) >= list.size()) return list;
    const auto split = list.end() - shiftBy;
    std::vector<Item> shifted(split, list.end());
    shifted.insert(shifted.end(), list.begin(), split);
    return shifted;
  }

  // Sets the alpha of g's colour, keeping red, green and blue, and gives g back (null stays null).
  static platform::Graphic* ChangeAlpha(platform::Graphic* g, float newAlpha);
  // The point of `to`'s anchored coordinates that lies where `from`'s pivot lies on screen, both
  // taken without a camera (world x and y are screen pixels, as on an overlay canvas); the
  // anchored position that puts `to`'s pivot over `from`'s. Zero (logged) for a missing rect.
  static platform::Vector2 SwitchToRectTransform(const platform::RectTransform* from,
                                                 const platform::RectTransform* to);

 private:
  static uint32_t ClockSeed();
};

}  // namespace tuvex
