// The one reader of texts that must be a number and nothing else: command lines, scripts,
// settings, keys and data files.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/StrictNumber.h"

namespace {

using platform::StrictNumber;

// Pins down which texts StrictNumber::Parse accepts for integer and floating-point types, and that
// it answers nullopt for the others. The tests come in pairs, one for accepted texts and one for
// refused texts, with many values right at or just past a type's limits. The last two tests cover
// the options ANY_REAL and WITH_PLUS, each of which loosens one rule and leaves the others in
// force.
TEST(StrictNumber, ReadsWholeNumbersWithinTheTypesRange) {
  const struct {
    std::string_view text;
    int32_t expected;
  } cases[] = {
      {"0", 0}, {"42", 42}, {"-7", -7}, {"007", 7}, {"-0", 0}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(StrictNumber::Parse<int32_t>(c.text), c.expected) << c.text;
  // The lowest value has no positive counterpart in its type, so reading the digits first and
  // negating afterwards would overflow.
  EXPECT_EQ(StrictNumber::Parse<int64_t>("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(StrictNumber::Parse<uint64_t>("18446744073709551615"), UINT64_MAX);
  // uint8_t is read as a number, not as a character.
  EXPECT_EQ(StrictNumber::Parse<uint8_t>("255"), 255);
}

// The whole text must be the number: a blank on either side, a leading plus, a fraction or an
// exponent refuses it. The last three texts are well formed but out of range for int32_t.
TEST(StrictNumber, RefusesAnyOtherWholeNumberText) {
  for (std::string_view text :
       {"",    " ",    "-",   "+",     "+1",    " 1",  "1 ",  "\t1",        "1\n",         "1.0",
        "1e3", "0x10", "--1", "1,000", "1 000", "abc", "12a", "2147483648", "-2147483649", "99999999999999999999"}) {
    EXPECT_EQ(StrictNumber::Parse<int32_t>(text), std::nullopt) << '"' << text << '"';
  }
  // An unsigned type takes no minus sign at all, so "-0" is refused here although int32_t reads it
  // as 0. The last text is UINT64_MAX + 1.
  for (std::string_view text : {"-1", "-0", "18446744073709551616"})
    EXPECT_EQ(StrictNumber::Parse<uint64_t>(text), std::nullopt) << text;
  // 256 must be refused, not wrapped to 0.
  EXPECT_EQ(StrictNumber::Parse<uint8_t>("256"), std::nullopt);
}

TEST(StrictNumber, ReadsRealNumbers) {
  const struct {
    std::string_view text;
    double expected;
  } cases[] = {
      {"1.5", 1.5},    {"-0.25", -0.25},    {".5", 0.5},
      {"5.", 5.0},     {"7", 7.0},          {"1e3", 1000.0},
      {"1E-3", 0.001}, {"-2.5e+2", -250.0}, {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  // The comparison is exact, with no tolerance. An empty optional never equals a value, so a
  // refused text fails here too.
  for (const auto& c : cases) EXPECT_EQ(StrictNumber::Parse<double>(c.text), c.expected) << c.text;
  EXPECT_EQ(StrictNumber::Parse<float>("0.1"), 0.1f);
  EXPECT_EQ(StrictNumber::Parse<float>("3.4028235e38"), std::numeric_limits<float>::max());
}

// By default a real number must be finite and decimal. "1e999" is too large for a double and is
// refused, not turned into infinity.
TEST(StrictNumber, RefusesAnyOtherRealNumberText) {
  for (std::string_view text : {"", ".", "e3", "1e", "1.5.2", "+1.5", " 1.5", "1.5 ", "1,5", "0x1p3", "1e999", "-1e999",
                                "inf", "-inf", "infinity", "nan", "NaN", "-nan"}) {
    EXPECT_EQ(StrictNumber::Parse<double>(text), std::nullopt) << '"' << text << '"';
  }
  // 3.5e38 fits a double but exceeds the float maximum of about 3.4028e38, so the limit is that of
  // the requested type.
  EXPECT_EQ(StrictNumber::Parse<float>("3.5e38"), std::nullopt);
}

TEST(StrictNumber, AnyRealAlsoTakesInfinityAndNan) {
  EXPECT_EQ(StrictNumber::Parse<float>("inf", StrictNumber::ANY_REAL), std::numeric_limits<float>::infinity());
  EXPECT_EQ(StrictNumber::Parse<float>("-infinity", StrictNumber::ANY_REAL), -std::numeric_limits<float>::infinity());
  const auto nan = StrictNumber::Parse<float>("nan", StrictNumber::ANY_REAL);
  // This must stop the test on failure, because the next line dereferences the optional. NaN is
  // unequal even to itself, hence isnan in place of EXPECT_EQ.
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
  // Only the finiteness rule loosens: the text must still be the number alone, in range.
  for (std::string_view text : {"+inf", " inf", "inf ", "1e999", "infx"})
    EXPECT_EQ(StrictNumber::Parse<float>(text, StrictNumber::ANY_REAL), std::nullopt) << '"' << text << '"';
  // For an integer type the option changes nothing here.
  EXPECT_EQ(StrictNumber::Parse<int>("12", StrictNumber::ANY_REAL), 12);
}

TEST(StrictNumber, WithPlusTakesOnePlusBeforeTheDigits) {
  EXPECT_EQ(StrictNumber::Parse<int32_t>("+5", StrictNumber::WITH_PLUS), 5);
  EXPECT_EQ(StrictNumber::Parse<int32_t>("-5", StrictNumber::WITH_PLUS), -5);
  EXPECT_EQ(StrictNumber::Parse<int32_t>("+2147483647", StrictNumber::WITH_PLUS), INT32_MAX);
  EXPECT_EQ(StrictNumber::Parse<uint64_t>("+7", StrictNumber::WITH_PLUS), 7u);
  EXPECT_EQ(StrictNumber::Parse<float>("+0.5", StrictNumber::WITH_PLUS), 0.5f);
  // "+-5" guards against dropping the plus and handing "-5" to a signed reader. The range still
  // holds after the plus: the last text is INT32_MAX + 1.
  for (std::string_view text : {"+", "++5", "+-5", "-+5", "+ 5", " +5", "+2147483648"})
    EXPECT_EQ(StrictNumber::Parse<int32_t>(text, StrictNumber::WITH_PLUS), std::nullopt) << '"' << text << '"';
  // WITH_PLUS alone does not admit infinity or NaN.
  for (std::string_view text : {"+inf", "+nan", "+", "+-0.5"})
    EXPECT_EQ(StrictNumber::Parse<float>(text, StrictNumber::WITH_PLUS), std::nullopt) << '"' << text << '"';
}

}  // namespace
