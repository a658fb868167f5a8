/*
 * Turns colour text into four 8-bit channels and back. Parse sends text that starts with "#" down
 * the hex path and anything else to a linear search of the name table, so a bare "FF0000" without
 * the mark fails as an unknown name. The hex writers print the stored bytes directly: Parse of
 * ToRgbaHex output gives the same colour, while ToRgbHex drops the alpha and reads back as opaque.
 */
#include "platform/core/HtmlColor.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/AsciiText.h"

namespace platform {
namespace {

struct NamedColor {
  std::string_view name;
  HtmlColor color;
};

// The HTML names the game's texts use, with their HTML values ("green" is the HTML #008000).
constexpr std::array NAMED_COLORS{
    NamedColor{"black", {0x00, 0x00, 0x00, 0xFF}},   NamedColor{"white", {0xFF, 0xFF, 0xFF, 0xFF}},
    NamedColor{"red", {0xFF, 0x00, 0x00, 0xFF}},     NamedColor{"green", {0x00, 0x80, 0x00, 0xFF}},
    NamedColor{"lime", {0x00, 0xFF, 0x00, 0xFF}},    NamedColor{"blue", {0x00, 0x00, 0xFF, 0xFF}},
    NamedColor{"yellow", {0xFF, 0xFF, 0x00, 0xFF}},  NamedColor{"orange", {0xFF, 0xA5, 0x00, 0xFF}},
    NamedColor{"purple", {0x80, 0x00, 0x80, 0xFF}},  NamedColor{"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
    NamedColor{"magenta", {0xFF, 0x00, 0xFF, 0xFF}}, NamedColor{"grey", {0x80, 0x80, 0x80, 0xFF}},
    NamedColor{"gray", {0x80, 0x80, 0x80, 0xFF}},    NamedColor{"silver", {0xC0, 0xC0, 0xC0, 0xFF}},
    NamedColor{"brown", {0xA5, 0x2A, 0x2A, 0xFF}},   NamedColor{"navy", {0x00, 0x00, 0x80, 0xFF}},
};

uint8_t ToByte(float fraction) {
  // The test is negated because a comparison with NaN is false; written as fraction <= 0 it would
  // let NaN through to lround.
  if (!(fraction > 0.0f)) return 0;  // NaN too
  if (fraction >= 1.0f) return 255;
  // Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and so 128.
  return static_cast<uint8_t>(std::lround(fraction * 255.0f));
}

}  // namespace

std::optional<HtmlColor> HtmlColor::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& named : NAMED_COLORS)
      if (AsciiText::EqualsNoCase(named.name, text)) return named.color;
    return std::nullopt;
  }
  const std::string_view hex = text.substr(1);
  std::array<int, 8> nibbles{};
  // Must come before the loop, which writes one entry per digit into an array of eight.
  if (hex.size() > nibbles.size()) return std::nullopt;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    nibbles[i] = AsciiText::HexDigitValue(hex[i]);
    if (nibbles[i] < 0) return std::nullopt;
  }
  // Multiplying by 17 (0x11) doubles the digit: F gives 255, 8 gives 136 or 0x88.
  const auto shortChannel = [&](std::size_t i) { return static_cast<uint8_t>(nibbles[i] * 17); };
  // Takes the digit at i as the high half, so "A5" gives 10 * 16 + 5 = 165.
  const auto longChannel = [&](std::size_t i) { return static_cast<uint8_t>(nibbles[i] * 16 + nibbles[i + 1]); };
  switch (hex.size()) {
    case 3: return HtmlColor{shortChannel(0), shortChannel(1), shortChannel(2), 255};
    case 4: return HtmlColor{shortChannel(0), shortChannel(1), shortChannel(2), shortChannel(3)};
    case 6: return HtmlColor{longChannel(0), longChannel(2), longChannel(4), 255};
    case 8: return HtmlColor{longChannel(0), longChannel(2), longChannel(4), longChannel(6)};
    // A lone "#" and runs of 1, 2, 5 or 7 digits end here.
    default: return std::nullopt;
  }
}

HtmlColor HtmlColor::FromFractions(float red, float green, float blue, float alpha) {
  return HtmlColor{ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}

std::string HtmlColor::ToRgbHex() const { return fmt::format("#{:02X}{:02X}{:02X}", r, g, b); }

std::string HtmlColor::ToRgbaHex() const { return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a); }

}  // namespace platform
