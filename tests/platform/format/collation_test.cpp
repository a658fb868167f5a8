// Name ordering for sorted lists and their letter headings.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/format/Collation.h"

namespace {

using namespace platform;

// Pins the ordering that sorted name lists depend on, at three levels: a whole list sorted through
// Less, single pairs through Compare, and the heading that LetterIndex gives a name. Less serves
// as the predicate of std::sort, so it has to be a strict weak ordering. Text beyond ASCII is
// written as UTF-8 bytes in hex escapes.
TEST(FormatCollation, SortsNamesAsEnUs) {
  // The accented name is split into two literals because b and c are hex digits and would
  // otherwise be read as part of the \xA1 escape.
  std::vector<std::string> names = {"bob",
                                    "Adam",
                                    "\xC3\xA1"
                                    "bc",
                                    "adam",
                                    "Carl",
                                    "10 Men",
                                    "9 Lives",
                                    "_x",
                                    "Zed",
                                    "Bob",
                                    "al",
                                    "a b",
                                    "co-op",
                                    "coop"};
  std::sort(names.begin(), names.end(), Collation::Less);
  // Digits compare as characters, not as numbers, so "10 Men" comes before "9 Lives". The name
  // that starts with an accented a lands after "Zed" instead of joining the A names.
  const std::vector<std::string> expected = {"_x",
                                             "10 Men",
                                             "9 Lives",
                                             "a b",
                                             "adam",
                                             "Adam",
                                             "al",
                                             "bob",
                                             "Bob",
                                             "Carl",
                                             "co-op",
                                             "coop",
                                             "Zed",
                                             "\xC3\xA1"
                                             "bc"};
  EXPECT_EQ(names, expected);
}

TEST(FormatCollation, CaseOnlyBreaksTies) {
  // Case counts only when the letters are equal: "ABC" precedes "abd" because c comes before d,
  // while "abc" against "ABC" falls back to lower case first. In "Ab" against "aB" the first case
  // difference decides.
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"abc", "ABC", -1},
      {"ABC", "abd", -1},
      {"Abd", "abc", 1},
      {"x", "x", 0},
      {"", "a", -1},
      {"a", "", 1},
      {"ab", "abc", -1},
      {"A", "a", 1},
      {"Ab", "aB", 1},
      {"a\x01"
       "b",
       "ab", -1},
  };
  // Reduces a result to -1, 0 or 1, so the size of the number Compare returns does not matter: 7
  // gives 1 - 0 = 1.
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(Collation::Compare(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign; std::sort misbehaves with an order that
    // contradicts itself.
    EXPECT_EQ(sign(Collation::Compare(c.b, c.a)), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(FormatCollation, LetterIndex) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"andre", "A"},
      {"Zed", "Z"},
      {"", ""},
      {"9lives", "9"},
      {"\xC3\xA9lan", "\xC3\x89"},  // e acute to E acute
      {"\xC3\xB1", "\xC3\x91"},
      {"\xC3\xB7x", "\xC3\xB7"},  // the division sign has no capital
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5"},
      {"\xE6\x97", "\xE6\x97"},  // cut short: whatever is there
  };
  // The heading is a whole UTF-8 character, not a byte. Latin-1 small letters sit 0x20 above their
  // capitals, but the same step from the division sign, U+00F7, would reach the multiplication
  // sign, U+00D7, so it must stay as it is.
  for (const auto& c : cases) EXPECT_EQ(Collation::LetterIndex(c.name), c.expected) << c.name;
}

}  // namespace
