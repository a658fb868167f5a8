// Number patterns against the texts .NET gives for them, in en-US and in cultures with other
// separators and groupings.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"

namespace {

using namespace platform;

// Checks the texts that Format gives for numbers and dates, mostly through tables of value,
// pattern and expected string. Most calls pass a culture, so they do not depend on the current
// one; the test that switches the current culture restores it. Named looks up a culture for the
// tables. On an unknown name it records a failure and returns en-US, so there is still a valid
// reference and the remaining cases run. Unsupported patterns are checked through both their
// fallback text and the log.
const Culture& Named(std::string_view name) {
  const Culture* culture = Culture::Find(name);
  EXPECT_NE(culture, nullptr) << name;
  return culture ? *culture : Culture::EnUs();
}

// The value is an int64_t so that these cases take the integer overload. The largest one has 19
// digits, more than a double can hold exactly.
struct IntCase {
  int64_t value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, WholeNumbersInEnUs) {
  // N groups digits and shows two decimals unless told otherwise. D pads to a minimum number of
  // digits and does not count the sign, so -5 under D2 is "-05". In custom patterns 0 forces a
  // digit while # shows only a significant one, which leaves an empty text for 0 under "#".
  // Literal characters are copied, and the minus goes before them: -5 under "$0" is "-$5".
  const IntCase cases[] = {
      {1234567, "N0", "1,234,567"},
      {1234567, "N2", "1,234,567.00"},
      {1234, "N", "1,234.00"},
      {1234, "n3", "1,234.000"},
      {-1234567, "N0", "-1,234,567"},
      {0, "N0", "0"},
      {999, "N0", "999"},
      {1000, "N0", "1,000"},
      {1000, "#,0", "1,000"},
      {-9999, "#,0", "-9,999"},
      {0, "#,0", "0"},
      {123456789, "#,0", "123,456,789"},
      {5, "00", "05"},
      {123, "00", "123"},
      {-5, "00", "-05"},
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "D2", "123"},
      {7, "D", "7"},
      {7, "d3", "007"},
      {5, "0.00", "5.00"},
      {5, "0.#", "5"},
      {1200, "0.#", "1200"},
      {5, "F1", "5.0"},
      {12345, "F", "12345.00"},
      {42, "G", "42"},
      {42, "", "42"},
      {0, "#", ""},
      {5, "$0.00", "$5.00"},
      {-5, "$0", "-$5"},
      {42, "0 pts", "42 pts"},
      {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<int64_t>::max(), "D", "9223372036854775807"},
  };
  // The smallest int64_t has no positive counterpart in its own type, so its digits cannot be had
  // by simply negating it.
  for (const auto& c : cases)
    EXPECT_EQ(Format::Number(c.value, c.pattern, Culture::EnUs()), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatNumber, OtherIntegerTypes) {
  // This value lies above the int64_t range, so it must not pass through a signed type on its way
  // to text.
  EXPECT_EQ(Format::Number(std::numeric_limits<uint64_t>::max(), "N0", Culture::EnUs()), "18,446,744,073,709,551,615");
  EXPECT_EQ(Format::Number(std::numeric_limits<int32_t>::min(), "#,0", Culture::EnUs()), "-2,147,483,648");
  // Four digits are padded apart from the sign: 300 becomes 0300, then the minus is put in front.
  EXPECT_EQ(Format::Number(static_cast<int16_t>(-300), "D4", Culture::EnUs()), "-0300");
}

struct RealCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Standard patterns round the exact binary value, ties to even; custom ones round 15
// significant digits half away from zero. 2.675 is stored as 2.67499999..., 0.125 exactly.
TEST(FormatNumber, RealNumbersInEnUs) {
  // A result that rounds to zero loses its minus, as -0.001 does under N2. Rounding can carry into
  // a new digit: 99.999 under "0.#" becomes 100.0, and the optional zero is then dropped. The
  // 15-digit limit shows in 123456789012345678 under "#,0": it is cut to 123456789012346 and
  // filled up with three zeros.
  const RealCase cases[] = {
      {1234.5678, "N2", "1,234.57"},
      {1234.5678, "N", "1,234.57"},
      {1234.5678, "n3", "1,234.568"},
      {1234.5, "N0", "1,234"},
      {1235.5, "N0", "1,236"},
      {0.125, "N2", "0.12"},
      {0.375, "N2", "0.38"},
      {2.675, "N2", "2.67"},
      {1.005, "N2", "1.00"},
      {-1.5, "N1", "-1.5"},
      {-0.001, "N2", "0.00"},
      {-0.0, "N0", "0"},
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {999.99999899999, "N2", "1,000.00"},
      {2.675, "0.00", "2.68"},
      {0.125, "0.00", "0.13"},
      {2.5, "00", "03"},
      {1.25, "0.#", "1.3"},
      {1.24, "0.#", "1.2"},
      {12.0, "0.#", "12"},
      {12.345, "0.#", "12.3"},
      {99.999, "0.#", "100"},
      {0.04, "0.#", "0"},
      {-0.04, "0.#", "0"},
      {0.5, "0.#", "0.5"},
      {0.5, "#.#", ".5"},
      {0.0, "0.00", "0.00"},
      {0.999, "0.00", "1.00"},
      {3.14159, "0.00", "3.14"},
      {-3.14159, "0.00", "-3.14"},
      {1234567.891, "#,0", "1,234,568"},
      {1234567.891, "#,0.00", "1,234,567.89"},
      {0.006, "0.##", "0.01"},
      {0.0004, "0.00", "0.00"},
      {123456789012345678.0, "#,0", "123,456,789,012,346,000"},
      {1.5, "F0", "2"},
      {2.5, "F0", "2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format::Number(c.value, c.pattern, Culture::EnUs()), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatNumber, FloatsUseSevenDigitsForCustomPatterns) {
  // 1.05f is 1.04999995...: seven digits read 1.050000, which rounds up.
  EXPECT_EQ(Format::Number(1.05f, "0.0", Culture::EnUs()), "1.1");
  // Widening keeps the stored value but selects the 15-digit rule: 1.04999995231628 is below the
  // midpoint, so it rounds down to 1.0.
  EXPECT_EQ(Format::Number(static_cast<double>(1.05f), "0.0", Culture::EnUs()), "1.0");
  EXPECT_EQ(Format::Number(0.87f, "0.00", Culture::EnUs()), "0.87");
  EXPECT_EQ(Format::Number(0.87f, "N2", Culture::EnUs()), "0.87");
}

TEST(FormatNumber, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  // Values that are not finite ignore the pattern: no decimals or grouping are added, though
  // negative infinity keeps its minus.
  EXPECT_EQ(Format::Number(std::nan(""), "N2", Culture::EnUs()), "NaN");
  EXPECT_EQ(Format::Number(inf, "#,0", Culture::EnUs()), "\u221E");
  EXPECT_EQ(Format::Number(-inf, "N0", Culture::EnUs()), "-\u221E");
  EXPECT_EQ(Format::Shortest(std::numeric_limits<float>::quiet_NaN(), Culture::EnUs()), "NaN");
}

TEST(FormatNumber, CultureSeparatorsAndGroupSizes) {
  struct Case {
    const char* culture;
    double value;
    const char* pattern;
    const char* expected;
  };
  // A separator can take several bytes in UTF-8: U+202F takes three and U+00A0 two, so it has to
  // be handled as a string and not as one char. In en-IN the last three digits form a group and
  // the rest go in pairs: 123456789 splits into 12, 34, 56 and 789.
  const Case cases[] = {
      {"de-DE", 1234567.891, "N2", "1.234.567,89"},
      {"de-DE", 1234567, "N0", "1.234.567"},
      {"de-DE", 0.5, "0.#", "0,5"},
      {"de-DE", 9999, "#,0", "9.999"},
      {"fr-FR", 1234567, "N0", "1\u202F234\u202F567"},
      {"ru-RU", 1234.5, "N1", "1\u00A0234,5"},
      {"en-IN", 123456789, "N0", "12,34,56,789"},
      {"en-IN", 100000, "#,0", "1,00,000"},
      {"en-IN", 1234, "N0", "1,234"},
      {"hi-IN", 12345.678, "N2", "12,345.68"},
      {"de-CH", 1234567.5, "N1", "1\u2019234\u2019567.5"},
      {"ja-JP", 1234567, "N0", "1,234,567"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format::Number(c.value, c.pattern, Named(c.culture)), c.expected) << c.culture << " " << c.value;
  EXPECT_EQ(Format::Number(1234567, "N0", Named("sv-SE")), "1\u00A0234\u00A0567");
}

TEST(FormatNumber, CurrentCultureIsUsedWhenNoneIsNamed) {
  const Culture saved = Culture::Current();
  // If the switch fails the test ends here, and there is nothing to restore because a failed
  // SetCurrent keeps the old culture.
  ASSERT_TRUE(Culture::SetCurrent("de-DE"));
  const std::string grouped = Format::Number(1234.5, "N1");
  const std::string shortest = Format::Shortest(0.87f);
  // Both texts are already made, so the culture can go back before they are checked; the last
  // expectation confirms that it did.
  Culture::SetCurrent(saved);
  EXPECT_EQ(grouped, "1.234,5");
  EXPECT_EQ(shortest, "0,87");
  EXPECT_EQ(Format::Number(1234.5, "N1"), "1,234.5");
}

TEST(FormatShortest, RoundTripText) {
  // The shortest digits that read back as the same value are expected, so a third as a float needs
  // only 0.33333334. Exponents start below 0.0001, and from 1E+09 for these floats but 1E+15 for
  // doubles. They have at least two digits, as in 1E-05.
  const struct {
    double value;
    bool asFloat;
    const char* expected;
  } cases[] = {
      {0.87, true, "0.87"},
      {0.1, true, "0.1"},
      {1.0 / 3.0, true, "0.33333334"},
      {100.0, true, "100"},
      {1e-5, true, "1E-05"},
      {0.0001, true, "0.0001"},
      {123456789.0, true, "123456790"},
      {1e9, true, "1E+09"},
      {-2.5, true, "-2.5"},
      {0.0, true, "0"},
      {-0.0, true, "0"},
      {1e15, false, "1E+15"},
      {1e14, false, "100000000000000"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {1.5e-7, false, "1.5E-07"},
      {1.7976931348623157e308, false, "1.7976931348623157E+308"},
      {0.87, false, "0.87"},
  };
  for (const auto& c : cases) {
    // The table stores doubles, so float cases are narrowed here to reach the float overload;
    // without the cast 0.1 would be tested twice as a double.
    const std::string text = c.asFloat ? Format::Shortest(static_cast<float>(c.value), Culture::EnUs())
                                       : Format::Shortest(c.value, Culture::EnUs());
    EXPECT_EQ(text, c.expected) << c.value;
  }
  // G and R without a precision give the same kind of text as Shortest.
  EXPECT_EQ(Format::Number(0.87f, "G", Culture::EnUs()), "0.87");
  EXPECT_EQ(Format::Number(2.5e-9, "R", Culture::EnUs()), "2.5E-09");
}

TEST(FormatNumber, UnsupportedPatternsFallBackToThePlainValueAndWarn) {
  platform::SetLogRingSize(50);
  // The ring is emptied so that the count below covers only the warnings of this test.
  platform::ClearLogRing();
  EXPECT_EQ(Format::Number(255, "X2", Culture::EnUs()), "255");
  // D is for whole numbers, so with a double it counts as unsupported even though the same pattern
  // works for an integer.
  EXPECT_EQ(Format::Number(1.5, "D2", Culture::EnUs()), "1.5");
  EXPECT_EQ(Format::Number(0.25, "0%", Culture::EnUs()), "0.25");
  EXPECT_EQ(Format::Number(12, "0;(0)", Culture::EnUs()), "12");
  EXPECT_EQ(Format::Number(1234, "0,", Culture::EnUs()), "1234");
  int warnings = 0;
  for (const auto& line : platform::RecentLogLines())
    if (line.find("not supported") != std::string::npos) ++warnings;
  // Five calls, five lines: each unsupported pattern used above warns once.
  EXPECT_EQ(warnings, 5);
  platform::SetLogRingSize(0);
}

TEST(FormatDate, MonthDayYear) {
  EXPECT_EQ(Format::ShortDate(2024, 3, 7), "3/7/2024");
  EXPECT_EQ(Format::ShortDate(1999, 12, 31), "12/31/1999");
  // Arguments run year, month, day while the text runs month, day, year. Only the year is padded,
  // to four digits.
  EXPECT_EQ(Format::ShortDate(5, 1, 2), "1/2/0005");
}

}  // namespace
