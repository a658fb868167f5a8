#pragma once
// A colour as rich-text tags and data files write it: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or
// one of a few names ("white", "red" ...). Channels stay 8-bit so that text round-trips exactly;
// the fraction accessors give the 0..1 form the renderer uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HtmlColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  // Hex digits in either case after a "#", or a name from the short table (any case); nullopt
  // for anything else, blanks included.
  static std::optional<HtmlColor> Parse(std::string_view text);
  // Nearest 8-bit colour to 0..1 channels; values outside are clamped, NaN reads as 0.
  static HtmlColor FromFractions(float red, float green, float blue, float alpha = 1.0f);

  std::string ToRgbHex() const;   // "#RRGGBB", upper case
  std::string ToRgbaHex() const;  // "#RRGGBBAA", upper case

  float RedFraction() const { return r / 255.0f; }
  float GreenFraction() const { return g / 255.0f; }
  float BlueFraction() const { return b / 255.0f; }
  float AlphaFraction() const { return a / 255.0f; }

  friend bool operator==(const HtmlColor&, const HtmlColor&) = default;
};

}  // namespace platform
