/*
 * Draws simple interface shapes pixel by pixel and serves them as sprites under "ui/" keys.
 * Generate reads the shape name and its numbers from the key, calls a drawing method, and Make
 * wraps the image in a texture and a sprite named after the key. Rounded rects and circles get
 * smooth edges from a signed distance, negative inside the shape, turned into coverage over one
 * pixel. Once Image::FromSurface has a surface, the Image owns it.
 */
#include "platform/assets/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Math.h"
#include "platform/core/StrictNumber.h"

namespace platform {
namespace {

// Zeroed pixels are fully transparent, the blank state Blend builds on. Gives null when SDL cannot
// create the surface, so each caller checks before drawing.
SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) SDL_memset(s->pixels, 0, static_cast<std::size_t>(s->pitch) * h);
  return s;
}

// Straight-alpha "over" of c onto the pixel.
void Blend(uint8_t* p, const Color& c) {
  const float da = p[3] / 255.0f;
  // Half-opaque paint over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75. The return below
  // avoids dividing by zero when both are fully transparent.
  const float oa = c.a + da * (1 - c.a);
  if (oa <= 0) return;
  auto mix = [&](int i, float src) { return (src * c.a + (p[i] / 255.0f) * da * (1 - c.a)) / oa; };
  const float r = mix(0, c.r), g = mix(1, c.g), b = mix(2, c.b);
  p[0] = Color::ToByte(r);
  p[1] = Color::ToByte(g);
  p[2] = Color::ToByte(b);
  p[3] = Color::ToByte(oa);
}

template <class F>
void ForEachPixel(SDL_Surface* s, F f) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) f(x, y, row + x * 4);
  }
}

// All or nothing: "28/3/12" gives {28, 3, 12}, but one part that does not parse makes the whole
// list empty, which the caller takes as a bad key.
std::vector<int> Numbers(std::string_view key, std::size_t from) {
  std::vector<int> out;
  std::size_t i = from;
  while (i <= key.size()) {
    const std::size_t slash = key.find('/', i);
    const std::string_view part = key.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
    const auto v = StrictNumber::Parse<int>(part);
    if (!v) return {};
    out.push_back(*v);
    if (slash == std::string_view::npos) break;
    i = slash + 1;
  }
  return out;
}

std::shared_ptr<const Sprite> Make(std::shared_ptr<const Image> image, std::string_view key, SpriteBorder border = {}) {
  return Sprite::Create(Texture::FromImage(std::move(image), std::string(key)), {}, Vector2::Half(), 100, border,
                        std::string(key));
}

}  // namespace

// Signed distance to the outline. For a box from 0 to 20 with r = 5, the centre (10, 10) gives -5
// - 5 = -10, and (25, 10) gives 10 - 5 = 5, five pixels outside. r must be at most half the
// shorter side, which RoundedRect sees to.
float SpriteFactory::RoundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
  const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

std::shared_ptr<const Image> SpriteFactory::RoundedRect(int width, int height, float radius, Color fill, float rimWidth,
                                                        Color rim, float shadow) {
  SDL_Surface* s = NewSurface(width, height);
  if (!s) return nullptr;
  // The body sits higher than centre to leave room for the dropped shadow. With shadow 12 the top
  // margin is 7.2 and the bottom 16.8; the drop of 4.8 then leaves 12 pixels on each side for the
  // shadow to fade out in.
  const float x0 = shadow, y0 = shadow * 0.6f, x1 = width - shadow, y1 = height - shadow * 1.4f;
  const float r = std::min(radius, std::min(x1 - x0, y1 - y0) / 2);
  const float drop = shadow * 0.4f;
  ForEachPixel(s, [&](int x, int y, uint8_t* p) {
    const float px = x + 0.5f, py = y + 0.5f;
    if (shadow > 0) {
      const float ds = SpriteFactory::RoundedRectDistance(px, py - drop, x0, y0, x1, y1, r);
      // t is 1 at the shadow's outline and 0 at shadow pixels away; squaring it below makes the
      // fade softer towards the outside.
      const float t = Clamp01(1 - ds / shadow);
      if (t > 0) Blend(p, Color(0, 0, 0, 0.45f * t * t));
    }
    const float d = SpriteFactory::RoundedRectDistance(px, py, x0, y0, x1, y1, r);
    // Coverage is 1 at half a pixel inside the edge, 0.5 on it and 0 at half a pixel outside.
    const float coverage = Clamp01(0.5f - d);
    if (coverage <= 0) return;
    // The rim fades into the fill over one pixel.
    const float rimMix = rimWidth > 0 ? Clamp01(d + rimWidth + 0.5f) : 0;
    // With rimWidth 3 the colour is pure fill up to d = -3.5 and pure rim from d = -2.5 outwards.
    Color c = Color::Lerp(fill, rim, rimMix);
    c.a *= coverage;
    Blend(p, c);
  });
  return Image::FromSurface(s);
}

std::shared_ptr<const Image> SpriteFactory::Circle(int diameter, Color fill, float ringWidth) {
  SDL_Surface* s = NewSurface(diameter, diameter);
  if (!s) return nullptr;
  const float c = diameter / 2.0f;
  ForEachPixel(s, [&](int x, int y, uint8_t* p) {
    const float d = std::hypot(x + 0.5f - c, y + 0.5f - c) - c;
    float coverage = Clamp01(0.5f - d);
    // The second term cuts out the middle: diameter 64 with ringWidth 4 is fully covered between
    // radius 28.5 and 31.5. A ringWidth of 0 leaves a filled disc.
    if (ringWidth > 0) coverage = std::min(coverage, Clamp01(d + ringWidth + 0.5f));
    if (coverage > 0) Blend(p, fill.WithAlpha(fill.a * coverage));
  });
  return Image::FromSurface(s);
}

std::shared_ptr<const Image> SpriteFactory::Gradient(int width, int height, Color from, Color to, bool vertical) {
  SDL_Surface* s = NewSurface(width, height);
  if (!s) return nullptr;
  ForEachPixel(s, [&](int x, int y, uint8_t* p) {
    const float t = vertical ? (y + 0.5f) / height : (x + 0.5f) / width;
    const Color c = Color::Lerp(from, to, t);
    // Written directly because Blend skips fully transparent paint and would leave black there;
    // this way the colour is kept at any alpha.
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
  });
  return Image::FromSurface(s);
}

std::shared_ptr<const Image> SpriteFactory::RadialGradient(int size, Color centre, Color edge) {
  SDL_Surface* s = NewSurface(size, size);
  if (!s) return nullptr;
  const float c = size / 2.0f;
  ForEachPixel(s, [&](int x, int y, uint8_t* p) {
    // Corners lie further out than c, so the clamp gives them the plain edge colour.
    const float t = Clamp01(std::hypot(x + 0.5f - c, y + 0.5f - c) / c);
    const Color k = Color::Lerp(centre, edge, SmoothStep(0, 1, t));
    p[0] = Color::ToByte(k.r);
    p[1] = Color::ToByte(k.g);
    p[2] = Color::ToByte(k.b);
    p[3] = Color::ToByte(k.a);
  });
  return Image::FromSurface(s);
}

std::shared_ptr<const Sprite> SpriteFactory::Generate(std::string_view key) {
  if (key.substr(0, 3) != "ui/") return nullptr;
  const std::string_view rest = key.substr(3);
  // Separates three cases: "panel" gives an empty list, meaning defaults; "panel/28/3" gives {28,
  // 3}; another name or a bad number gives nullopt.
  auto params = [&](std::string_view name) -> std::optional<std::vector<int>> {
    if (rest == name) return std::vector<int>{};
    if (rest.substr(0, name.size()) != name || rest.size() <= name.size() || rest[name.size()] != '/')
      return std::nullopt;
    auto n = Numbers(rest, name.size() + 1);
    if (n.empty()) return std::nullopt;
    for (int v : n) {
      // The range bounds the surface size: radius and shadow at 512 make a panel of 2 * 1024 + 8 =
      // 2056 pixels a side.
      if (v < 0 || v > 512) return std::nullopt;
    }
    return n;
  };
  if (rest == "white") {
    SDL_Surface* s = NewSurface(4, 4);
    if (!s) return nullptr;
    SDL_memset(s->pixels, 0xFF, static_cast<std::size_t>(s->pitch) * 4);
    return Make(Image::FromSurface(s), key);
  }
  if (auto n = params("panel")) {
    const int radius = n->size() > 0 ? (*n)[0] : 28;
    const int rimWidth = n->size() > 1 ? (*n)[1] : 3;
    const int shadow = n->size() > 2 ? (*n)[2] : 12;
    // With the defaults the side is 2 * (28 + 12) + 8 = 88 and each border 42, leaving a 4-pixel
    // strip in the middle to stretch.
    const int side = 2 * (radius + shadow) + 8;
    const float b = static_cast<float>(radius + shadow + 2);
    return Make(RoundedRect(side, side, static_cast<float>(radius), Color(0.86f, 0.86f, 0.86f),
                            static_cast<float>(rimWidth), Color::White(), static_cast<float>(shadow)),
                key, {b, b, b, b});
  }
  if (auto n = params("rounded"); n && n->size() == 1) {
    // Radius 0 is raised to 1. Radius 16 gives a side of 36 with borders of 17, so 2 pixels
    // stretch.
    const int radius = std::max(1, (*n)[0]);
    const int side = 2 * radius + 4;
    const float b = static_cast<float>(radius + 1);
    return Make(RoundedRect(side, side, static_cast<float>(radius), Color::White(), 0, Color::White(), 0), key,
                {b, b, b, b});
  }
  if (auto n = params("circle"); n && n->size() <= 1) {
    const int d = n->empty() ? 128 : std::max(2, (*n)[0]);
    return Make(Circle(d, Color::White()), key);
  }
  // Both numbers, diameter and ring width, are required; a bare "ring" falls through to null.
  if (auto n = params("ring"); n && n->size() == 2) {
    return Make(Circle(std::max(2, (*n)[0]), Color::White(), static_cast<float>(std::max(1, (*n)[1]))), key);
  }
  if (rest == "gradient/v") return Make(Gradient(4, 128, Color::White(), Color::White().WithAlpha(0), true), key);
  if (rest == "gradient/h") return Make(Gradient(128, 4, Color::White(), Color::White().WithAlpha(0), false), key);
  if (rest == "spotlight") return Make(RadialGradient(256, Color::White(), Color::White().WithAlpha(0)), key);
  return nullptr;
}

void SpriteFactory::RegisterGenerators() {
  Sprite::RegisterGenerator("ui/", [](std::string_view key) { return Generate(key); });
}

}  // namespace platform
