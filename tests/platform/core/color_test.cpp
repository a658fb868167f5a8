// HTML colour texts as the rich-text tags and data files write them.
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/HtmlColor.h"

namespace {

using namespace platform;

// Checks HtmlColor in both directions: text to colour through Parse, and colour to text through
// ToRgbHex and ToRgbaHex. Parse returns an optional, so a refused text shows up as nullopt and not
// as some default colour. The last test covers the conversion between byte channels and fractions
// from 0 to 1.
TEST(FormatColor, ParsesHexForms) {
  // The short forms double each digit, so the 8 in "#f80" becomes 0x88. Without alpha digits the
  // colour is opaque, 255.
  const struct {
    const char* text;
    HtmlColor expected;
  } cases[] = {
      {"#FFF", {255, 255, 255, 255}},          {"#f80", {0xFF, 0x88, 0x00, 255}},
      {"#1234", {0x11, 0x22, 0x33, 0x44}},     {"#FF8000", {0xFF, 0x80, 0x00, 255}},
      {"#ff800080", {0xFF, 0x80, 0x00, 0x80}}, {"#00000000", {0, 0, 0, 0}},
      {"#aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlColor::Parse(c.text), c.expected) << c.text;
}

TEST(FormatColor, ParsesNames) {
  // Names match in any letter case. Green is 0x80 and not 255, as in HTML.
  const struct {
    const char* text;
    HtmlColor expected;
  } cases[] = {
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},        {"Red", {255, 0, 0, 255}},
      {"GREEN", {0, 0x80, 0, 255}},    {"blue", {0, 0, 255, 255}},       {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 0xA5, 0, 255}}, {"purple", {0x80, 0, 0x80, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlColor::Parse(c.text), c.expected) << c.text;
}

TEST(FormatColor, RejectsEverythingElse) {
  // Of the hex forms only 3, 4, 6 or 8 digits count. "#-12" and "# FFF" have an accepted length
  // after the '#', so the check of each character must refuse them.
  for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GGGGGG", "FF8000", " #FFF", "#FFF ",
                           "notacolor", "whitee", "#-12", "# FFF"})
    EXPECT_EQ(HtmlColor::Parse(text), std::nullopt) << text;
}

TEST(FormatColor, WritesUpperCaseHexThatReadsBack) {
  const HtmlColor color{0xFF, 0x80, 0x0A, 0x7F};
  EXPECT_EQ(color.ToRgbHex(), "#FF800A");
  EXPECT_EQ(color.ToRgbaHex(), "#FF800A7F");
  EXPECT_EQ(HtmlColor::Parse(color.ToRgbaHex()), color);
  // ToRgbHex leaves out the alpha of 0x7F, so the text reads back as opaque.
  const HtmlColor opaque = *HtmlColor::Parse(color.ToRgbHex());
  EXPECT_EQ(opaque.a, 255);
}

TEST(FormatColor, FractionsRoundAndClamp) {
  // 0.5 * 255 is 127.5, which rounds up to 128; an omitted alpha means 255.
  EXPECT_EQ(HtmlColor::FromFractions(1.0f, 0.5f, 0.0f), (HtmlColor{255, 128, 0, 255}));
  // NaN must end as 0. It compares false with both limits, so a plain clamp would let it through.
  // The alpha is 0.2 * 255 = 51.
  EXPECT_EQ(HtmlColor::FromFractions(2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.2f),
            (HtmlColor{255, 0, 0, 51}));
  const HtmlColor c{255, 0, 51, 128};
  EXPECT_FLOAT_EQ(c.RedFraction(), 1.0f);
  EXPECT_FLOAT_EQ(c.GreenFraction(), 0.0f);
  EXPECT_FLOAT_EQ(c.BlueFraction(), 0.2f);
  // 128 / 255 is about 0.50196, so a fraction of 0.5 does not come back exactly.
  EXPECT_NEAR(c.AlphaFraction(), 0.502f, 0.001f);
}

}  // namespace
