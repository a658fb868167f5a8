#include "playback/ring/RingArt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "playback/ring/RingLook.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;
constexpr float PPU = RingArt::PIXELS_PER_UNIT;
// The big, soft pieces are drawn coarser; they are scaled up on the screen.
constexpr float COARSE_PPU = 2;
// The show pictures' density, which the logo shares.
constexpr float LOGO_PPU = 100;
// The referee is about 32 units tall in the ring, under his 0.36 scale.
constexpr float REFEREE_PPU = 240 * 0.36f / 32;

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             float ppu = PPU) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, Vector2::Half(), ppu, {},
                                  name);
}

// A small, stable hash of a number, for the venue pictures and the floor's grain.
uint32_t Mix(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

float Grain(int x, int y, uint32_t seed) {
  return static_cast<float>(Mix(static_cast<uint32_t>(x) * 73856093U ^ static_cast<uint32_t>(y) * 19349663U ^ seed) &
                            0xFF) /
         255.f;
}

// The mat seen from the low three-quarter angle: the back edge narrower than the front, lit in
// the centre by the lights above.
std::shared_ptr<const platform::Image> Mat() {
  const int w = static_cast<int>(280 * PPU), h = static_cast<int>(40 * PPU);
  const float inset = 30 * PPU;
  PaintSurface p(w, h);
  const float cx = w / 2.f, cy = h / 2.f;
  p.Polygon({{inset, 0}, {w - inset, 0}, {static_cast<float>(w), static_cast<float>(h)}, {0, static_cast<float>(h)}},
            [=](float x, float y) {
              const float dx = (x - cx) / cx, dy = (y - cy) / cy;
              const float light = 1.f - 0.22f * std::min(1.f, dx * dx + dy * dy * 0.5f);
              return PaintSurface::Shade(Color(0.86f, 0.87f, 0.9f, 1), light);
            });
  // The canvas's seam where the mat meets the apron.
  p.Polygon({{0, h - 6.f}, {static_cast<float>(w), h - 6.f}, {static_cast<float>(w), static_cast<float>(h)},
             {0, static_cast<float>(h)}},
            PaintSurface::Solid(Color(0.62f, 0.64f, 0.7f, 1)));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Apron() {
  const int w = static_cast<int>(280 * PPU), h = static_cast<int>(22 * PPU);
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 6, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.55f, 0.56f, 0.6f, 1), 0, h));
  p.RoundedRect(0, 0, w, 8, 3, PaintSurface::Solid(Color(0.75f, 0.76f, 0.8f, 1)));
  return p.TakeImage();
}

// A round post, lit from the left.
std::shared_ptr<const platform::Image> Post() {
  const int w = static_cast<int>(4 * PPU), h = static_cast<int>(38 * PPU);
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, w / 2.f, [=](float x, float) {
    const float t = x / w;
    return PaintSurface::Shade(Color(0.9f, 0.9f, 0.92f, 1), 1.15f - 0.5f * t);
  });
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Turnbuckle() {
  const int w = static_cast<int>(5 * PPU), h = static_cast<int>(6 * PPU);
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 6, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.6f, 0.6f, 0.65f, 1), 0, h));
  return p.TakeImage();
}

// One unit of rope; the scene stretches it between the posts.
std::shared_ptr<const platform::Image> Rope() {
  const int w = 16, h = 6;
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 3, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.6f, 0.6f, 0.62f, 1), 0, h));
  return p.TakeImage();
}

// A section of ringside barrier, 100 x 14 units, of one of the four sets: steel rails, padded
// walls, a mesh barricade and a plain low wall.
std::shared_ptr<const platform::Image> Barrier(int set) {
  const float w = 100 * PPU, h = 14 * PPU;
  PaintSurface p(static_cast<int>(w), static_cast<int>(h));
  const auto steel = PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.55f, 0.57f, 0.62f, 1), 0, h);
  switch (set) {
    case 0:
      for (float x = 4; x < w; x += 96) p.RoundedRect(x, 0, x + 8, h, 3, steel);
      p.RoundedRect(0, 4, w, 14, 5, steel);
      p.RoundedRect(0, h * 0.5f, w, h * 0.5f + 8, 4, steel);
      break;
    case 1:
      p.RoundedRect(0, 0, w, h, 14, steel);
      for (float x = 80; x < w; x += 80) p.RoundedRect(x - 2, 6, x + 2, h - 6, 2, PaintSurface::Solid(Color(0.5f, 0.5f, 0.55f, 1)));
      break;
    case 2:
      p.RoundedRect(0, 0, w, 10, 4, steel);
      for (float x = 6; x < w; x += 14) p.RoundedRect(x, 6, x + 4, h, 2, steel);
      break;
    default: p.RoundedRect(0, h * 0.3f, w, h, 4, steel); break;
  }
  return p.TakeImage();
}

// Wood planks or plain concrete; 392 x 110 units, drawn coarse.
std::shared_ptr<const platform::Image> Floor(int kind) {
  const int w = static_cast<int>(392 * COARSE_PPU), h = static_cast<int>(110 * COARSE_PPU);
  PaintSurface p(w, h);
  const Color wood = RingLook::FLOOR_WOOD, concrete = RingLook::FLOOR_CONCRETE;
  p.RoundedRect(0, 0, w, h, 0, [=](float x, float y) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const float depth = 0.7f + 0.3f * (y / h);
    if (kind == 0) {
      const int plank = iy / 14;
      const float seam = (iy % 14 == 0) ? 0.7f : 1.f;
      const float tone = 0.9f + 0.2f * Grain(ix / 24 + plank * 7, plank, 11);
      return PaintSurface::Shade(wood, depth * seam * tone);
    }
    return PaintSurface::Shade(concrete, depth * (0.92f + 0.12f * Grain(ix / 3, iy / 3, 29)));
  });
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> RingsideMat() {
  const int w = static_cast<int>(60 * PPU), h = static_cast<int>(12 * PPU);
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 8, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.7f, 0.7f, 0.74f, 1), 0, h));
  return p.TakeImage();
}

// The shadow the ring throws on the floor: a hard black pool, or a soft fading one.
std::shared_ptr<const platform::Image> Shade(bool hard) {
  const int w = static_cast<int>(360 * COARSE_PPU), h = static_cast<int>(90 * COARSE_PPU);
  PaintSurface p(w, h);
  const float cx = w / 2.f, cy = h / 2.f;
  p.Ellipse(cx, cy, cx, cy, [=](float x, float y) {
    const float dx = (x - cx) / cx, dy = (y - cy) / cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float alpha = hard ? 0.85f * std::min(1.f, (1.f - r) * 6.f) : 0.6f * (1.f - r) * (1.f - r);
    return Color(0, 0, 0, std::max(0.f, alpha));
  });
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Sign() {
  const int w = static_cast<int>(60 * PPU), h = static_cast<int>(22 * PPU);
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 10, PaintSurface::Solid(Color(0.35f, 0.36f, 0.4f, 1)));
  p.RoundedRect(5, 5, w - 5, h - 5, 7, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.7f, 0.7f, 0.75f, 1), 5, h - 5));
  return p.TakeImage();
}

// The ring's own logo, drawn at the size of the show pictures that replace it.
std::shared_ptr<const platform::Image> Logo() {
  const int s = 192;
  PaintSurface p(s, s);
  p.Ellipse(s / 2.f, s / 2.f, s / 2.f - 2, s / 2.f - 2, PaintSurface::Solid(RingLook::LOGO_FIELD));
  p.EllipseOutline(s / 2.f, s / 2.f, s / 2.f - 2, s / 2.f - 2, 8, PaintSurface::Solid(RingLook::LOGO_GOLD));
  p.Star(s / 2.f, s / 2.f, 68, 29, 5, PaintSurface::Solid(RingLook::LOGO_GOLD));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Dot(bool flash) {
  const int s = flash ? 24 : 8;
  PaintSurface p(s, s);
  const float c = s / 2.f;
  if (flash) {
    p.Ellipse(c, c, c, c, [=](float x, float y) {
      const float r = std::hypot(x - c, y - c) / c;
      return Color(1, 1, 1, std::max(0.f, 1.f - r) * std::max(0.f, 1.f - r));
    });
    p.Star(c, c, c, 2, 4, PaintSurface::Solid(Color(1, 1, 1, 1)));
  } else {
    p.Ellipse(c, c, c - 0.5f, c - 0.5f, PaintSurface::Solid(Color(1, 1, 1, 1)));
  }
  return p.TakeImage();
}

// A cone of light from the rig above, brightest at its source.
std::shared_ptr<const platform::Image> Light() {
  const int w = static_cast<int>(140 * COARSE_PPU), h = static_cast<int>(150 * COARSE_PPU);
  PaintSurface p(w, h);
  const float cx = w / 2.f;
  p.Polygon({{cx - 10, 0}, {cx + 10, 0}, {static_cast<float>(w), static_cast<float>(h)}, {0, static_cast<float>(h)}},
            [=](float x, float y) {
              const float across = 1.f - std::abs(x - cx) / (10 + (w / 2.f - 10) * y / h);
              return Color(1, 1, 1, 0.22f * (1.f - y / h * 0.7f) * std::max(0.f, across));
            });
  return p.TakeImage();
}

// The referee standing, seen from the front: the striped shirt, black trousers and shoes, the
// head with short dark hair. White and black keep him apart from every wrestler.
std::shared_ptr<const platform::Image> Referee() {
  const int w = 120, h = 240;
  PaintSurface p(w, h);
  const Color skin = RingLook::REFEREE_SKIN, black = RingLook::REFEREE_BLACK;
  p.RoundedRect(38, 150, 58, 232, 8, PaintSurface::Solid(black));
  p.RoundedRect(62, 150, 82, 232, 8, PaintSurface::Solid(black));
  p.RoundedRect(32, 226, 60, 240, 6, PaintSurface::Solid(black));
  p.RoundedRect(60, 226, 88, 240, 6, PaintSurface::Solid(black));
  p.RoundedRect(14, 66, 30, 150, 8, PaintSurface::Solid(skin));
  p.RoundedRect(90, 66, 106, 150, 8, PaintSurface::Solid(skin));
  p.RoundedRect(28, 58, 92, 158, 14, [](float x, float) {
    return static_cast<int>(x / 8) % 2 == 0 ? Color(0.96f, 0.96f, 0.96f, 1) : RingLook::REFEREE_BLACK;
  });
  p.RoundedRect(50, 44, 70, 62, 6, PaintSurface::Solid(skin));
  p.Ellipse(60, 28, 20, 24, PaintSurface::Solid(skin));
  p.RoundedRect(40, 4, 80, 20, 8, PaintSurface::Solid(black));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Curtain() {
  const int w = 160, h = 200;
  PaintSurface p(w, h);
  p.RoundedRect(0, 0, w, h, 0, [=](float x, float) {
    return PaintSurface::Shade(Color(0.9f, 0.9f, 0.92f, 1), 0.75f + 0.25f * std::cos(x / 10.f));
  });
  return p.TakeImage();
}

// A venue's arena: the stands rising into the dark in tiers, the lighting rig's glow in the
// venue's own colour, a banner band across the upper tier. Every venue id draws its own.
std::shared_ptr<const platform::Image> Venue(int id) {
  const uint32_t h0 = Mix(static_cast<uint32_t>(id) + 0x9e37U);
  const float hue = static_cast<float>(h0 % 360);
  const int tiers = 3 + static_cast<int>((h0 >> 9) % 3);
  const Color accent = RingLook::Hsv(hue / 360.f, 0.65f, 0.9f);
  const int w = static_cast<int>(392 * COARSE_PPU), h = static_cast<int>(220 * COARSE_PPU);
  PaintSurface p(w, h);
  const Color night = RingLook::ARENA_NIGHT, stands = RingLook::ARENA_STANDS;
  p.RoundedRect(0, 0, w, h, 0, [=](float x, float y) {
    const float t = y / h;
    const float glow = std::exp(-std::pow((x - w / 2.f) / (w * 0.35f), 2.f)) * (1.f - t) * 0.35f;
    Color c = Color::Lerp(night, stands, std::min(1.f, t * 1.6f));
    c = Color::Lerp(c, accent, glow);
    const int tier = static_cast<int>(t * tiers * 2);
    if (t > 0.2f && tier % 2 == 1) c = PaintSurface::Shade(c, 0.82f);
    return c;
  });
  const float band = h * 0.16f;
  p.RoundedRect(0, band, w, band + 18, 0, PaintSurface::Solid(PaintSurface::Shade(accent, 0.55f)));
  for (int i = 0; i < 7; ++i) {
    const float x = (i + 0.5f) * w / 7.f;
    p.Ellipse(x, band * 0.4f, 10, 6, PaintSurface::Solid(PaintSurface::Shade(accent, 1.3f)));
  }
  return p.TakeImage();
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::shared_ptr<const platform::Sprite> RingArt::Generate(std::string_view key) {
  if (key.starts_with("Venues/")) {
    const auto id = Number(key.substr(7));
    return id && *id >= 0 ? Make(Venue(*id), key, COARSE_PPU) : nullptr;
  }
  if (key.starts_with("Ring/barrier/")) {
    const auto set = Number(key.substr(13));
    return set && *set >= 0 && *set <= 3 ? Make(Barrier(*set), key) : nullptr;
  }
  if (key == "Ring/floor/0" || key == "Ring/floor/1") return Make(Floor(key.back() - '0'), key, COARSE_PPU);
  if (key == "Ring/mat") return Make(Mat(), key);
  if (key == "Ring/apron") return Make(Apron(), key);
  if (key == "Ring/post") return Make(Post(), key);
  if (key == "Ring/turnbuckle") return Make(Turnbuckle(), key);
  if (key == "Ring/rope") return Make(Rope(), key, 16);
  if (key == "Ring/ringsideMat") return Make(RingsideMat(), key);
  if (key == "Ring/shadeIn" || key == "Ring/shadeOut") return Make(Shade(key == "Ring/shadeIn"), key, COARSE_PPU);
  if (key == "Ring/sign") return Make(Sign(), key);
  if (key == "Ring/logo") return Make(Logo(), key, LOGO_PPU);
  if (key == "Ring/dot") return Make(Dot(false), key);
  if (key == "Ring/flash") return Make(Dot(true), key);
  if (key == "Ring/light") return Make(Light(), key, COARSE_PPU);
  if (key == "Ring/curtain") return Make(Curtain(), key);
  if (key == "Ring/referee") {
    // Drawn at his full size before the scene's 0.36 scale; he stands on his feet.
    const auto image = Referee();
    return platform::Sprite::Create(platform::Texture::FromImage(image, std::string(key)), std::nullopt, {0.5f, 0},
                                    REFEREE_PPU, {}, std::string(key));
  }
  return nullptr;
}

void RingArt::Register() {
  for (const char* prefix : {"Ring/", "Venues/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
