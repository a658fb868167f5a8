/*
 * Paints a belt picture from two numbers, the federation and the title type. Paint checks both,
 * looks up strap colour, metal and gem, then layers the strap, the side plates and the centre
 * plate on one surface, later shapes covering earlier ones. The title is first reduced to a base
 * title through a table, so several title types can share a belt. The coordinates are literals
 * laid out for a 512 by 224 picture with its centre at (256, 112).
 */
#include "shell/kit/BeltPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/assets/Image.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;

constexpr auto* Shade = &PaintSurface::Shade;

// A second holder's slot (TAG2 ...) wears its title's belt.
constexpr std::array<int, BeltPainter::TITLE_TYPES> BASE_TITLE{0,  1,  2, 3, 4, 5,  6,  7,  8,  9,  10, 11,
                                                               12, 13, 0, 5, 9, 10, 11, 12, 13, 12, 13, 23};

// Indexed by base title, not by title type. Base title 23 lies past the end on purpose of the
// lookup in StrapColor, which then gives the grey.
constexpr std::array<uint32_t, 14> STRAPS{0x1B4F9C, 0x8E1B1B, 0x141414, 0x2E86C1, 0xEDEDED, 0xD94F8A, 0x4B5320,
                                          0x5B2C83, 0x117A65, 0xA04000, 0x1F2F5A, 0x9B7FCF, 0x1E6B30, 0xB03060};
constexpr uint32_t NO_TITLE_STRAP = 0x666666;
constexpr std::array<uint32_t, BeltPainter::FEDERATIONS> GEMS{0xE53935, 0x1E88E5, 0x43A047, 0x8E24AA, 0xFFB300};

// Three-stop metal: bright at the top, the body colour in the middle, dark at the foot.
PaintSurface::Fill Metal(bool gold, float y0, float y1) {
  // The metal fill ignores x and blends over y0 to y1, with the body colour at 45% of the way
  // down.
  const Color top = gold ? Color::FromHex(0xFFF0B0) : Color::FromHex(0xFFFFFF);
  const Color mid = gold ? Color::FromHex(0xE2A82A) : Color::FromHex(0xBFC6CE);
  const Color foot = gold ? Color::FromHex(0x8A5A10) : Color::FromHex(0x626A74);
  // Captured by value, because the fill is used after this function has returned.
  return [=](float, float y) {
    // An empty or reversed span would divide by zero or flip, so it gives the top colour
    // throughout. For a span of 80 to 144, y = 112 gives t = 0.5, about 9% of the way from mid to
    // foot.
    const float t = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f) : 0;
    return t < 0.45f ? Color::Lerp(top, mid, t / 0.45f) : Color::Lerp(mid, foot, (t - 0.45f) / 0.55f);
  };
}

Color MetalEdge(bool gold) { return gold ? Color::FromHex(0x5E3B06) : Color::FromHex(0x3C424A); }

// The strap lies evenly about y = 112, and so do the two stitch rows, each 42 pixels away at its
// outer edge.
void PaintStrap(PaintSurface& p, Color strap) {
  p.RoundedRect(6, 60, 506, 164, 44, PaintSurface::Vertical(Shade(strap, 1.35f), Shade(strap, 0.7f), 60, 164));
  p.RoundedRectOutline(6, 60, 506, 164, 44, 5, PaintSurface::Solid(Shade(strap, 0.45f)));
  const Color stitch = Shade(strap, 1.8f).WithAlpha(0.75f);
  // Stitches are 7 wide with gaps of 7. The last starts at x = 468 and ends at 475.
  for (float x = 34; x < 478; x += 14) {
    p.RoundedRect(x, 70, x + 7, 73, 1.5f, PaintSurface::Solid(stitch));
    p.RoundedRect(x, 151, x + 7, 154, 1.5f, PaintSurface::Solid(stitch));
  }
}

void PaintSidePlates(PaintSurface& p, bool gold, Color gem) {
  // The centres mirror each other about x = 256. The inner pair reaches in to x = 172 and 340,
  // under the centre plate, which is therefore painted afterwards.
  for (float cx : {84.0f, 148.0f, 364.0f, 428.0f}) {
    p.RoundedRect(cx - 24, 80, cx + 24, 144, 10, Metal(gold, 80, 144));
    p.RoundedRectOutline(cx - 24, 80, cx + 24, 144, 10, 3, PaintSurface::Solid(MetalEdge(gold)));
    p.Ellipse(cx, 112, 8, 8, PaintSurface::Vertical(Shade(gem, 1.5f), Shade(gem, 0.6f), 104, 120));
  }
}

// The centre plate's outline for each federation: round (no points), octagon, shield, diamond,
// hexagon.
std::vector<platform::Vector2> PlatePoints(int federation, float cx, float cy, float r) {
  std::vector<platform::Vector2> points;
  // Angles run clockwise from straight up, since y grows downwards. Widths are stretched by 1.15.
  // With r = 100 and four sides the corners are (256, 12), (371, 112), (256, 212) and (141, 112).
  const auto regular = [&](int sides, float rotation) {
    for (int i = 0; i < sides; ++i) {
      const float angle = (rotation + 360.0f * i / sides) * 3.14159265f / 180;
      points.push_back({cx + r * 1.15f * std::sin(angle), cy - r * std::cos(angle)});
    }
  };
  switch (federation) {
    case 1: regular(8, 22.5f); break;
    case 2:
      // The shield's corners are all multiples of r from the centre, so a smaller r gives the same
      // shape inset.
      points = {{cx - r * 1.1f, cy - r * 0.9f},
                {cx + r * 1.1f, cy - r * 0.9f},
                {cx + r * 1.1f, cy + r * 0.15f},
                {cx, cy + r * 1.0f},
                {cx - r * 1.1f, cy + r * 0.15f}};
      break;
    case 3: regular(4, 0); break;
    case 4: regular(6, 30); break;
    default: break;  // round: drawn as an ellipse
  }
  return points;
}

// One layer of the centre plate: the federation's outline at radius r, or for the round plate
// an ellipse of the same width.
void Plate(PaintSurface& p, int federation, float cx, float cy, float r, const PaintSurface::Fill& fill) {
  const auto points = PlatePoints(federation, cx, cy, r);
  // No points is the signal for the round plate, not an error.
  if (points.empty()) {
    p.Ellipse(cx, cy, r * 1.15f, r, fill);
  } else {
    p.Polygon(points, fill);
  }
}

void PaintCentrePlate(PaintSurface& p, int federation, bool gold, Color gem, Color strap) {
  constexpr float cx = 256, cy = 112, r = 100;
  // Each layer is smaller and covers the middle of the one before: radius 100 for the dark edge,
  // 94 for the metal, 74 for a dark line and 70 for the field. Changing the order would hide the
  // inner ones.
  Plate(p, federation, cx, cy, r, PaintSurface::Solid(MetalEdge(gold)));
  Plate(p, federation, cx, cy, r - 6, Metal(gold, cy - r, cy + r));
  // An inset field in the strap's colour carries the emblem.
  Plate(p, federation, cx, cy, r - 26, PaintSurface::Solid(MetalEdge(gold)));
  Plate(p, federation, cx, cy, r - 30, PaintSurface::Vertical(Shade(strap, 1.2f), Shade(strap, 0.6f), cy - r, cy + r));
  // The star sits 4 above the plate's centre, and its metal runs over its own height, 64 to 152.
  p.Star(cx, cy - 4, 44, 18, 5, Metal(gold, cy - 48, cy + 40));
  p.Ellipse(cx, cy - r + 14, 10, 10,
            PaintSurface::Vertical(Shade(gem, 1.6f), Shade(gem, 0.6f), cy - r + 4, cy - r + 24));
  p.Ellipse(cx - r + 4, cy, 8, 8, PaintSurface::Vertical(Shade(gem, 1.6f), Shade(gem, 0.6f), cy - 8, cy + 8));
  p.Ellipse(cx + r - 4, cy, 8, 8, PaintSurface::Vertical(Shade(gem, 1.6f), Shade(gem, 0.6f), cy - 8, cy + 8));
}

}  // namespace

// Does no range check: numbers that Paint refuses still get a key.
std::string BeltPainter::Key(int federation, int titleType) {
  return "Belts/" + std::to_string(federation) + "/" + std::to_string(titleType);
}

// Type 15 has base title 5 and takes that strap; type 23 has no strap entry and gets the grey, as
// does a type out of range.
Color BeltPainter::StrapColor(int titleType) {
  if (titleType < 0 || titleType >= TITLE_TYPES) return Color::FromHex(NO_TITLE_STRAP);
  const int base = BASE_TITLE[static_cast<std::size_t>(titleType)];
  return base < static_cast<int>(STRAPS.size()) ? Color::FromHex(STRAPS[static_cast<std::size_t>(base)])
                                                : Color::FromHex(NO_TITLE_STRAP);
}

// Judged by base title, so a second slot has the same metal as its first: type 14 maps to 0 and is
// gold, type 16 maps to 9 and is silver.
bool BeltPainter::IsGold(int titleType) {
  if (titleType < 0 || titleType >= TITLE_TYPES) return false;
  switch (BASE_TITLE[static_cast<std::size_t>(titleType)]) {
    case 0:   // TAG
    case 1:   // CONTINENTAL
    case 2:   // WORLD
    case 4:   // LADIES
    case 5:   // TAGLADIES
    case 7:   // UNISEX
    case 12:  // TAGTRIOS
    case 13:  // TAGLADIESTRIOS
      return true;
    default: return false;
  }
}

Color BeltPainter::GemColor(int federation) {
  if (federation < 0 || federation >= FEDERATIONS) return Color::FromHex(0xCCCCCC);
  return Color::FromHex(GEMS[static_cast<std::size_t>(federation)]);
}

std::shared_ptr<const platform::Image> BeltPainter::Paint(int federation, int titleType) {
  // Checked before anything is drawn, so the fallback colours for numbers out of range serve only
  // direct callers of the lookups.
  if (federation < 0 || federation >= FEDERATIONS || titleType < 0 || titleType >= TITLE_TYPES) return nullptr;
  PaintSurface p(WIDTH, HEIGHT);
  const Color strap = StrapColor(titleType);
  const bool gold = IsGold(titleType);
  const Color gem = GemColor(federation);
  PaintStrap(p, strap);
  PaintSidePlates(p, gold, gem);
  PaintCentrePlate(p, federation, gold, gem, strap);
  return p.TakeImage();
}

}  // namespace tuvex
