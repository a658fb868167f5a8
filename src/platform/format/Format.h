#pragma once
// Number and date text in the .NET pattern language the game's texts were written against
// ("N0", "N2", "#,0", "0.#", "00", "D2" ...), with the separators of a culture (the current one
// unless named). Shortest round-trip text for floats, so 0.87f shows as "0.87".
//
// Rounding follows .NET: the standard formats ("N2", "F1") round the exact binary value to the
// nearest, ties to even; custom patterns ("0.#", "0.00") first take 15 significant digits (7 for a
// float) and then round half away from zero. A result that rounds to zero never carries a minus.
// An unsupported pattern is logged and the value is given in its shortest form instead.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/format/Culture.h"

namespace platform {

class Format {
 public:
  template <std::integral Int>
  static std::string Number(Int value, std::string_view pattern, const Culture& culture = Culture::Current()) {
    if constexpr (std::is_signed_v<Int>) {
      const auto wide = static_cast<int64_t>(value);
      const uint64_t magnitude = wide < 0 ? 0 - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
      return Integer(wide < 0, magnitude, pattern, culture);
    } else {
      return Integer(false, static_cast<uint64_t>(value), pattern, culture);
    }
  }
  static std::string Number(double value, std::string_view pattern, const Culture& culture = Culture::Current());
  static std::string Number(float value, std::string_view pattern, const Culture& culture = Culture::Current());

  // Shortest text that reads back to the same value ("0.87", "1E+15", "1E-05").
  static std::string Shortest(float value, const Culture& culture = Culture::Current());
  static std::string Shortest(double value, const Culture& culture = Culture::Current());

  // The en-US short date "M/d/yyyy", e.g. "3/7/2024".
  static std::string ShortDate(int year, int month, int day);

 private:
  static std::string Integer(bool negative, uint64_t magnitude, std::string_view pattern, const Culture& culture);
  static std::string Floating(double value, bool isFloat, std::string_view pattern, const Culture& culture);
};

}  // namespace platform
