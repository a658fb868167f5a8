// Text layout and fonts: measuring against SDL_ttf itself, wrapping, alignment, auto-size,
// overflow, links, sprites, fallback faces and the baked picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/assets/Image.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextBaker.h"
#include "platform/text/TextLayout.h"

namespace {

using namespace platform;

// Settings not named here keep the struct's defaults. The result is a copy, so a test can change
// its own settings and still compare against a fresh Body().
TextSettings Body(float size = 40) {
  TextSettings s;
  s.font = "body";
  s.fontSize = size;
  return s;
}

// The text is parsed with tags on, so markup adds nothing to the width. No box is passed, so this
// is the unwrapped width, margins and character spacing included.
float Width(std::string_view text, const TextSettings& s) {
  return TextLayout::PreferredWidth(RichTextParser::Parse(text), s);
}

// The default height of 1000 keeps the vertical fit out of tests that are about width. Tests of
// overflow or vertical alignment pass their own height.
TextLayoutResult Lay(std::string_view text, const TextSettings& s, float w, float h = 1000) {
  return TextLayout::Layout(RichTextParser::Parse(text), s, w, h);
}

// Ink of the baked picture: sum of alpha and its bounds.
struct Ink {
  double sum = 0;
  // The bounds start inverted, so the first inked pixel sets all four. A picture without ink keeps
  // x1 below x0. Both ends are inclusive, so x1 - x0 is one less than the width in pixels.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
// Expects four bytes per pixel with alpha in the fourth, so a surface in another layout has to be
// converted first.
Ink InkOf(SDL_Surface* s) {
  Ink ink;
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows are stepped by pitch, which is in bytes and may be larger than w * 4 when the surface
      // pads its rows.
      const uint8_t a = px[y * s->pitch + x * 4 + 3];
      // Clear pixels must not widen the bounds. Any alpha above zero counts, so faint antialiased
      // edges belong to the ink.
      if (!a) continue;
      ink.sum += a;
      ink.x0 = std::min(ink.x0, x);
      ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x);
      ink.y1 = std::max(ink.y1, y);
    }
  return ink;
}

TEST(FontLibrary, RolesResolveToThePackagedFaces) {
  auto& fonts = FontLibrary::Instance();
  const auto display = fonts.Resolve("display", FontStyle::REGULAR);
  ASSERT_TRUE(display);
  // The check looks at the file name alone, so it holds wherever the fonts are unpacked.
  EXPECT_NE(display->file.filename().string().find("BebasNeue"), std::string::npos);
  const auto body = fonts.Resolve("body", FontStyle::BOLD);
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->synthBold) << "a real bold cut exists";
  const auto heading = fonts.Resolve("heading", FontStyle::REGULAR);
  ASSERT_TRUE(heading);
  // Either face satisfies the heading role here, so the test passes with whichever of the two is
  // resolved.
  EXPECT_TRUE(heading->file.filename().string().find("LeagueSpartan") != std::string::npos ||
              heading->file.filename().string().find("Lato") != std::string::npos);
  // Bebas Neue has no italic: it is slanted in code.
  const auto slanted = fonts.Resolve("display", FontStyle::ITALIC);
  ASSERT_TRUE(slanted);
  EXPECT_TRUE(slanted->synthItalic);
}

// The reference opens the very file that the role resolves to, so a difference can come from
// measuring but not from a different face.
TEST(FontLibrary, MeasuresAsSdlTtfDoes) {
  const auto file = FontLibrary::Instance().Resolve("body", FontStyle::REGULAR);
  ASSERT_TRUE(file);
  TTF_Font* font = TTF_OpenFont(file->file.string().c_str(), 40);
  ASSERT_NE(font, nullptr);
  // Hinting can change glyph advances, so the reference font is set to light hinting before it
  // measures anything.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // The samples mix plain words with pairs that fonts often kern, such as AV and To, and with
  // digits and commas.
  for (const char* text : {"Hello world", "Wrestling Promotion", "AVA To.", "1,234,567"}) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    // SDL_ttf reports whole pixels while Width returns a fraction, so the two may differ by up to
    // 2 pixels over the whole string.
    EXPECT_NEAR(Width(text, Body(40)), w, 2.0) << text;
  }
  TTF_CloseFont(font);
}

TEST(FontLibrary, MissingGlyphsFallBackAlongTheChain) {
  auto& fonts = FontLibrary::Instance();
  // An arrow Bebas Neue lacks is drawn by a face behind it.
  const auto arrow = fonts.Glyph("display", FontStyle::REGULAR, 40, U'\u2192');
  EXPECT_TRUE(arrow.provided);
  EXPECT_GT(arrow.advance, 0);
  // This is a private-use code point that the faces in the chain are expected to lack. The lookup
  // then has to report the glyph as not provided instead of failing.
  const auto none = fonts.Glyph("display", FontStyle::REGULAR, 40, U'\U0010FFFD');
  EXPECT_FALSE(none.provided);
  // An unknown face measures as the body face.
  EXPECT_FLOAT_EQ(fonts.Glyph("no-such-face", FontStyle::REGULAR, 40, U'A').advance,
                  fonts.Glyph("body", FontStyle::REGULAR, 40, U'A').advance);
}

// A size of 40.4 is 1.01 times 40, so a text 100 wide at 40 has to be 101 wide at 40.4. If the
// fractional size were hinted by itself, the advances could round differently and the ratio would
// drift.
TEST(TextLayout, FractionalSizesScaleTheWholeSize) {
  EXPECT_NEAR(Width("Measure", Body(40.4f)), Width("Measure", Body(40)) * 40.4f / 40, 0.01);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksLongWords) {
  const float two = Width("aaa bbb", Body());
  // One unit of slack lets the first two words fit despite float error, while the third word has
  // to wrap.
  const auto layout = Lay("aaa bbb ccc", Body(), two + 1);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The line is as wide as the two words alone, so the space at which it broke is not counted.
  EXPECT_NEAR(layout.lines[0].width, two, 0.01);
  EXPECT_FALSE(layout.brokeWord);
  // There are sixteen letters and no space in a box about six letters wide, so the word itself
  // must be split, and brokeWord must report it. Two lines of six would hold just twelve letters,
  // hence three or more.
  const auto broken = Lay("abcdefghijklmnop", Body(), Width("abcdef", Body()) + 1);
  EXPECT_GE(broken.lines.size(), 3u);
  EXPECT_TRUE(broken.brokeWord);
  // The allowed width is the box, which has 1 unit of slack, plus 0.01 for float error.
  for (const auto& line : broken.lines) EXPECT_LE(line.width, Width("abcdef", Body()) + 1.01);
}

TEST(TextLayout, NoBreakSpaceHoldsWordsTogether) {
  const float w = Width("aaa bbb", Body()) + 1;
  // The literal is split because a hex escape takes as many hex digits as follow it, and b is a
  // hex digit. Written together, \xA0bbb would be read as one oversized escape.
  EXPECT_EQ(Lay("x aaa\xC2\xA0"
                "bbb",
                Body(), w)
                .lines.size(),
            2u);
  // The line count cannot tell the two behaviours apart: a break at the no-break space would also
  // give two lines, "x aaa" and "bbb". The second line's width shows that both words moved down
  // together, with a gap as wide as a normal space.
  EXPECT_EQ(Lay("x aaa\xC2\xA0"
                "bbb",
                Body(), w)
                .lines[1]
                .width,
            Width("aaa bbb", Body()));
}

TEST(TextLayout, HardBreaksKeepEmptyLinesTheirHeight) {
  const auto layout = Lay("a\nb\n\nc", Body(), 1000);
  // Three newlines make four lines, and the third has no glyphs from which to take a height.
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_FLOAT_EQ(layout.lines[2].height, layout.lines[0].height);
  EXPECT_FLOAT_EQ(layout.contentHeight, 4 * layout.lines[0].height);
}

TEST(TextLayout, PreferredHeightMatchesLayoutAndGrowsAsWidthShrinks) {
  const auto text =
      RichTextParser::Parse("There is a one-time cost of <color=#FF606C>$ 100</color> to autofill the Merch Table.");
  // The margins add up to 16. PreferredHeight includes them and contentHeight does not, which is
  // why 16 is added in the comparison below.
  TextSettings s = Body(36);
  s.marginTop = 10;
  s.marginBottom = 6;
  float previous = 0;
  // The widths go from wide to narrow, so the height may stay the same or grow from one step to
  // the next but must not fall.
  for (float w : {2000.f, 800.f, 400.f, 200.f}) {
    const float h = TextLayout::PreferredHeight(text, s, w);
    EXPECT_FLOAT_EQ(h, TextLayout::Layout(text, s, w, 5000).contentHeight + 16);
    EXPECT_GE(h, previous);
    previous = h;
  }
  // After the loop, previous holds the height at width 200. The strict comparison rules out a
  // layout that never wraps, which the loop's checks alone would accept.
  EXPECT_GT(previous, TextLayout::PreferredHeight(text, s, 2000));
}

TEST(TextLayout, MarginsAndSpacingAddToTheWidth) {
  TextSettings s = Body();
  const float plain = Width("abcd", s);
  s.marginLeft = 7;
  s.marginRight = 5;
  EXPECT_FLOAT_EQ(Width("abcd", s), plain + 12);
  // The margins are cleared first so that the next width shows the effect of spacing alone.
  s.marginLeft = s.marginRight = 0;
  s.characterSpacing = 3;
  // Spacing goes between characters and not after the last one: four letters have three gaps, and
  // 3 * 3 = 9.
  EXPECT_NEAR(Width("abcd", s), plain + 9, 0.01);
}

struct AlignCase {
  TextAlignH h;
  TextAlignV v;
};
class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

// The expected positions are worked out again from the box, the margins and the measured line
// sizes, so the test does not depend on the metrics of a particular font.
TEST_P(TextAlignTest, LinesSitWhereTheAlignmentSays) {
  TextSettings s = Body();
  s.alignH = GetParam().h;
  s.alignV = GetParam().v;
  s.marginLeft = 10;
  s.marginRight = 20;
  // The two lines differ in width, so centred and right-aligned text must give each its own left
  // edge. Shifting the block as a whole would fail.
  const auto layout = Lay("Short\nA longer line", s, 600, 400);
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const auto& line : layout.lines) {
    const float inner = 600 - 30;
    const float expected = s.alignH == TextAlignH::LEFT     ? 10
                           : s.alignH == TextAlignH::CENTER ? 10 + (inner - line.width) / 2
                                                            : 10 + inner - line.width;
    EXPECT_NEAR(line.left, expected, 0.01);
  }
  const float top = layout.lines.front().top, bottom = layout.lines.back().top + layout.lines.back().height;
  // No vertical margin is set, so a block 100 high in the box of 400 would start at 0, 150 or 300.
  const float expectedTop = s.alignV == TextAlignV::TOP      ? 0
                            : s.alignV == TextAlignV::MIDDLE ? (400 - layout.contentHeight) / 2
                                                             : 400 - layout.contentHeight;
  EXPECT_NEAR(top, expectedTop, 0.01);
  // The lines touch without gaps, so the distance from the first top to the last bottom is the
  // content height.
  EXPECT_NEAR(bottom - top, layout.contentHeight, 0.01);
}

// Four of the nine pairs are enough to use each horizontal and each vertical value at least once.
INSTANTIATE_TEST_SUITE_P(All, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlignH::LEFT, TextAlignV::TOP},
                                           AlignCase{TextAlignH::CENTER, TextAlignV::MIDDLE},
                                           AlignCase{TextAlignH::RIGHT, TextAlignV::BOTTOM},
                                           AlignCase{TextAlignH::CENTER, TextAlignV::BOTTOM}));

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
  TextSettings s = Body();
  s.autoSize = true;
  s.minSize = 10;
  s.maxSize = 90;
  const auto text = RichTextParser::Parse("Double Disqualification tonight");
  const auto layout = TextLayout::Layout(text, s, 300, 120);
  // Strict bounds on both sides show that a size was searched for and that neither limit was
  // simply returned.
  EXPECT_LT(layout.fontSize, 90);
  EXPECT_GT(layout.fontSize, 10);
  // Splitting a word does not count as fitting. The size has to shrink until the long word stands
  // whole on a line of 300.
  EXPECT_FALSE(layout.brokeWord);
  EXPECT_LE(layout.contentHeight, 120.01);
  // Half a unit more no longer fits.
  TextSettings bigger = s;
  // Auto-size is switched off so that the slightly larger size is laid out as given. One failure
  // out of three is enough: too tall, a split word or too wide.
  bigger.autoSize = false;
  bigger.fontSize = layout.fontSize + 0.5f;
  const auto over = TextLayout::Layout(text, bigger, 300, 120);
  EXPECT_TRUE(over.contentHeight > 120.01 || over.brokeWord || over.contentWidth > 300.01);
  // Short text takes the maximum; text that never fits the minimum.
  EXPECT_FLOAT_EQ(TextLayout::Layout(RichTextParser::Parse("Hi"), s, 300, 200).fontSize, 90);
  // Four hundred capitals without a space cannot fit even at size 10, so the search stops at the
  // minimum and does not go below it.
  EXPECT_FLOAT_EQ(TextLayout::Layout(RichTextParser::Parse(std::string(400, 'W')), s, 300, 120).fontSize, 10);
}

TEST(TextLayout, TruncateAndEllipsisKeepWhatFits) {
  TextSettings s = Body(40);
  const auto full = Lay("one two three four five six seven eight", s, 200, 10000);
  ASSERT_GT(full.lines.size(), 3u);
  // The bottom of the second line is the height needed for two lines. It can serve as a box height
  // because the text starts at the top of its box.
  const float twoLines = full.lines[1].top + full.lines[1].height;
  s.overflow = TextOverflow::TRUNCATE;
  // One extra unit leaves room for float error but is far too little for a third line.
  const auto cut = Lay("one two three four five six seven eight", s, 200, twoLines + 1);
  EXPECT_EQ(cut.lines.size(), 2u);
  EXPECT_TRUE(cut.truncated);
  s.overflow = TextOverflow::ELLIPSIS;
  const auto dots = Lay("one two three four five six seven eight", s, 200, twoLines + 1);
  ASSERT_EQ(dots.lines.size(), 2u);
  ASSERT_FALSE(dots.glyphs.empty());
  EXPECT_EQ(dots.glyphs.back().codepoint, U'\u2026');
  // The dots have to fit inside the box too, so glyphs are dropped from the end of the line when
  // there is no room left for them.
  EXPECT_LE(dots.lines.back().width, 200.01);
  // A single line that is too wide ends in dots as well.
  s.wrap = false;
  const auto single = Lay("a very long single line of text", s, 150, 100);
  EXPECT_EQ(single.glyphs.back().codepoint, U'\u2026');
  EXPECT_LE(single.lines.back().width, 150.01);
}

TEST(TextLayout, UpperCaseMeasuresAsCapitals) {
  TextSettings s = Body();
  s.upperCase = true;
  // The right side uses settings without upperCase, so both widths come from the same capitals.
  // The accented letter shows that the mapping reaches beyond ASCII.
  EXPECT_FLOAT_EQ(Width("héllo", s), Width("HÉLLO", Body()));
  EXPECT_EQ(TextLayout::ToUpper(U'ж'), U'Ж');
}

TEST(TextLayout, SizeAndLineHeightTagsChangeTheLines) {
  const auto normal = Lay("A\nB", Body(40), 1000);
  // The size tag closes before the newline, so it may raise the first line but must leave the
  // second at its normal height.
  const auto big = Lay("<size=80>A</size>\nB", Body(40), 1000);
  // Doubling the size should roughly double the line height. The factor 1.8 leaves room for
  // rounding in the font's metrics.
  EXPECT_GT(big.lines[0].height, normal.lines[0].height * 1.8f);
  EXPECT_FLOAT_EQ(big.lines[1].height, normal.lines[1].height);
  EXPECT_FLOAT_EQ(big.glyphs[0].size, 80);
  const auto tall = Lay("<line-height=200%>A\nB", Body(40), 1000);
  EXPECT_NEAR(tall.lines[0].height, normal.lines[0].height * 2, 0.01);
}

TEST(TextLayout, LinkAtFindsTheLinkUnderAPoint) {
  const auto text = RichTextParser::Parse("Read the <link=\"rules\">house rules</link> first");
  // A box 2000 wide keeps the sentence on one line, so the link needs a single box.
  const auto layout = TextLayout::Layout(text, Body(), 2000, 200);
  ASSERT_EQ(layout.links.size(), 1u);
  const TextBox& box = layout.links[0];
  // The link starts after "Read the" and one space. That space is added by its own advance because
  // it would otherwise stand at the end of the measured text.
  EXPECT_NEAR(box.x,
              Width("Read the", Body()) + FontLibrary::Instance().Glyph("body", FontStyle::REGULAR, 40, U' ').advance,
              1.0);
  EXPECT_NEAR(box.width, Width("house rules", Body()), 1.0);
  // Both arguments are needed: the layout holds the boxes, and the parsed text holds the ids they
  // refer to.
  EXPECT_EQ(TextLayout::LinkAt(layout, text, box.x + box.width / 2, box.y + box.height / 2), "rules");
  // This point is at the link's height but over the word "Read". The next one is within the link's
  // width but 5 below its box, so both axes are tested.
  EXPECT_FALSE(TextLayout::LinkAt(layout, text, 5, box.y + box.height / 2));
  EXPECT_FALSE(TextLayout::LinkAt(layout, text, box.x + 5, box.y + box.height + 5));
}

TEST(TextLayout, TabsStopOnAGrid) {
  const auto layout = Lay("a\tb", Body(), 2000);
  // The tab moves the pen but leaves no glyph, so index 1 is the letter b.
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // Stops lie four spaces apart. The letter a ends before the first stop, so b starts exactly
  // there and not four spaces after a.
  const float stop = FontLibrary::Instance().Glyph("body", FontStyle::REGULAR, 40, U' ').advance * 4;
  EXPECT_NEAR(layout.glyphs[1].x, stop, 0.01);
}

TEST(TextLayout, SpritesTakeRoomAndUnknownOnesNone) {
  const auto star = Lay("<sprite index=4>x", Body(), 2000);
  ASSERT_EQ(star.sprites.size(), 1u);
  EXPECT_GT(star.sprites[0].width, 30);
  // Sprites are kept apart from glyphs, so glyph 0 is the x, and it must start no earlier than the
  // sprite's right edge.
  EXPECT_GT(star.glyphs[0].x, star.sprites[0].x + star.sprites[0].width - 0.01f);
  const auto named = Lay("<sprite name=emoji>", Body(), 2000);
  EXPECT_EQ(named.sprites.size(), 1u);
  // Both tags are well formed but name no known sprite, so they vanish without leaving a gap, and
  // x starts at 0.
  const auto missing = Lay("<sprite index=999><sprite name=nothing>x", Body(), 2000);
  EXPECT_TRUE(missing.sprites.empty());
  EXPECT_FLOAT_EQ(missing.glyphs[0].x, 0);
}

TEST(TextBaker, DrawsWhatSdlTtfDraws) {
  const auto file = FontLibrary::Instance().Resolve("body", FontStyle::REGULAR);
  ASSERT_TRUE(file);
  TTF_Font* font = TTF_OpenFont(file->file.string().c_str(), 48);
  ASSERT_NE(font, nullptr);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // The sample has a capital, a dot and two descenders, so its ink covers nearly the full height
  // of the face.
  SDL_Surface* reference = TTF_RenderUTF8_Blended(font, "Hojaq", SDL_Color{255, 255, 255, 255});
  ASSERT_NE(reference, nullptr);
  // RGBA32 puts alpha in the fourth byte on any machine, which is the layout InkOf reads.
  SDL_Surface* ref32 = SDL_ConvertSurfaceFormat(reference, SDL_PIXELFORMAT_RGBA32, 0);
  const Ink want = InkOf(ref32);
  const auto layout = Lay("Hojaq", Body(48), 1000, 200);
  const auto baked = TextBaker::Bake(layout, Body(48), 1, false, 1000, 200);
  ASSERT_TRUE(baked.image);
  const Ink got = InkOf(baked.image->Surface());
  // The alpha sum may differ by 3 percent, which catches missing, doubled or clearly bolder glyphs
  // while allowing for small differences in placement.
  EXPECT_NEAR(got.sum, want.sum, want.sum * 0.03);
  EXPECT_NEAR(got.x1 - got.x0, want.x1 - want.x0, 2);
  EXPECT_NEAR(got.y1 - got.y0, want.y1 - want.y0, 1);
  // Ink sits at the same height relative to the line's top.
  EXPECT_NEAR(baked.y * 1 + got.y0, want.y0, 1.5);
  SDL_FreeSurface(ref32);
  SDL_FreeSurface(reference);
  TTF_CloseFont(font);
}

TEST(TextBaker, ColoursOutlineBoldAndScale) {
  TextSettings s = Body(48);
  s.font = "display";
  // Both runs hold the same two letters, so the colour changes close to the middle of the picture,
  // and the pixels can be sorted by half.
  const auto text = "<color=#FF0000>AA</color><color=#0000FF>AA</color>";
  const auto baked = TextBaker::Bake(Lay(text, s, 1000), s, 1, false, 1000, 1000);
  ASSERT_TRUE(baked.image);
  SDL_Surface* img = baked.image->Surface();
  double leftRed = 0, rightBlue = 0, wrong = 0;
  const auto* px = static_cast<const uint8_t*>(img->pixels);
  for (int y = 0; y < img->h; ++y)
    for (int x = 0; x < img->w; ++x) {
      const uint8_t* p = px + y * img->pitch + x * 4;
      // Pixels less than half covered are left out, so faint glyph edges do not count as wrong
      // colours.
      if (p[3] < 128) continue;
      const bool left = x < img->w / 2;
      if (left && p[0] > 200 && p[2] < 50)
        leftRed++;
      else if (!left && p[2] > 200 && p[0] < 50)
        rightBlue++;
      else
        wrong++;
    }
  EXPECT_GT(leftRed, 100);
  EXPECT_GT(rightBlue, 100);
  // A few pixels may fall on the wrong side of the middle, so up to 5 percent are tolerated.
  EXPECT_LT(wrong, (leftRed + rightBlue) * 0.05);

  // Synthesised bold inks more; an outline grows the picture and adds its colour.
  const double regular = InkOf(TextBaker::Bake(Lay("HELLO", s, 1000), s, 1, false, 1000, 1000).image->Surface()).sum;
  TextSettings bold = s;
  bold.bold = true;
  EXPECT_GT(InkOf(TextBaker::Bake(Lay("HELLO", bold, 1000), bold, 1, false, 1000, 1000).image->Surface()).sum,
            regular * 1.05);
  TextSettings outlined = s;
  outlined.outlineWidth = 3;
  outlined.outlineColor = {0, 255, 0, 255};
  const auto ring = TextBaker::Bake(Lay("HELLO", outlined, 1000), outlined, 1, false, 1000, 1000);
  const auto plain = TextBaker::Bake(Lay("HELLO", s, 1000), s, 1, false, 1000, 1000);
  // An outline of 3 adds 3 on the left and 3 on the right, which makes 6.
  EXPECT_NEAR(ring.width, plain.width + 6, 1.01);
  const uint8_t* corner = static_cast<const uint8_t*>(ring.image->Surface()->pixels);
  bool green = false;
  // The scan covers six rows' worth of pixels from the top, four bytes at a time, and stops at the
  // first one that is clearly green. The text itself is not coloured green, so a match has to come
  // from the outline.
  for (int i = 0; i < ring.image->Surface()->w * 4 * 6 && !green; i += 4)
    green = corner[i + 1] > 200 && corner[i] < 60 && corner[i + 3] > 100;
  EXPECT_TRUE(green) << "outline colour along the top rows";
  // Twice the pixel scale: twice the picture, the same size in units.
  const auto sharp = TextBaker::Bake(Lay("HELLO", s, 1000), s, 2, false, 1000, 1000);
  EXPECT_NEAR(sharp.image->Width(), plain.image->Width() * 2, 3);
  EXPECT_NEAR(sharp.width, plain.width, 1.5);
  // Masked text draws nothing outside its rectangle.
  const auto masked = TextBaker::Bake(Lay("HELLO HELLO HELLO", s, 1000), s, 1, true, 60, 30);
  ASSERT_TRUE(masked.image);
  EXPECT_LE(masked.x + masked.width, 60.01);
  EXPECT_LE(masked.y + masked.height, 30.01);
}

}  // namespace
