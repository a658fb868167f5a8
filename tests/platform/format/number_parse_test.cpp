// Lenient number reading: the forms .NET's Parse accepts, culture separators, and failure
// (never an exception) for everything else.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/format/Culture.h"
#include "platform/format/NumberParser.h"

namespace {

using namespace platform;

// Checks that NumberParser turns text into an optional value and reports refused text as nullopt.
// The integer readers take surrounding whitespace, one sign and digits; the real-number readers
// also take group separators, a fraction, an exponent and names for infinity and NaN. Results are
// compared exactly, with no tolerance. Named fetches a culture for the tables and, after recording
// a failure, returns en-US for an unknown name.
const Culture& Named(std::string_view name) {
  const Culture* culture = Culture::Find(name);
  EXPECT_NE(culture, nullptr) << name;
  return culture ? *culture : Culture::EnUs();
}

TEST(FormatParse, WholeNumbers) {
  // Both ends of the int32_t range are read, and one step beyond either gives nullopt instead of
  // wrapping round. Whitespace is dropped only at the outside, so "- 5" fails. Digits must be
  // ASCII: U+0663 is an Arabic-Indic three and is refused.
  const struct {
    const char* text;
    std::optional<int32_t> expected;
  } cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-7\n", -7},
      {"+5", 5},
      {"00012", 12},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-5", std::nullopt},
      {"- 5", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"\u0663", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberParser::TryParseInt(c.text, Culture::EnUs()), c.expected) << c.text;
  // The point groups digits in de-DE, but the integer readers accept no grouping, so this is not
  // read as 1234.
  EXPECT_EQ(NumberParser::TryParseInt("1.234", Named("de-DE")), std::nullopt);
}

TEST(FormatParse, LongNumbers) {
  EXPECT_EQ(NumberParser::TryParseLong("12345678901"), 12345678901LL);
  EXPECT_EQ(NumberParser::TryParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(NumberParser::TryParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  // One above the largest int64_t, so it is refused and not clamped.
  EXPECT_EQ(NumberParser::TryParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(NumberParser::TryParseLong(" -3 "), -3);
  EXPECT_EQ(NumberParser::TryParseLong("3.0"), std::nullopt);
}

TEST(FormatParse, RealNumbersInEnUs) {
  const double inf = std::numeric_limits<double>::infinity();
  // Group separators are skipped without checking for groups of three, which is why "1,5" reads as
  // 15. They may not come before the first digit or after the decimal point, so ",5" and "1.5,0"
  // fail. Values out of range are not failures: 1e400 gives infinity and 1e-400 gives zero.
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"1.5", 1.5},          {" -2.25 ", -2.25},    {"+0.5", 0.5},           {"1,234.5", 1234.5},
      {"1,5", 15.0},  // "," groups in en-US
      {".5", 0.5},           {"5.", 5.0},           {"1e3", 1000.0},         {"1E-2", 0.01},
      {"2.5e+2", 250.0},     {"0.1", 0.1},          {"Infinity", inf},       {"-infinity", -inf},
      {"\u221E", inf},       {"1e400", inf},        {"-1e400", -inf},        {"1e-400", 0.0},
      {"1e", std::nullopt},  {"1e+", std::nullopt}, {"1.2.3", std::nullopt}, {"", std::nullopt},
      {".", std::nullopt},   {",5", std::nullopt},  {"1.5,0", std::nullopt}, {"abc", std::nullopt},
      {"1 5", std::nullopt}, {"--1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberParser::TryParseDouble(c.text, Culture::EnUs()), c.expected) << c.text;
  // NaN is unequal to itself, so it cannot be a row in the table, which compares with ==.
  const auto nan = NumberParser::TryParseDouble("NaN", Culture::EnUs());
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(FormatParse, SinglePrecision) {
  EXPECT_EQ(NumberParser::TryParseFloat("0.87", Culture::EnUs()), 0.87f);
  EXPECT_EQ(NumberParser::TryParseFloat("3.4028235e38", Culture::EnUs()), std::numeric_limits<float>::max());
  // 1e39 fits a double but not a float, so the limit that applies is that of the target type.
  EXPECT_EQ(NumberParser::TryParseFloat("1e39", Culture::EnUs()), std::numeric_limits<float>::infinity());
  // Negative zero equals 0.0f, so this does not pin the sign of the result.
  EXPECT_EQ(NumberParser::TryParseFloat("-1e-50", Culture::EnUs()), 0.0f);
  EXPECT_EQ(NumberParser::TryParseFloat("x", Culture::EnUs()), std::nullopt);
}

TEST(FormatParse, CultureSeparators) {
  // The same text depends on the culture: "1.5" is 15 in de-DE, where the point groups, and is
  // refused in ru-RU, where it is neither separator. An ordinary space is accepted in fr-FR in
  // place of U+202F.
  const struct {
    const char* culture;
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"de-DE", "1.234,5", 1234.5},
      {"de-DE", "1,5", 1.5},
      {"de-DE", "1.5", 15.0},
      {"de-DE", "1,2,3", std::nullopt},
      {"fr-FR", "1\u202F234,5", 1234.5},
      {"fr-FR", "1 234,5", 1234.5},
      {"ru-RU", "1\u00A0234,5", 1234.5},
      {"ru-RU", "1.5", std::nullopt},
      {"de-CH", "1\u2019234.5", 1234.5},
      {"ar-SA", "1\u066C234\u066B5", 1234.5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberParser::TryParseDouble(c.text, Named(c.culture)), c.expected) << c.culture << " " << c.text;
}

}  // namespace
