/*
 * Holds a colour as four floats and computes new colours from it channel by channel, alpha
 * included. Construction, products and sums don't clamp, so channels may leave 0..1 until ToByte
 * brings them back into range.
 */
#pragma once
// An RGBA colour with channels 0..1, as graphics, tints and tweens use it.
#include <algorithm>
#include <cstdint>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // 0xRRGGBB with the given alpha.
  static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
    // Each shift brings one channel to the low byte and the mask drops the rest: 0xFF8000 gives
    // 255, 128 and 0, so 1, about 0.502 and 0. Bits above the low 24 are ignored.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Compares the floats exactly, so colours that differ only by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;

  // Luma as the grey material shows it.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  static constexpr Color Lerp(const Color& x, const Color& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // The cast truncates, so adding 0.5 first rounds to nearest: 0.5 gives 127.5, then 128. Clamping
  // first keeps finite input within a byte.
  static constexpr uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
};

}  // namespace platform
