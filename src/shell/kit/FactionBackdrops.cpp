/*
 * Paints the backdrops for factions and teams and hands them out as sprites by key. Register ties
 * both prefixes to Generate, which parses the number after the prefix, turns it into a pattern and
 * a hue, and passes them to Paint. Paint layers a gradient, one pattern of faint marks and a
 * border, and Make wraps the image as a sprite named after its key. Nothing here keeps a painted
 * picture, so each valid Generate call paints anew.
 */
#include "shell/kit/FactionBackdrops.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Vector2.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;

constexpr int W = 500;
constexpr int H = 180;
constexpr int PATTERNS = 6;
constexpr float PI = 3.14159265f;

// The text must be a number from 0 to count - 1 with nothing after it, so "", "3x", "-1" and count
// itself all give none.
std::optional<int> Number(std::string_view text, int count) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= count) return std::nullopt;
  return value;
}

// A colour of full saturation at that hue, darkened to value v.
Color Hue(float h, float s, float v) {
  // The wheel is cut into six sectors; v is the strongest channel and p the weakest. For h 0.5, s
  // 0.75 and v 0.55, k is 3 and f is 0, so p is 0.1375, q is 0.55 and the result is the cyan
  // (0.1375, 0.55, 0.55).
  const float k = std::fmod(h, 1.0f) * 6;
  const int sector = static_cast<int>(k) % 6;
  const float f = k - std::floor(k);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

void Stripes(PaintSurface& p, Color c) {
  // Each stripe leans 90 to the right on its way down, so the count starts left of the picture:
  // the one at x = -60 reaches 30 to 56 at the bottom edge and fills that corner.
  for (int i = -4; i < 12; ++i) {
    const float x = static_cast<float>(i) * 60;
    p.Polygon({{x, 0}, {x + 26, 0}, {x + 26 + 90, H}, {x + 90, H}}, PaintSurface::Solid(c));
  }
}

void Stars(PaintSurface& p, Color c) {
  for (int i = 0; i < 9; ++i) {
    const float x = 30 + static_cast<float>(i) * 55;
    const float y = i % 2 == 0 ? 50.0f : 120.0f;
    p.Star(x, y, 22, 9, 5, PaintSurface::Solid(c));
  }
}

void Rings(PaintSurface& p, Color c) {
  // The shared centre lies 20 below the bottom edge, so only the upper arcs show.
  for (int r = 30; r < 320; r += 34) p.EllipseOutline(W / 2.0f, H + 20.0f, static_cast<float>(r), r * 0.8f, 6, PaintSurface::Solid(c));
}

void Chevrons(PaintSurface& p, Color c) {
  for (int i = 0; i < 7; ++i) {
    const float x = 10 + static_cast<float>(i) * 75;
    p.Polygon({{x, 20}, {x + 30, 20}, {x + 70, H / 2.0f}, {x + 30, H - 20.0f}, {x, H - 20.0f}, {x + 40, H / 2.0f}},
              PaintSurface::Solid(c));
  }
}

void Diamonds(PaintSurface& p, Color c) {
  // Odd rows shift by 31, half the spacing of 62, so their diamonds sit between those of the rows
  // above and below.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 8; ++i)
      p.RegularPolygon(35 + static_cast<float>(i) * 62 + (row % 2) * 31, 30 + static_cast<float>(row) * 60, 22, 4, 0,
                       PaintSurface::Solid(c));
}

void Rays(PaintSurface& p, Color c) {
  // The centre is 10 above the top edge and the angles run from 0 to PI, which points downwards
  // here. A length of 700 carries every ray past the farthest corner, about 314 away.
  const platform::Vector2 centre{W / 2.0f, -10};
  for (int i = 0; i < 12; ++i) {
    const float a0 = PI * (static_cast<float>(i) + 0.2f) / 12, a1 = PI * (static_cast<float>(i) + 0.6f) / 12;
    p.Polygon({centre, {centre.x + 700 * std::cos(a0), centre.y + 700 * std::sin(a0)},
               {centre.x + 700 * std::cos(a1), centre.y + 700 * std::sin(a1)}},
              PaintSurface::Solid(c));
  }
}

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, platform::Vector2::Half(),
                                  100, {}, name);
}

}  // namespace

std::shared_ptr<const platform::Image> FactionBackdrops::Paint(int pattern, float hue) {
  PaintSurface p(W, H);
  const Color top = Hue(hue, 0.75f, 0.55f);
  const Color bottom = Color::FromHex(0x0D1020);
  p.RoundedRect(0, 0, W, H, 18, PaintSurface::Vertical(top, bottom, 0, H));
  const Color mark = Hue(hue, 0.5f, 0.9f).WithAlpha(0.22f);
  // The remainder of a negative number is negative in C++, so it is shifted and reduced again: -1
  // becomes 5 and 6 becomes 0.
  switch (((pattern % PATTERNS) + PATTERNS) % PATTERNS) {
    case 0: Stripes(p, mark); break;
    case 1: Stars(p, mark); break;
    case 2: Rings(p, mark); break;
    case 3: Chevrons(p, mark); break;
    case 4: Diamonds(p, mark); break;
    default: Rays(p, mark); break;
  }
  // Drawn last so that the marks do not cover the border.
  p.RoundedRectOutline(1, 1, W - 1, H - 1, 18, 4, PaintSurface::Solid(Hue(hue, 0.4f, 1).WithAlpha(0.7f)));
  return p.TakeImage();
}

std::shared_ptr<const platform::Sprite> FactionBackdrops::Generate(std::string_view key) {
  constexpr std::string_view FACTION = "FactionBackgrounds/";
  constexpr std::string_view STABLE = "StableBackgrounds/";
  if (key.starts_with(FACTION)) {
    // 7 and 24 share no factor, so all 24 hues differ. Factions 1 and 7 share a pattern, but their
    // hues are 7/24 and 1/24.
    const auto n = Number(key.substr(FACTION.size()), FACTIONS);
    // Neighbouring factions sit far apart on the colour wheel (7 of 24 steps).
    return n ? Make(Paint(*n, static_cast<float>((*n * 7) % FACTIONS) / FACTIONS), key) : nullptr;
  }
  if (key.starts_with(STABLE)) {
    const auto n = Number(key.substr(STABLE.size()), STABLES);
    // The pattern is moved on by one, so team 0 gets stars where faction 0 gets stripes. The
    // largest hue is 0.07 + 7/8 = 0.945, still below 1.
    return n ? Make(Paint(*n + 1, 0.07f + static_cast<float>(*n) / STABLES), key) : nullptr;
  }
  return nullptr;
}

void FactionBackdrops::Register() {
  for (const char* prefix : {"FactionBackgrounds/", "StableBackgrounds/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
