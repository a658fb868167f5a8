#pragma once
// The named colours of the ring scene: the arena's night and stands, the floors, the ring's
// authored pieces (mat, apron, posts, turnbuckles, the three ropes, barriers, signs), the plain
// logo, the crowd's shirts and the controls, in one place so that the scene and its art agree.
#include <array>
#include <cmath>

#include "platform/core/Color.h"

namespace tuvex {

class RingLook {
 public:
  static constexpr platform::Color ARENA_NIGHT = platform::Color::FromHex(0x0D1020);
  static constexpr platform::Color ARENA_STANDS = platform::Color::FromHex(0x1A2040);
  static constexpr platform::Color FLOOR_WOOD = platform::Color::FromHex(0x8A5A32);
  static constexpr platform::Color FLOOR_CONCRETE = platform::Color::FromHex(0x3A3E4A);
  static constexpr platform::Color MAT = platform::Color::FromHex(0xE8EAF0);
  static constexpr platform::Color APRON = platform::Color::FromHex(0x1E2A5A);
  static constexpr platform::Color POST = platform::Color::FromHex(0xB8BEC8);
  static constexpr platform::Color TURNBUCKLE = platform::Color::FromHex(0x2A3A7A);
  static constexpr platform::Color ROPE1 = platform::Color::FromHex(0xD8283C);
  static constexpr platform::Color ROPE2 = platform::Color::FromHex(0xF2F2F2);
  static constexpr platform::Color ROPE3 = platform::Color::FromHex(0x2A5AD8);
  // The slack ropes of a battle royal.
  static constexpr platform::Color BR_ROPE = platform::Color::FromHex(0xC8C8C8);
  static constexpr platform::Color BARRIER = platform::Color::FromHex(0x9AA2B0);
  static constexpr platform::Color RINGSIDE_MAT = platform::Color::FromHex(0x2A2E3A);
  static constexpr platform::Color SIGN = platform::Color::FromHex(0x3A4A8C);
  static constexpr platform::Color LOGO_FIELD = platform::Color::FromHex(0x141A36);
  static constexpr platform::Color LOGO_GOLD = platform::Color::FromHex(0xE8B84A);
  static constexpr platform::Color LIGHT = platform::Color(1, 0.97f, 0.9f, 1);
  static constexpr platform::Color FLASH = platform::Color(1, 1, 1, 1);
  static constexpr platform::Color REFEREE_SKIN = platform::Color::FromHex(0xD8A47A);
  static constexpr platform::Color REFEREE_BLACK = platform::Color::FromHex(0x16161C);
  // A figure whose wrestler is unknown, the figures' eyes, the blood they shed.
  static constexpr platform::Color FIGURE_PLAIN = platform::Color::FromHex(0x8A8F99);
  static constexpr platform::Color FIGURE_EYE = platform::Color::FromHex(0x1B1B1B);
  static constexpr platform::Color BLOOD = platform::Color::FromHex(0xB01020);
  // The explosive finishes: a fire burst, a spark burst and the blue charge with its flash.
  static constexpr platform::Color FIRE = platform::Color::FromHex(0xFF8A2A);
  static constexpr platform::Color SPARK = platform::Color::FromHex(0xFFE66A);
  static constexpr platform::Color CHARGE = platform::Color::FromHex(0x5AC8FF);
  // The cage's steel mesh.
  static constexpr platform::Color CAGE = platform::Color::FromHex(0xA8B0BC);
  static constexpr platform::Color CONTROL = platform::Color::FromHex(0x2A3470);
  // The quick views: the floor light a figure stands on, the winner's badge and its text, a
  // skit's versus and the dimmed backdrop of mic spots and skits.
  static constexpr platform::Color QUICK_SLOT = platform::Color(1, 0.95f, 0.8f, 0.55f);
  static constexpr platform::Color QUICK_BADGE = platform::Color::FromHex(0xE8B84A);
  static constexpr platform::Color QUICK_BADGE_TEXT = platform::Color::FromHex(0x141A36);
  static constexpr platform::Color QUICK_VERSUS = platform::Color::FromHex(0xF2F2F2);
  static constexpr platform::Color QUICK_BACKDROP = platform::Color(0.55f, 0.58f, 0.7f, 1);
  static constexpr platform::Color CONTROL_SKIP = platform::Color::FromHex(0x8B2E3C);
  static constexpr std::array<platform::Color, 6> CROWD{
      platform::Color::FromHex(0xC84848), platform::Color::FromHex(0x4878C8), platform::Color::FromHex(0xE0C060),
      platform::Color::FromHex(0xE8E8E8), platform::Color::FromHex(0x303040), platform::Color::FromHex(0x58A868)};

  // A colour from hue (0..1 around the wheel), saturation and value.
  static platform::Color Hsv(float hue, float saturation, float value) {
    const float h = (hue - std::floor(hue)) * 6.f;
    const float c = value * saturation;
    const float x = c * (1.f - std::abs(std::fmod(h, 2.f) - 1.f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    return platform::Color(r + m, g + m, b + m, 1);
  }
};

}  // namespace tuvex
