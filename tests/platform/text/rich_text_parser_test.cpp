// The rich-text parser: which tags it reads, what stays literal, and that no input breaks it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextLayout.h"

namespace {

using namespace platform;

// Elements store an index into a shared style table, so several can point at one style. A bad
// element index throws through at(). The reference points into t, so t has to outlive it.
const platform::RichTextStyle& StyleAt(const RichText& t, std::size_t i) { return t.styles[t.elements.at(i).style]; }

struct LiteralCase {
  std::string input;
  std::string plain;
};

class RichTextPlainTest : public ::testing::TestWithParam<LiteralCase> {};

// The plain text alone tells the two outcomes apart: a tag that was read disappears, and a tag
// that was refused stays in full. The input is printed on failure because the case's number says
// little.
TEST_P(RichTextPlainTest, VisibleTextIsWhatIsLeftAfterKnownTags) {
  EXPECT_EQ(RichTextParser::Parse(GetParam().input).PlainText(), GetParam().plain) << GetParam().input;
}

// In "<<b>x" the first bracket stays as text and reading resumes at the next one, so the bold tag
// still works and "<x" is left. In "<size>x</size>" the opening tag is refused but the closing tag
// still vanishes. The stray byte FF becomes the replacement character, EF BF BD in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextPlainTest,
    ::testing::Values(LiteralCase{"plain text", "plain text"}, LiteralCase{"<color=#FF0000>red</color> x", "red x"},
                      LiteralCase{"<color=white>w</color>", "w"}, LiteralCase{"<#60FFA9>Sold</color>", "Sold"},
                      LiteralCase{"<b>b</b><i>i</i><u>u</u>", "biu"}, LiteralCase{"<size=25><line-height=75%>Q", "Q"},
                      LiteralCase{"<sprite index=4> Shows", " Shows"}, LiteralCase{"<link=\"id\">go</link>", "go"},
                      // Malformed or unknown tags stay as written.
                      LiteralCase{"<color>x", "<color>x"}, LiteralCase{"<color=>x", "<color=>x"},
                      LiteralCase{"<color=#GG0000>x", "<color=#GG0000>x"},
                      LiteralCase{"<color=#FF0000", "<color=#FF0000"}, LiteralCase{"<size>x</size>", "<size>x"},
                      LiteralCase{"<size=big>x", "<size=big>x"}, LiteralCase{"<line-height=75>x", "<line-height=75>x"},
                      LiteralCase{"<sprite>", "<sprite>"}, LiteralCase{"<sprite index=x>", "<sprite index=x>"},
                      LiteralCase{"<link=>x", "<link=>x"}, LiteralCase{"<blink>x</blink>", "<blink>x</blink>"},
                      LiteralCase{"<b x>y", "<b x>y"}, LiteralCase{"a < b > c", "a < b > c"}, LiteralCase{"<", "<"},
                      LiteralCase{"<<b>x", "<x"}, LiteralCase{"<int>", "<int>"},
                      // Closes with nothing open vanish; unclosed tags simply run on.
                      LiteralCase{"</b>x</color></size></link>", "x"}, LiteralCase{"<b>open", "open"},
                      // Breaks and tabs, written or escaped as data files write them.
                      LiteralCase{"a\nb", "a\nb"}, LiteralCase{"a\\nb\\tc", "a\nb\tc"}, LiteralCase{"a<br>b", "a\nb"},
                      LiteralCase{"no\xC2\xA0"
                                  "break",
                                  "no\xC2\xA0"
                                  "break"},
                      LiteralCase{"bad\xFFutf", "bad\xEF\xBF\xBDutf"}));

TEST(RichTextParser, ColoursNestAsAStackAndCloseInOrder) {
  const RichText t = RichTextParser::Parse("<color=red>a<color=#0000FF80>b</color>c</color>d");
  ASSERT_EQ(t.elements.size(), 4u);
  EXPECT_EQ(StyleAt(t, 0).color, (HtmlColor{255, 0, 0, 255}));
  // Eight hex digits carry alpha in the last pair, so 80 gives an alpha of 128. Six digits or a
  // colour name give full alpha.
  EXPECT_EQ(StyleAt(t, 1).color, (HtmlColor{0, 0, 255, 0x80}));
  // Closing the inner colour brings back red and not the default, which a single remembered colour
  // could not do.
  EXPECT_EQ(StyleAt(t, 2).color, (HtmlColor{255, 0, 0, 255}));
  // With the stack empty the colour is unset, which is different from any actual colour.
  EXPECT_FALSE(StyleAt(t, 3).color.has_value());
}

TEST(RichTextParser, EachKindHasItsOwnStack) {
  // The tags overlap instead of nesting. The closing b ends bold although i was opened later, so x
  // is bold, y is both, z is italic and w is neither. One shared stack would close the wrong tag
  // here.
  const RichText t = RichTextParser::Parse("<b>x<i>y</b>z</i>w");
  ASSERT_EQ(t.elements.size(), 4u);
  EXPECT_TRUE(StyleAt(t, 0).bold);
  EXPECT_FALSE(StyleAt(t, 0).italic);
  EXPECT_TRUE(StyleAt(t, 1).bold && StyleAt(t, 1).italic);
  EXPECT_TRUE(!StyleAt(t, 2).bold && StyleAt(t, 2).italic);
  EXPECT_TRUE(!StyleAt(t, 3).bold && !StyleAt(t, 3).italic);
}

TEST(RichTextParser, SizesAbsoluteRelativeAndStepped) {
  const RichText t = RichTextParser::Parse("<size=50>a<size=150%>b</size><size=-10>c");
  ASSERT_EQ(t.elements.size(), 3u);
  EXPECT_FLOAT_EQ(StyleAt(t, 0).size->Resolve(40), 50);
  // Percentages and steps count from the base size passed to Resolve and not from the enclosing
  // tag. With a base of 40, 150% is 60, where the enclosing 50 would give 75. In the same way -10
  // gives 30 and not 40.
  EXPECT_FLOAT_EQ(StyleAt(t, 1).size->Resolve(40), 60);
  EXPECT_FLOAT_EQ(StyleAt(t, 2).size->Resolve(40), 30);
}

TEST(RichTextParser, SpritesByIndexAndName) {
  const RichText t = RichTextParser::Parse("<sprite index=4><sprite name=star><sprite name=\"redstar\"><sprite=2>");
  // Each sprite tag becomes one element of its own, which is why four tags and no text make four
  // elements.
  ASSERT_EQ(t.elements.size(), 4u);
  for (const auto& e : t.elements) EXPECT_EQ(e.kind, RichTextKind::SPRITE);
  EXPECT_EQ(t.elements[0].spriteIndex, 4);
  EXPECT_EQ(t.elements[1].spriteName, "star");
  EXPECT_EQ(t.elements[2].spriteName, "redstar");
  // The short form with a bare number means the same as index=.
  EXPECT_EQ(t.elements[3].spriteIndex, 2);
}

TEST(RichTextParser, LinksQuotedOrBareShareIds) {
  const RichText t = RichTextParser::Parse("<link=\"shop\">a</link>b<link=shop>c</link><link='x y'>d");
  // There are three link tags but two ids: the quoted and the bare "shop" share an entry, so both
  // parts of the text lead to the same link.
  ASSERT_EQ(t.links.size(), 2u);
  EXPECT_EQ(t.links[0], "shop");
  EXPECT_EQ(t.links[1], "x y");
  EXPECT_EQ(StyleAt(t, 0).link, 0);
  // Text outside a link has the index -1, because 0 is a valid link.
  EXPECT_EQ(StyleAt(t, 1).link, -1);
  EXPECT_EQ(StyleAt(t, 2).link, 0);
  EXPECT_EQ(StyleAt(t, 3).link, 1);
}

TEST(RichTextParser, LineHeightAndUnderline) {
  const RichText t = RichTextParser::Parse("<line-height=120%><u>a</u></line-height>b");
  EXPECT_FLOAT_EQ(StyleAt(t, 0).lineHeightPercent, 120);
  EXPECT_TRUE(StyleAt(t, 0).underline);
  // The default line height is 100 percent, and closing the tag returns to it.
  EXPECT_FLOAT_EQ(StyleAt(t, 1).lineHeightPercent, 100);
  EXPECT_FALSE(StyleAt(t, 1).underline);
}

TEST(RichTextParser, PlainModeReadsNoTags) {
  // With the second argument false, brackets are ordinary characters, so text that merely looks
  // like markup survives whole.
  EXPECT_EQ(RichTextParser::Parse("<b>x</b>", false).PlainText(), "<b>x</b>");
  EXPECT_EQ(RichTextParser::StripTags("<color=#FFD700>$ 100</color> <b>now</b>"), "$ 100 now");
}

// Random junk built from tag fragments and bytes: parsing and laying out must always finish
// with a sane result.
TEST(RichTextParser, JunkNeverBreaksParsingOrLayout) {
  // A fixed seed makes the same junk on every run, so a failing round can be repeated.
  platform::SeedRandom(77);
  // The pieces are chosen to come close to real tags: openings without an end, quotes that stay
  // open, a very large number, a negative one, multi-byte characters and a byte that is invalid in
  // UTF-8.
  const std::vector<std::string> pieces = {"<",        ">",
                                           "/",        "=",
                                           "\"",       "'",
                                           "#",        "%",
                                           "color",    "size",
                                           "b",        "i",
                                           "u",        "sprite",
                                           "index",    "name",
                                           "link",     "line-height",
                                           "#FF00FF",  "12",
                                           "-3",       "999999999",
                                           " ",        "\n",
                                           "\\n",      "\t",
                                           "\xC2\xA0", "\xE2\x80\xA6",
                                           "\xFF",     "é",
                                           "</",       "<color=",
                                           "<size=",   "<sprite index=",
                                           "<link=\"", "W",
                                           "word "};
  for (int round = 0; round < 600; ++round) {
    std::string junk;
    // The upper end has to be exclusive, since the same call picks an index from pieces below. A
    // round therefore joins 0 to 79 pieces, and empty input is among the cases.
    const int n = platform::RandomInt(0, 80);
    for (int k = 0; k < n; ++k) {
      // About one piece in five is a raw byte from 1 to 255, which also produces broken UTF-8
      // sequences.
      if (platform::RandomFraction() < 0.2f)
        junk += static_cast<char>(platform::RandomInt(1, 256));
      else
        junk += pieces[platform::RandomInt(0, static_cast<int>(pieces.size()))];
    }
    const RichText t = RichTextParser::Parse(junk);
    // The layout looks up styles by this index, so one past the end would read outside the table.
    for (const auto& e : t.elements) ASSERT_LT(static_cast<std::size_t>(e.style), t.styles.size()) << junk;
    platform::TextSettings settings;
    settings.fontSize = 30;
    // The auto-size cycle has length 3 and the overflow cycle has length 4, so they line up again
    // after 12 rounds. The 600 rounds run each combination 50 times.
    settings.autoSize = (round % 3) == 0;
    settings.overflow = static_cast<platform::TextOverflow>(round % 4);
    const auto layout = platform::TextLayout::Layout(t, settings, 200, 120);
    ASSERT_TRUE(std::isfinite(layout.contentHeight)) << junk;
    // An element gives at most one glyph. The extra one allows for the dots that the ellipsis mode
    // appends.
    ASSERT_LE(layout.glyphs.size(), t.elements.size() + 1) << junk;
    for (const auto& g : layout.glyphs) ASSERT_TRUE(std::isfinite(g.x) && std::isfinite(g.baseline)) << junk;
  }
}

TEST(RichTextParser, LongHostileInputIsReadInOnePass) {
  std::string text;
  // The three pieces repeat in turn, so no colour tag is ever complete and bold is opened
  // thousands of times without a close. A parser that searched the rest of the text again at every
  // bracket would take quadratic time here.
  for (int i = 0; i < 20000; ++i) text += (i % 3 == 0) ? "<color=#" : (i % 3 == 1 ? "<b>" : "<");
  const RichText t = RichTextParser::Parse(text);
  // The unfinished colour tags stay as text, eight characters each, so far more than 20000
  // elements remain.
  EXPECT_GT(t.elements.size(), 20000u);
  // Unbalanced opens never leave a style list that grows with every character.
  EXPECT_LE(t.styles.size(), 20000u);
}

}  // namespace
