/*
 * Converts text to integers or floating-point values, giving nullopt where the text does not fit.
 * The integer functions share one template that checks digits and range and ignores the culture
 * passed in. The real ones share another, which strips the sign, handles the special names, has
 * the rest rewritten into plain from_chars form and converts that. The rewriting also estimates
 * the size of the number, because from_chars reports overflow and underflow with the same error.
 */
#include "platform/format/NumberParser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/core/AsciiText.h"
#include "platform/core/StrictNumber.h"

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes a leading "+" or "-" off the text; true when it was "-".
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

// Blanks around the number are skipped here and in ParseReal, as .NET skips them: tab to
// carriage return, and space.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = AsciiText::TrimBlanks(text);
  const bool negative = TakeSign(text);
  // With one sign gone only digits may remain, so "+-5", "1,000" and a lone "-" all fail here.
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  const auto magnitude = StrictNumber::Parse<uint64_t>(text);
  if (!magnitude) return std::nullopt;
  const auto max = static_cast<uint64_t>(std::numeric_limits<Int>::max());
  if (!negative) {
    if (*magnitude > max) return std::nullopt;
    return static_cast<Int>(*magnitude);
  }
  // The negative side reaches one further than the positive: for int32_t max is 2147483647, so
  // "-2147483648" has the magnitude max + 1. That value is returned by name, since its magnitude
  // does not fit a positive Int that could be negated.
  if (*magnitude > max + 1) return std::nullopt;
  if (*magnitude == max + 1) return std::numeric_limits<Int>::min();
  return static_cast<Int>(-static_cast<Int>(*magnitude));
}

// Separators that are a kind of space also match a plain space, since people type that.
bool IsSpaceLike(std::string_view separator) {
  return separator == "\u00A0" || separator == "\u202F" || separator == " ";
}

// Rewrites the culture's text into the plain form from_chars reads ("-1234.5e3"); empty on a
// malformed text. `decimalExponent` receives a rough order of magnitude for range failures.
std::string Normalize(std::string_view text, bool negative, const Culture& culture, long& decimalExponent) {
  std::string plain = negative ? "-" : "";
  bool point = false;
  bool anyDigit = false;
  bool nonZeroSeen = false;
  long integerDigits = 0;  // significant digits before the point
  long leadingFractionZeros = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    if (IsDigit(c)) {
      plain.push_back(c);
      anyDigit = true;
      if (c != '0') nonZeroSeen = true;
      if (!point && nonZeroSeen) ++integerDigits;
      if (point && !nonZeroSeen) ++leadingFractionZeros;
      ++i;
    } else if (!point && !culture.decimalSeparator.empty() && rest.starts_with(culture.decimalSeparator)) {
      // The decimal separator is tried before the group separator and taken once; a second one
      // stops the loop and the text is rejected.
      plain.push_back('.');
      point = true;
      i += culture.decimalSeparator.size();
    } else if (!point && anyDigit && !culture.groupSeparator.empty() && rest.starts_with(culture.groupSeparator)) {
      // Group separators are dropped anywhere between the first digit and the point, without
      // checking groups of three: with "," both "1,234" and "12,34" read as 1234.
      i += culture.groupSeparator.size();
    } else if (!point && anyDigit && c == ' ' && IsSpaceLike(culture.groupSeparator)) {
      ++i;
    } else {
      break;
    }
  }
  if (!anyDigit) return {};

  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    // An "e" with no digits after it is not consumed, so "5e" leaves text over and is rejected
    // below.
    if (j < text.size() && IsDigit(text[j])) {
      plain.push_back('e');
      if (negativeExponent) plain.push_back('-');
      while (j < text.size() && IsDigit(text[j])) {
        plain.push_back(text[j]);
        exponent = std::min(exponent * 10 + (text[j] - '0'), 1'000'000'000L);
        ++j;
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }
  if (i != text.size()) return {};
  // Above zero means a large value, otherwise a small one: "12e400" gives 400 + 2 = 402,
  // "0.001e-400" gives -400 - 2 = -402.
  decimalExponent = exponent + (integerDigits > 0 ? integerDigits : -leadingFractionZeros);
  return plain;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const Culture& culture) {
  text = AsciiText::TrimBlanks(text);
  std::string_view body = text;
  const bool negative = TakeSign(body);
  using Limits = std::numeric_limits<Real>;
  // These names are matched before Normalize, which would reject them for having no digit.
  if (AsciiText::EqualsNoCase(body, "infinity") || body == "\u221E")
    return negative ? -Limits::infinity() : Limits::infinity();
  if (AsciiText::EqualsNoCase(body, "nan")) return Limits::quiet_NaN();

  long decimalExponent = 0;
  const std::string plain = Normalize(body, negative, culture, decimalExponent);
  if (plain.empty()) return std::nullopt;
  Real value{};
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // As a double, "1e400" has the estimate 401 and becomes infinity; "-1e-400" has -399 and
    // becomes negative zero.
    const Real magnitude = decimalExponent > 0 ? Limits::infinity() : Real{0};
    return negative ? -magnitude : magnitude;
  }
  if (error != std::errc{} || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> NumberParser::TryParseInt(std::string_view text, const Culture&) {
  return ParseInteger<int32_t>(text);
}

std::optional<int64_t> NumberParser::TryParseLong(std::string_view text, const Culture&) {
  return ParseInteger<int64_t>(text);
}

std::optional<float> NumberParser::TryParseFloat(std::string_view text, const Culture& culture) {
  return ParseReal<float>(text, culture);
}

std::optional<double> NumberParser::TryParseDouble(std::string_view text, const Culture& culture) {
  return ParseReal<double>(text, culture);
}

}  // namespace platform
