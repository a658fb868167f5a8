// The game's number, large-value and countdown texts, in en-US and in cultures that group
// digits differently.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "data/util/TimeSpan.h"
#include "data/util/Utils.h"
#include "platform/format/Culture.h"

namespace {

using namespace tuvex;

// Runs a test body under a culture and restores the one before.
class CultureScope {
 public:
  // The initialiser list reads the current culture before the body replaces it. A name that
  // SetCurrent rejects fails the test but doesn't stop it.
  explicit CultureScope(std::string_view name) : saved_(platform::Culture::Current()) {
    EXPECT_TRUE(platform::Culture::SetCurrent(name)) << name;
  }
  // Runs on every way out of the test body, including the early return of a failed ASSERT, so no
  // culture leaks into the next test.
  ~CultureScope() { platform::Culture::SetCurrent(saved_); }
  // A copy would restore the saved culture a second time, at a moment when another one may be in
  // force.
  CultureScope(const CultureScope&) = delete;
  CultureScope& operator=(const CultureScope&) = delete;

 private:
  platform::Culture saved_;
};

TEST(UtilsFormat, FormatNumberInEnUs) {
  CultureScope culture("en-US");
  // Up to 9999 the number is written in full. From 10000 one decimal is kept and rounded: 10050 is
  // 10.05 thousand and gives 10.1K, 99950 gives 100K. From 100000 the rest is cut instead, so
  // 999999 gives 999K. Negative numbers are never shortened.
  const struct {
    int32_t num;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {1000, "1,000"},
      {9999, "9,999"},
      {10000, "10K"},
      {12345, "12.3K"},
      {10050, "10.1K"},
      {99949, "99.9K"},
      {99950, "100K"},
      {99999, "100K"},
      {100000, "100K"},
      {123456, "123K"},
      {999999, "999K"},
      {1234567, "1,234K"},
      {12345678, "12.3KK"},
      {123456789, "123KK"},
      {2147483647, "2,147KK"},
      {-5, "-5"},
      {-12345, "-12,345"},
      {-2147483647 - 1, "-2,147,483,648"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumber(c.num), c.expected) << c.num;
}

TEST(UtilsFormat, FormatNumberFollowsTheCurrentCulture) {
  // In German the point groups digits and the comma marks decimals; the K stays the same.
  CultureScope culture("de-DE");
  EXPECT_EQ(Utils::FormatNumber(9999), "9.999");
  EXPECT_EQ(Utils::FormatNumber(12345), "12,3K");
  EXPECT_EQ(Utils::FormatNumber(1234567), "1.234K");
}

TEST(UtilsFormat, LargeValueToStringInEnUs) {
  CultureScope culture("en-US");
  // The suffix is picked before rounding: 999999999 is below 1e9, so it stays with m and rounds to
  // 1,000.00m. Past the last suffix the number in front just grows, as 1e84 shows. Negative values
  // are written out whole.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {123.4, "123"},
      {999999, "999,999"},
      {1e6, "1.00m"},
      {1.5e6, "1.50m"},
      {999999999, "1,000.00m"},
      {1e9, "1.00B"},
      {2.5e12, "2.50T"},
      {1.234e15, "1.23q"},
      {5e17, "500.00q"},
      {1e18, "1.00Q"},
      {1e81, "1.00sv"},
      {1e84, "1,000.00sv"},
      {-5e9, "-5,000,000,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::LargeValueToString(c.value), c.expected) << c.value;
}

TEST(UtilsFormat, EveryThresholdGivesItsSuffix) {
  CultureScope culture("en-US");
  const struct {
    double threshold;
    const char* suffix;
  } steps[] = {
      {Utils::m, "m"},   {Utils::B, "B"},   {Utils::T, "T"},   {Utils::q, "q"},   {Utils::Q, "Q"},   {Utils::s, "s"},
      {Utils::S, "S"},   {Utils::o, "o"},   {Utils::N, "N"},   {Utils::d, "d"},   {Utils::U, "U"},   {Utils::D, "D"},
      {Utils::Td, "Td"}, {Utils::qd, "qd"}, {Utils::Qd, "Qd"}, {Utils::sd, "sd"}, {Utils::Sd, "Sd"}, {Utils::Od, "Od"},
      {Utils::Nd, "Nd"}, {Utils::V, "V"},   {Utils::Uv, "Uv"}, {Utils::Dv, "Dv"}, {Utils::Tv, "Tv"}, {Utils::qv, "qv"},
      {Utils::Qv, "Qv"}, {Utils::sv, "sv"},
  };
  // The steps must be listed in ascending order, since each threshold is expected to be 1000 times
  // the one before: 1e6, 1e9 and so on up to 1e81.
  double expectedThreshold = 1e6;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& step = steps[i];
    SCOPED_TRACE(step.suffix);
    // The product picks up rounding errors as it grows, so it is compared within a few units in
    // the last place, not exactly.
    EXPECT_DOUBLE_EQ(step.threshold, expectedThreshold);
    expectedThreshold *= 1000;
    // The threshold itself already belongs to its suffix.
    EXPECT_EQ(Utils::LargeValueToString(step.threshold), std::string("1.00") + step.suffix);
    EXPECT_EQ(Utils::LargeValueToString(step.threshold * 42.5), std::string("42.50") + step.suffix);
    // The last step has no next threshold to stay below.
    if (i + 1 < std::size(steps)) {
      // 0.98 of the next threshold is 980 of this one, so the suffix must not change yet.
      EXPECT_EQ(Utils::LargeValueToString(steps[i + 1].threshold * 0.98), std::string("980.00") + step.suffix);
    }
  }
}

TEST(UtilsFormat, LargeValueToStringInDeDe) {
  CultureScope culture("de-DE");
  EXPECT_EQ(Utils::LargeValueToString(999999), "999.999");
  EXPECT_EQ(Utils::LargeValueToString(1.5e6), "1,50m");
  EXPECT_EQ(Utils::LargeValueToString(234.5e9), "234,50B");
  // Beyond the last suffix the number has both marks: the point groups and the comma starts the
  // decimals.
  EXPECT_EQ(Utils::LargeValueToString(1234.5e81), "1.234,50sv");
}

TEST(UtilsFormat, TimeSpanToString) {
  // With four arguments the first is days, with three it is hours. Days are left out of the text,
  // so exactly one day gives an empty one. Leading zero units are dropped but later ones kept: 1 h
  // 0 min 5 s gives 01h 00m 05s. Fractions are cut, and a negative span gives an empty text.
  const struct {
    TimeSpan span;
    const char* expected;
  } cases[] = {
      {TimeSpan(1, 0, 5), "01h 00m 05s"},
      {TimeSpan(0, 0, 5), "05s"},
      {TimeSpan(0, 3, 0), "03m 00s"},
      {TimeSpan(1, 0, 0, 0), ""},
      {TimeSpan(), ""},
      {TimeSpan(1, 1, 1, 1), "01h 01m 01s"},
      {TimeSpan(12, 34, 56), "12h 34m 56s"},
      {TimeSpan(2, 0, 0), "02h 00m 00s"},
      {TimeSpan(0, 10, 0), "10m 00s"},
      {TimeSpan::FromSeconds(59.9), "59s"},
      {TimeSpan::FromSeconds(0.5), ""},
      {TimeSpan(0, 0, -5), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::TimeSpanToString(c.span), c.expected) << c.span.TotalSeconds();
}

TEST(UtilsFormat, TimeSpanComponents) {
  const TimeSpan span(1, 2, 3, 4);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  // 86400 + 7200 + 180 + 4 = 93784.
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.0);
  // Each component of a negative span carries the sign itself.
  const TimeSpan negative(0, -1, -30);
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
}

TEST(UtilsFormat, SpacesBetweenDigits) {
  // The cut is made at a comma: 1234567 is 12,34,567 in en-IN and leaves 12, while the points of
  // de-DE stay in. The spaces differ too: U+00A0 in Russian and Swedish, the narrow U+202F in
  // French.
  const struct {
    const char* culture;
    int32_t count;
    const char* expected;
  } cases[] = {
      {"ru-RU", 1234567, "1\u00A0234\u00A0567"},
      {"sv-SE", 1234, "1\u00A0234"},
      {"fr-FR", 1234, "1\u202F234"},
      {"ru-RU", 5, "5"},
      {"ru-RU", -1234, "-1\u00A0234"},
      // Cultures that group with a mark keep only what comes before the first one.
      {"en-US", 1234567, "1"},
      {"en-US", 999, "999"},
      {"en-US", -1234, "-1"},
      {"de-DE", 1234567, "1.234.567"},
      {"en-IN", 1234567, "12"},
  };
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so each case starts from the culture that was current before
    // the test.
    CultureScope culture(c.culture);
    EXPECT_EQ(Utils::IntToStringWithSpacesBetweenDigits(c.count), c.expected) << c.culture << " " << c.count;
  }
}

}  // namespace
