// Lenient readers: what they give for stored texts, and that unreadable ones give 0 with a log
// line instead of failing.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/format/Culture.h"

namespace {

using namespace tuvex;

TEST(UtilsParse, WholeNumbers) {
  // Spaces around the number and a sign are accepted. A point or comma makes the whole text
  // unreadable, even as a group mark: 1,000 gives 0, not 1 or 1000. One past the largest int32_t
  // also gives 0 and is not held at the limit.
  const struct {
    std::optional<std::string_view> text;
    int32_t expected;
  } cases[] = {
      {std::nullopt, 0},
      {"", 0},
      {"42", 42},
      {" 7 ", 7},
      {"-13", -13},
      {"+3", 3},
      {"1.5", 0},
      {"1,5", 0},
      {"1,000", 0},
      {"abc", 0},
      {"   ", 0},
      {"2147483648", 0},
      {"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::ParseInt(c.text), c.expected) << c.text.value_or("(absent)");
}

TEST(UtilsParse, RealNumbersReadEitherMarkAsThePoint) {
  // A single comma counts as the decimal point, so 1,5 is 1.5. A text with both marks, like
  // 1.234,5, can't be read that way and gives 0.
  const struct {
    std::optional<std::string_view> text;
    double expected;
  } cases[] = {
      {std::nullopt, 0.0}, {"", 0.0},       {" 1,5 ", 1.5}, {"1.5", 1.5},     {"2,25", 2.25},
      {"-0,5", -0.5},      {"1e3", 1000.0}, {"\t3\n", 3.0}, {"1.234,5", 0.0}, {"x", 0.0},
  };
  for (const auto& c : cases) {
    const std::string label(c.text.value_or("(absent)"));
    EXPECT_FLOAT_EQ(Utils::ParseFloat(c.text), static_cast<float>(c.expected)) << label;
    EXPECT_DOUBLE_EQ(Utils::ParseDouble(c.text), c.expected) << label;
  }
  // Compared without tolerance: the result must be the very float or double that the compiler
  // makes of the same literal.
  EXPECT_EQ(Utils::ParseFloat("0.87"), 0.87f);
  EXPECT_EQ(Utils::ParseDouble("0.1"), 0.1);
}

TEST(UtilsParse, LongNumbers) {
  EXPECT_EQ(Utils::ParseLong(std::nullopt), 0);
  EXPECT_EQ(Utils::ParseLong(""), 0);
  // The largest int64_t, which a detour through double would not keep exactly.
  EXPECT_EQ(Utils::ParseLong("9223372036854775807"), 9223372036854775807LL);
  EXPECT_EQ(Utils::ParseLong(" 12 "), 12);
  EXPECT_EQ(Utils::ParseLong("1,000"), 0);
  EXPECT_EQ(Utils::ParseLong("1.5"), 0);
  const std::string owned = "-77";
  EXPECT_EQ(Utils::ParseLong(owned), -77);
}

TEST(UtilsParse, PinnedToEnUsWhateverTheCurrentCulture) {
  const platform::Culture saved = platform::Culture::Current();
  ASSERT_TRUE(platform::Culture::SetCurrent("de-DE"));
  // The results go into locals first, so the old culture is back before any of them is checked. In
  // de-DE a point groups digits, so 2.5 would be misread if the current culture were used.
  const float comma = Utils::ParseFloat(" 1,5 ");
  const double point = Utils::ParseDouble("2.5");
  const int64_t whole = Utils::ParseLong("-9");
  platform::Culture::SetCurrent(saved);
  EXPECT_FLOAT_EQ(comma, 1.5f);
  EXPECT_DOUBLE_EQ(point, 2.5);
  EXPECT_EQ(whole, -9);
}

TEST(UtilsParse, UnreadableTextIsLogged) {
  // The ring has to be switched on before the calls whose lines are to be read back.
  platform::SetLogRingSize(20);
  platform::ClearLogRing();
  EXPECT_EQ(Utils::ParseInt("1.5"), 0);
  EXPECT_EQ(Utils::ParseLong("twelve"), 0);
  EXPECT_EQ(Utils::ParseInt(""), 0);  // empty is a plain 0, not an error
  // Taken before the ring is set to 0, which in turn comes before the ASSERT that may leave the
  // test. Three calls give two lines, in call order.
  const auto lines = platform::RecentLogLines();
  platform::SetLogRingSize(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("ParseInt"), std::string::npos);
  EXPECT_NE(lines[0].find("1.5"), std::string::npos);
  EXPECT_NE(lines[1].find("ParseLong"), std::string::npos);
}

}  // namespace
