// ASCII case folding and trimming for keys, tags and names; bytes beyond ASCII (UTF-8) pass
// through untouched.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/AsciiText.h"

namespace {

using platform::AsciiText;

// Runs the AsciiText functions on small inputs and compares each result with an answer written out
// by hand. Most tests walk a table in which a row holds the input and its expected output, and a
// failure prints that input. The tests share no state, so a new case is usually one more row. Rows
// with UTF-8 bytes check that folding, comparing and trimming leave such bytes alone.
TEST(AsciiText, LowersOnlyAsciiLetters) {
  static_assert(AsciiText::Lower('Q') == 'q');
  EXPECT_EQ(AsciiText::Lower('a'), 'a');
  // '@' and '[' sit directly before 'A' and after 'Z', so they catch a letter range that is one
  // too wide.
  EXPECT_EQ(AsciiText::Lower('@'), '@');
  EXPECT_EQ(AsciiText::Lower('['), '[');
  EXPECT_EQ(AsciiText::Lower("Line-HEIGHT 09"), "line-height 09");
  // "ÄÖ" stays as it is: its UTF-8 bytes are not ASCII letters.
  EXPECT_EQ(AsciiText::Lower("\xC3\x84\xC3\x96X"), "\xC3\x84\xC3\x96x");
  EXPECT_EQ(AsciiText::Lower(""), "");
}

// '[' and '{', like '@' and '`', differ by just the 0x20 bit that also separates 'A' from 'a'. A
// comparison that ignored this bit without first checking for a letter would call them equal.
TEST(AsciiText, ComparesIgnoringAsciiCase) {
  const struct {
    std::string_view a, b;
    bool equal;
  } cases[] = {
      {"color", "COLOR", true}, {"en-US", "EN-us", true}, {"", "", true},
      {"b", "B", true},         {"px", "pX", true},       {"color", "colour", false},
      {"color", "colo", false}, {"a", "", false},         {"\xC3\xA4", "\xC3\x84", false},
      {"[", "{", false},        {"@", "`", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiText::EqualsNoCase(c.a, c.b), c.equal) << '"' << c.a << "\" \"" << c.b << '"';
    // The swapped order matters for "color" and "colo": a loop bounded by the first text's length
    // could accept the shorter one as a match.
    EXPECT_EQ(AsciiText::EqualsNoCase(c.b, c.a), c.equal) << '"' << c.b << "\" \"" << c.a << '"';
  }
}

// The refused characters include the direct neighbours of the three digit ranges. The value for
// "not a digit" is -1 because 0 is a real digit value.
TEST(AsciiText, GivesHexDigitValues) {
  const struct {
    char c;
    int value;
  } cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15}, {'g', -1},
               {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {' ', -1}, {'\xC3', -1}};
  for (const auto& c : cases) EXPECT_EQ(AsciiText::HexDigitValue(c.c), c.value) << c.c;
}

// Trimming stops at the first character outside its set: in the third row the spaces-and-tabs form
// drops the leading tab, then stops at the line feed, and the final line feed shields the space
// before it.
TEST(AsciiText, TrimsBlanksOrJustSpacesAndTabs) {
  const struct {
    std::string_view text, blanks, spacesAndTabs;
  } cases[] = {
      {"x", "x", "x"},
      {"  x y \t", "x y", "x y"},
      {"\t\n\v\f\r x \r\n", "x", "\n\v\f\r x \r\n"},
      {"\n", "", "\n"},
      {" \t ", "", ""},
      {"", "", ""},
      // A no-break space is not an ASCII blank.
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiText::TrimBlanks(c.text), c.blanks) << '"' << c.text << '"';
    EXPECT_EQ(AsciiText::TrimSpacesAndTabs(c.text), c.spacesAndTabs) << '"' << c.text << '"';
  }
}

// A text with n separators gives n + 1 pieces: "a,,b," has three commas and gives four, and an
// empty text gives one empty piece, not an empty list.
TEST(AsciiText, SplitsAtEverySeparatorKeepingEmptyPieces) {
  using Pieces = std::vector<std::string_view>;
  const struct {
    std::string_view text;
    char separator;
    Pieces pieces;
  } cases[] = {
      {"a,b,c", ',', {"a", "b", "c"}},
      {"", ',', {""}},
      {",", ',', {"", ""}},
      {"a,,b,", ',', {"a", "", "b", ""}},
      {" x 1", ' ', {"", "x", "1"}},
      {"id 12 1700000000", ' ', {"id", "12", "1700000000"}},
      {"no separator", ',', {"no separator"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AsciiText::Split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

}  // namespace
