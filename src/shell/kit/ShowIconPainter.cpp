/*
 * Paints the icon of a show type for a brand: a rim, a coloured field inside it and a light emblem
 * on top. The brand picks the outline and rim colour, while the show type alone picks field and
 * emblem. Key writes the name under which ShellArt serves the picture; ShellArt reads the two
 * numbers back out of it and hands them to Paint.
 */
#include "shell/kit/ShowIconPainter.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;

constexpr auto* Shade = &PaintSurface::Shade;
constexpr float S = static_cast<float>(ShowIconPainter::SIDE);
// Emblems are drawn at fixed distances from this centre, so another SIDE would move them but not
// scale them.
constexpr float C = S / 2;

// Six field colours; with four emblems they give the 24 show types each a look of its own.
constexpr std::array<uint32_t, 6> FIELDS{0x2F6FD0, 0xC8323F, 0x2E9E5B, 0x7B3FC4, 0xE07A1F, 0x1C9AA8};

// Six corners, clockwise on screen from the upper left. A larger inset pulls the edges inwards, so
// the same outline serves as rim and as field.
std::vector<Vector2> Shield(float inset) {
  const float top = 10 + inset, side = 18 + inset, bottom = S - 8 - inset;
  return {{side, top + 14},     {C, top},
          {S - side, top + 14}, {S - side, C + 10 - inset * 0.3f},
          {C, bottom},          {side, C + 10 - inset * 0.3f}};
}

std::vector<Vector2> Crown() {
  return {{C - 46, C + 30}, {C - 52, C - 26}, {C - 24, C + 2}, {C, C - 40},
          {C + 24, C + 2},  {C + 52, C - 26}, {C + 46, C + 30}};
}

std::vector<Vector2> Bolt() {
  return {{C + 10, C - 56}, {C - 36, C + 8}, {C - 6, C + 8}, {C - 16, C + 58}, {C + 36, C - 10}, {C + 6, C - 10}};
}

// The default case draws the last emblem, number 3 for types 18 to 23.
void Emblem(PaintSurface& p, int emblem, const PaintSurface::Fill& ink) {
  switch (emblem) {
    case 0: p.Star(C, C + 2, 50, 21, 5, ink); break;
    case 1: p.Polygon(Crown(), ink); break;
    case 2: p.Polygon(Bolt(), ink); break;
    default:
      // A ring seen from above: the mat and its ropes.
      p.RoundedRectOutline(C - 48, C - 44, C + 48, C + 48, 10, 8, ink);
      p.RoundedRectOutline(C - 34, C - 30, C + 34, C + 34, 6, 5, ink);
      p.Star(C, C + 2, 16, 7, 5, ink);
      break;
  }
}

}  // namespace

// Does no range check; a key with numbers out of range yields no sprite, since Paint returns null
// for them.
std::string ShowIconPainter::Key(int brand, int showType) {
  return "ShowIcons/" + std::to_string(brand) + "/" + std::to_string(showType);
}

std::shared_ptr<const platform::Image> ShowIconPainter::Paint(int brand, int showType) {
  if (brand < 0 || brand >= BRANDS || showType < 0 || showType >= SHOW_TYPES) return nullptr;
  const Color field = Color::FromHex(FIELDS[static_cast<std::size_t>(showType % 6)]);
  // Colours change fastest: type 14 takes field 14 % 6 = 2, the green, and emblem 14 / 6 = 2, the
  // bolt.
  const int emblem = showType / 6;
  // Gold for the first federation, steel for the second.
  const Color rim = brand == 0 ? Color::FromHex(0xE8B84A) : Color::FromHex(0xB8C4D8);
  const auto fieldFill = PaintSurface::Vertical(Shade(field, 1.35f), Shade(field, 0.6f), 10, S - 10);
  const auto rimFill = PaintSurface::Vertical(Shade(rim, 1.25f), Shade(rim, 0.6f), 4, S - 4);
  // The gradient spans the bolt, the tallest emblem, from C - 56 to C + 58.
  const auto ink = PaintSurface::Vertical(Color::White(), Shade(rim, 1.1f), C - 56, C + 58);
  PaintSurface p(SIDE, SIDE);
  if (brand == 0) {
    // Order matters, as later shapes cover earlier ones: the field, inset by 9, leaves only a band
    // of the rim showing.
    p.Polygon(Shield(0), rimFill);
    p.Polygon(Shield(9), fieldFill);
  } else {
    p.RegularPolygon(C, C, C - 6, 6, 0, rimFill);
    p.RegularPolygon(C, C, C - 17, 6, 0, fieldFill);
  }
  Emblem(p, emblem, ink);
  return p.TakeImage();
}

}  // namespace tuvex
