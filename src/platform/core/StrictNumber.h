#pragma once
// Reads a text that must be one number and nothing else, as command lines, scripts, settings,
// keys and data files write them: no blanks, no group separators, no culture. Texts people type
// go through NumberParser instead.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

class StrictNumber {
 public:
  struct Rules {
    // One "+" may stand before the number (not before a "-" or another "+"), as XML schema
    // numbers allow.
    bool leadingPlus;
    // Real numbers only: "inf", "infinity" and "nan" fail.
    bool finiteOnly;
  };
  static constexpr Rules PLAIN{false, true};
  static constexpr Rules WITH_PLUS{true, true};
  // Real numbers may also be "inf" or "nan", as std::from_chars reads them.
  static constexpr Rules ANY_REAL{false, false};

  // The whole text as a T: a "-" for signed types, decimal digits, and for real numbers a point
  // and an exponent (the forms std::from_chars reads). Empty text, anything before or after the
  // number, and a value beyond T's range fail.
  template <class T>
  static std::optional<T> Parse(std::string_view text, Rules rules = PLAIN) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a number type");
    if (rules.leadingPlus && text.starts_with('+')) {
      text.remove_prefix(1);
      if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    }
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
      if (rules.finiteOnly && !std::isfinite(value)) return std::nullopt;
    }
    return value;
  }
};

}  // namespace platform
