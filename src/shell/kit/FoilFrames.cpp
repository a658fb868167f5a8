#include "shell/kit/FoilFrames.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/assets/Image.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;

constexpr float TAU = 6.2831853f;
constexpr float RADIUS = 14;
constexpr float RIM = 3;
// Where the glints sit (fractions of the card) and when in the loop each one is brightest.
struct Glint {
  float x, y, size, phase;
};
constexpr std::array<Glint, 6> GLINTS{{{0.22f, 0.18f, 9, 0.0f},
                                       {0.78f, 0.30f, 7, 0.35f},
                                       {0.40f, 0.52f, 11, 0.6f},
                                       {0.70f, 0.72f, 8, 0.15f},
                                       {0.18f, 0.84f, 6, 0.8f},
                                       {0.58f, 0.12f, 5, 0.5f}}};

const Color FIELD_TOP = Color::FromHex(0x1A2040);
const Color FIELD_BOTTOM = Color::FromHex(0x0D1020);

// A colour of the rainbow for a hue from 0 to 1, kept soft so the card's text stays readable.
Color Hue(float h) {
  const auto channel = [h](float offset) { return 0.5f + 0.5f * std::cos(TAU * (h - offset)); };
  return {channel(0), channel(1.0f / 3), channel(2.0f / 3), 1};
}

// The sheen at a pixel for a moment t of the loop (0 to 1): bands of hue across the diagonal,
// strongest where a bright stripe passes.
Color Sheen(float x, float y, float t) {
  const float u = (x / FoilFrames::WIDTH + y / FoilFrames::HEIGHT) * 0.5f;
  const Color base = Color::Lerp(FIELD_TOP, FIELD_BOTTOM, y / FoilFrames::HEIGHT);
  const Color band = Hue(u * 2 - t);
  // A stripe moving along the diagonal once per loop, wrapped so the loop has no seam.
  float d = u - t;
  d -= std::round(d);
  const float stripe = std::exp(-d * d * 60);
  const float amount = 0.28f + 0.45f * stripe;
  return Color::Lerp(base, band, amount);
}

void Card(PaintSurface& p, const PaintSurface::Fill& fill, float rimAlpha) {
  const float w = FoilFrames::WIDTH;
  const float h = FoilFrames::HEIGHT;
  p.RoundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, RADIUS, fill);
  p.RoundedRectOutline(0.5f, 0.5f, w - 0.5f, h - 0.5f, RADIUS, RIM, PaintSurface::Solid(Color(1, 1, 1, rimAlpha)));
}

void Glints(PaintSurface& p, float t, float strength) {
  for (const Glint& g : GLINTS) {
    // Each glint flares once per loop, at its own moment.
    const float flare = 0.5f + 0.5f * std::cos(TAU * (t - g.phase));
    const float alpha = strength * (0.15f + 0.85f * flare * flare);
    const float size = g.size * (0.6f + 0.4f * flare);
    p.Star(g.x * FoilFrames::WIDTH, g.y * FoilFrames::HEIGHT, size, size * 0.3f, 4,
           PaintSurface::Solid(Color(1, 1, 1, alpha)));
  }
}

}  // namespace

std::shared_ptr<const platform::Image> FoilFrames::Paint(int frame) {
  if (frame < 0 || frame >= FRAMES) return nullptr;
  const float t = static_cast<float>(frame) / FRAMES;
  PaintSurface p(WIDTH, HEIGHT);
  Card(
      p, [t](float x, float y) { return Sheen(x, y, t); }, 0.55f);
  Glints(p, t, 1);
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> FoilFrames::PaintStill() {
  PaintSurface p(WIDTH, HEIGHT);
  Card(p, PaintSurface::Vertical(FIELD_TOP, FIELD_BOTTOM, 0, HEIGHT), 0.3f);
  Glints(p, 0, 0.25f);
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> FoilFrames::ForKey(std::string_view rest) {
  if (rest == "Off") return PaintStill();
  int frame = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), frame);
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || rest.front() == '-') return nullptr;
  // "07" is not a frame: the video scan asks for plain numbers only.
  if (rest.size() > 1 && rest.front() == '0') return nullptr;
  return Paint(frame);
}

}  // namespace tuvex
