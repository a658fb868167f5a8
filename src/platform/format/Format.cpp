/*
 * Turns numbers into text from a pattern and a culture. A pattern is tried first as a standard one
 * (a letter with an optional precision) and otherwise as a custom one made of placeholders.
 * Standard patterns mostly work on the digit text directly and meet in Join, while custom ones go
 * through Decimal, which ApplyCustom rounds and lays out. A pattern neither parser nor switch
 * accepts is logged and the plain value shown, so callers get text in any case. Non-finite values
 * bypass patterns altogether.
 */
#include "platform/format/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Requested precisions are cut to this, and the fixed-notation buffer in Floating is sized from
// it, so the two have to move together.
constexpr int MAX_PRECISION = 100;
constexpr int DEFAULT_DECIMALS = 2;  // what "N" and "F" show without a precision
constexpr std::string_view NA_N = "NaN";
constexpr std::string_view INFINITY_SIGN = "\u221E";

// A decimal number as digits and the position of the decimal point: 0.d1d2d3... x 10^scale.
// No leading zeros; no digits at all means zero.
struct Decimal {
  // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }

  void StripTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Zero has a single form, no digits and scale 0, which the layout code counts on.
    if (digits.empty()) scale = 0;
  }

  // Keeps `keep` digits and rounds half away from zero on the first dropped one.
  void RoundAwayFromZero(int keep) {
    if (keep >= static_cast<int>(digits.size())) return;
    // The value lies wholly below the rounding position: 0.0004 to two decimals has scale -3, so
    // keep is -1 and the result is zero.
    if (keep < 0) {
      digits.clear();
      scale = 0;
      return;
    }
    // keep may be 0 here, and then the first digit alone decides: 0.006 to two decimals drops its
    // "6", rounds up and becomes "1" with scale -1, which is 0.01.
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      // The carry ran through all kept digits. 9.99 kept to two digits turns into "00", then "100"
      // with scale 2, and is stripped to "1", which reads as 10.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++scale;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
    StripTrailingZeros();
  }
};

// A standard pattern is one letter and an optional precision ("N", "n3", "D2").
struct StandardPattern {
  char kind = 'G';
  int precision = -1;  // -1: none given
};

std::optional<StandardPattern> ParseStandard(std::string_view pattern) {
  // An empty pattern means the default, "G" without a precision.
  if (pattern.empty()) return StandardPattern{};
  const char letter = pattern[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  const std::string_view rest = pattern.substr(1);
  // At most nine digits, so the value fits an int. Anything else after the letter makes this no
  // standard pattern: "x0" is read as kind X, while "x0.0" goes on to ParseCustom.
  if (rest.size() > 9 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  StandardPattern standard;
  standard.kind = static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter);
  if (!rest.empty()) {
    int precision = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    standard.precision = std::min(precision, MAX_PRECISION);
  }
  return standard;
}

// A custom pattern of digit placeholders ("#,0", "0.#", "00.00") with literal text around it.
struct CustomPattern {
  std::string_view prefix, suffix;
  int minIntegerDigits = 0;
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
  bool grouping = false;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Characters that carry a meaning we do not implement; a pattern holding them is refused
// rather than shown wrong.
bool HasUnsupportedLiteral(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' || c == ';' || c == '\\' || c == '\'' || c == '"' || c == ',' || c == '.' || IsPlaceholder(c))
      return true;
    // An E counts as exponent notation only before a zero or a sign, so literal words containing
    // the letter remain usable.
    if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
        (text[i + 1] == '0' || text[i + 1] == '+' || text[i + 1] == '-'))
      return true;
    if (text.substr(i, 3) == "\u2030") return true;  // per mille
  }
  return false;
}

std::optional<CustomPattern> ParseCustom(std::string_view pattern) {
  // The point can open the body, so ".00" is valid, but it takes at least one placeholder to make
  // a pattern.
  const auto start = pattern.find_first_of("0#.");
  const auto last = pattern.find_last_of("0#");
  if (start == std::string_view::npos || last == std::string_view::npos) return std::nullopt;
  std::size_t end = last + 1;
  if (end < pattern.size() && pattern[end] == '.' && pattern.find('.') == end) ++end;  // "0." shows no point
  CustomPattern custom;
  custom.prefix = pattern.substr(0, start);
  custom.suffix = pattern.substr(end);
  if (HasUnsupportedLiteral(custom.prefix) || HasUnsupportedLiteral(custom.suffix)) return std::nullopt;

  const std::string_view body = pattern.substr(start, end - start);
  const auto point = body.find('.');
  if (point != std::string_view::npos && body.find('.', point + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view integer = body.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);

  bool seenZero = false;
  bool seenPlaceholder = false;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    const char c = integer[i];
    if (c == ',') {
      // A separator only groups between placeholders; one before the point would scale by 1000.
      const bool placeholderAfter = integer.find_first_of("0#", i + 1) != std::string_view::npos;
      if (!placeholderAfter) return std::nullopt;
      if (seenPlaceholder) custom.grouping = true;
      continue;
    }
    if (!IsPlaceholder(c)) return std::nullopt;
    seenPlaceholder = true;
    seenZero = seenZero || c == '0';
    // Once a zero is seen, later "#" signs count as well: "0##" asks for three digits, "##0" for
    // one.
    if (seenZero) ++custom.minIntegerDigits;
  }
  for (const char c : fraction) {
    if (c == ',') continue;  // ignored after the point
    if (!IsPlaceholder(c)) return std::nullopt;
    ++custom.maxFractionDigits;
    // The last zero sets the minimum, so "0.0#" shows one to two decimals and "0.0#0" exactly
    // three.
    if (c == '0') custom.minFractionDigits = custom.maxFractionDigits;
  }
  custom.maxFractionDigits = std::min(custom.maxFractionDigits, MAX_PRECISION);
  custom.minFractionDigits = std::min(custom.minFractionDigits, MAX_PRECISION);
  return custom;
}

// Inserts the culture's group separator into a run of integer digits.
std::string Group(std::string_view digits, const Culture& culture) {
  // A group size of 0 would keep the loop below from ever ending, so 1 is the least.
  const std::size_t primary = std::max<std::size_t>(1, culture.primaryGroupSize);
  const std::size_t secondary = std::max<std::size_t>(1, culture.secondaryGroupSize);
  if (digits.size() <= primary) return std::string(digits);
  // Group sizes from the right: primary first, then secondary repeated.
  std::vector<std::size_t> cuts;
  // Cuts are positions from the left, collected from the right. "1234567" with groups of 3 and 2
  // gives the cuts 4 and 2, hence "12,34,567".
  std::size_t remaining = digits.size() - primary;
  cuts.push_back(remaining);
  // Strictly greater, so no cut falls at position 0 and the text never starts with a separator.
  while (remaining > secondary) {
    remaining -= secondary;
    cuts.push_back(remaining);
  }
  std::string out;
  out.reserve(digits.size() + cuts.size() * culture.groupSeparator.size());
  std::size_t from = 0;
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
    out.append(digits.substr(from, *it - from));
    out.append(culture.groupSeparator);
    from = *it;
  }
  out.append(digits.substr(from));
  return out;
}

std::string ApplyCustom(Decimal number, const CustomPattern& pattern, const Culture& culture) {
  // The digits before the point plus the decimals allowed: 1234.567 with "0.00" has scale 4, keeps
  // 6 digits and becomes "123457", shown as 1234.57.
  number.RoundAwayFromZero(number.scale + pattern.maxFractionDigits);
  const std::string& d = number.digits;
  const int n = static_cast<int>(d.size());

  std::string integer;
  // Below 1 the integer part stays empty unless the pattern demands digits, so 0.5 with "#.##"
  // shows as ".5".
  if (number.scale > 0) {
    integer = d.substr(0, static_cast<std::size_t>(std::min(number.scale, n)));
    // Puts back the zeros that stripping removed: 1200 arrives as "12" with scale 4.
    if (number.scale > n) integer.append(static_cast<std::size_t>(number.scale - n), '0');
  }
  if (static_cast<int>(integer.size()) < pattern.minIntegerDigits)
    integer.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integer.size(), '0');
  // Grouping follows the padding so that padded zeros are grouped as well: 5 with "0,000" gives
  // "0,005".
  if (pattern.grouping) integer = Group(integer, culture);

  std::string fraction;
  // A negative scale stands for zeros right after the point: "5" with scale -1 gives the fraction
  // "05".
  if (number.scale < 0) {
    fraction.assign(static_cast<std::size_t>(-number.scale), '0');
    fraction.append(d);
  } else if (number.scale < n) {
    fraction = d.substr(static_cast<std::size_t>(number.scale));
  }
  if (static_cast<int>(fraction.size()) < pattern.minFractionDigits)
    fraction.append(static_cast<std::size_t>(pattern.minFractionDigits) - fraction.size(), '0');

  std::string out;
  // Tested after rounding, so -0.001 with "0.00" shows no minus. The sign goes ahead of the
  // prefix: -5 with "$0" is "-$5".
  if (number.negative && !number.IsZero()) out = "-";
  out.append(pattern.prefix);
  out.append(integer);
  if (!fraction.empty()) {
    out.append(culture.decimalSeparator);
    out.append(fraction);
  }
  out.append(pattern.suffix);
  return out;
}

// "1234" and "5" to "1,234.5" (grouped or not), with the culture's separators.
std::string Join(bool negative, std::string_view integer, std::string_view fraction, bool grouped,
                 const Culture& culture) {
  // Looks at the digits as they will be shown, so a negative value that rounded to zero loses its
  // minus.
  const bool zero = integer.find_first_not_of('0') == std::string_view::npos &&
                    fraction.find_first_not_of('0') == std::string_view::npos;
  std::string out = negative && !zero ? "-" : "";
  out.append(grouped ? Group(integer, culture) : std::string(integer));
  if (!fraction.empty()) {
    out.append(culture.decimalSeparator);
    out.append(fraction);
  }
  return out;
}

void WarnUnsupported(std::string_view pattern, std::string_view what) {
  LogWarning("number pattern '{}' is not supported for {}; showing the plain value", Clip(pattern, 40), what);
}

// Reads to_chars' scientific text ("1.25e+03") of a magnitude into a Decimal.
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal number;
  number.negative = negative;
  // The text must be in scientific form; the exponent is read from behind the "e" without a check
  // that there is one.
  const auto e = text.find('e');
  for (const char c : text.substr(0, e))
    if (c != '.') number.digits.push_back(c);
  int exponent = 0;
  const std::string_view exp = text.substr(e + 1);
  // from_chars accepts a minus but not a plus, so the plus is stepped over.
  std::from_chars(exp.data() + (exp[0] == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
  // Scientific text has one digit before the point and Decimal has none, hence the one: "1.25e+03"
  // becomes "125" with scale 4.
  number.scale = exponent + 1;
  number.StripTrailingZeros();
  return number;
}

// Shortest round-trip digits of a double or float.
template <class Real>
Decimal ShortestDigits(Real value) {
  // A template so that a float is shortened as a float: 0.1f yields the single digit 1, not the
  // long tail it has as a double.
  std::array<char, 64> buffer{};
  const auto end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific).ptr;
  return FromScientific({buffer.data(), static_cast<std::size_t>(end - buffer.data())}, std::signbit(value));
}

// The value correctly rounded to `significant` digits.
Decimal SignificantDigits(double value, int significant) {
  // The precision of scientific notation counts digits after the first, so one less is asked for;
  // significant must be at least 1.
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::scientific, significant - 1)
                       .ptr;
  return FromScientific({buffer.data(), static_cast<std::size_t>(end - buffer.data())}, std::signbit(value));
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return std::string(NA_N);
  return value < 0 ? "-" + std::string(INFINITY_SIGN) : std::string(INFINITY_SIGN);
}

// Shortest text in the layout of .NET's round-trip "R": fixed unless the exponent is large.
std::string ShortestText(Decimal number, int maxFixedDigits, const Culture& culture) {
  // Negative zero ends here as well and shows without a sign.
  if (number.IsZero()) return "0";
  const int n = static_cast<int>(number.digits.size());
  const std::string& d = number.digits;
  std::string out = number.negative ? "-" : "";
  // A number with more digits than the limit still prints in full as long as no zeros would have
  // to be filled in before the point.
  const int limit = std::max(n, maxFixedDigits);
  // For doubles 1e14 is written out and 1e15 becomes "1E+15"; at the small end 0.0001 has scale -3
  // and stays fixed, while 0.00001 becomes "1E-05".
  if (number.scale > limit || number.scale < -3) {
    out.push_back(d[0]);
    if (n > 1) {
      out.append(culture.decimalSeparator);
      out.append(d.substr(1));
    }
    const int exponent = number.scale - 1;
    out.append(fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent));
    return out;
  }
  if (number.scale <= 0) {
    out.append("0");
    out.append(culture.decimalSeparator);
    out.append(static_cast<std::size_t>(-number.scale), '0');
    out.append(d);
  } else if (number.scale >= n) {
    out.append(d);
    out.append(static_cast<std::size_t>(number.scale - n), '0');
  } else {
    out.append(d.substr(0, static_cast<std::size_t>(number.scale)));
    out.append(culture.decimalSeparator);
    out.append(d.substr(static_cast<std::size_t>(number.scale)));
  }
  return out;
}

}  // namespace

std::string Format::Integer(bool negative, uint64_t magnitude, std::string_view pattern, const Culture& culture) {
  // The largest 64-bit magnitude has 20 digits, so the conversion cannot run out of room.
  std::array<char, 24> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
  const std::string digits(buffer.data(), end);

  if (const auto standard = ParseStandard(pattern)) {
    const int precision = standard->precision;
    switch (standard->kind) {
      case 'N':
      case 'F': {
        const int decimals = precision < 0 ? DEFAULT_DECIMALS : precision;
        // The decimals of a whole number are plain zeros, so nothing is rounded: 1234 with "N"
        // gives "1,234.00" in en-US, and with "F" "1234.00".
        return Join(negative, digits, std::string(static_cast<std::size_t>(decimals), '0'), standard->kind == 'N',
                    culture);
      }
      case 'D': {
        std::string padded = digits;
        // The precision counts digits and not the sign, so -7 with "D4" gives "-0007".
        if (precision > static_cast<int>(padded.size()))
          padded.insert(0, static_cast<std::size_t>(precision) - padded.size(), '0');
        return Join(negative, padded, {}, false, culture);
      }
      case 'G':
        // "G" with a precision is not implemented and leaves the switch for the warning below.
        if (precision < 0) return Join(negative, digits, {}, false, culture);
        break;
      default: break;
    }
    WarnUnsupported(pattern, "a whole number");
    return Join(negative, digits, {}, false, culture);
  }

  const auto custom = ParseCustom(pattern);
  if (!custom) {
    WarnUnsupported(pattern, "a whole number");
    return Join(negative, digits, {}, false, culture);
  }
  // The scale is taken before stripping and stays right afterwards, since removing trailing zeros
  // does not move the point.
  Decimal number{digits, static_cast<int>(digits.size()), negative};
  number.StripTrailingZeros();
  return ApplyCustom(std::move(number), *custom, culture);
}

std::string Format::Floating(double value, bool isFloat, std::string_view pattern, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  const auto shortest = [&] {
    // The value was widened from a float, so narrowing it back is exact and brings back the
    // float's own shortest digits.
    return isFloat ? ShortestText(ShortestDigits(static_cast<float>(value)), 9, culture)
                   : ShortestText(ShortestDigits(value), 15, culture);
  };

  if (const auto standard = ParseStandard(pattern)) {
    const int precision = standard->precision;
    switch (standard->kind) {
      case 'N':
      case 'F': {
        const int decimals = precision < 0 ? DEFAULT_DECIMALS : precision;
        // Largest double is 309 digits before the point.
        std::array<char, 320 + MAX_PRECISION> buffer{};
        // Rounds the exact binary value, unlike the custom path, which rounds decimal digits:
        // 2.675 is stored slightly below that, so "F2" gives 2.67 while "0.00" gives 2.68.
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, decimals)
                             .ptr;
        const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        const auto point = text.find('.');
        const std::string_view integer = text.substr(0, point);
        // With no decimals to_chars writes no point, and the empty fraction makes Join leave out
        // the separator.
        const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
        return Join(std::signbit(value), integer, fraction, standard->kind == 'N', culture);
      }
      case 'G':
      case 'R':
        if (precision < 0) return shortest();
        break;
      default: break;
    }
    WarnUnsupported(pattern, "a real number");
    return shortest();
  }

  const auto custom = ParseCustom(pattern);
  if (!custom) {
    WarnUnsupported(pattern, "a real number");
    return shortest();
  }
  // Limiting the digits first hides binary noise: 0.1 + 0.2 becomes "3" with scale 0 instead of
  // ending in a stray 4. Zero is set directly because Decimal wants it without digits.
  Decimal number = value == 0 ? Decimal{} : SignificantDigits(value, isFloat ? 7 : 15);
  return ApplyCustom(std::move(number), *custom, culture);
}

std::string Format::Number(double value, std::string_view pattern, const Culture& culture) {
  return Floating(value, false, pattern, culture);
}

std::string Format::Number(float value, std::string_view pattern, const Culture& culture) {
  // The flag remembers that the value began as a float, which selects its shorter digit limits.
  return Floating(static_cast<double>(value), true, pattern, culture);
}

// Gives the same text as Number with an empty pattern, without parsing one.
std::string Format::Shortest(float value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  return ShortestText(ShortestDigits(value), 9, culture);
}

std::string Format::Shortest(double value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  return ShortestText(ShortestDigits(value), 15, culture);
}

// Month first, and only the year is padded: 1 March 2026 is "3/1/2026". The fields are printed as
// given, with no range check and no culture involved.
std::string Format::ShortDate(int year, int month, int day) { return fmt::format("{}/{}/{:04}", month, day, year); }

}  // namespace platform
