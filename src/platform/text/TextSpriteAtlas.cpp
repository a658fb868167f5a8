/*
 * Keeps the pictures that texts show inline, found by index or by name, and draws a built-in set
 * in code the first time the atlas is used. The public operations on the shared instance first
 * make sure that set exists, so its indexes come before those of any picture registered later.
 * Lookups that find no picture return null and log one warning for each index or name.
 */
#include "platform/text/TextSpriteAtlas.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <functional>

#include "platform/assets/Image.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int SIDE = 64;
constexpr float PI = 3.14159265358979f;

struct Rgba {
  uint8_t r, g, b, a;
};

// Draws a picture by asking, for 4x4 points inside each pixel, which colour covers that point.
std::shared_ptr<const Image> Paint(const std::function<std::optional<Rgba>(float x, float y)>& at) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Unit coordinates, centre 0, y up.
          const float u = ((x + (sx + 0.5f) / 4) / SIDE) * 2 - 1;
          const float v = 1 - ((y + (sy + 0.5f) / 4) / SIDE) * 2;
          if (auto c = at(u, v)) {
            const float ca = c->a / 255.0f;
            // Colours are weighted by alpha and divided by it at the end, so points outside the
            // shape do not darken its edge. With 8 of 16 points covered by one opaque colour, the
            // pixel keeps that colour and gets alpha 128.
            r += c->r * ca;
            g += c->g * ca;
            b += c->b * ca;
            a += ca;
          }
        }
      }
      // Rows are stepped by the pitch, which may be larger than 64 * 4 bytes.
      uint8_t* p = pixels + y * surface->pitch + x * 4;
      if (a > 0) {
        p[0] = static_cast<uint8_t>(std::lround(r / a));
        p[1] = static_cast<uint8_t>(std::lround(g / a));
        p[2] = static_cast<uint8_t>(std::lround(b / a));
      } else {
        p[0] = p[1] = p[2] = 0;
      }
      p[3] = static_cast<uint8_t>(std::lround(a / 16 * 255));
    }
  }
  return Image::FromSurface(surface);
}

// Tests run from the outside in, so each may assume the earlier ones failed. The colours are
// captured by value because the returned function outlives this call.
std::function<std::optional<Rgba>(float, float)> Coin(Rgba rim, Rgba face, Rgba mark) {
  return [=](float x, float y) -> std::optional<Rgba> {
    const float d = std::sqrt(x * x + y * y);
    if (d > 0.95f) return std::nullopt;
    if (d > 0.78f) return rim;
    // A raised bar across the middle gives the coin its minted look.
    if (std::abs(x) < 0.14f && std::abs(y) < 0.5f) return mark;
    return face;
  };
}

bool InStar(float x, float y, float outer, float inner) {
  // Five points, the first straight up; a point is inside when it lies inside the polygon.
  std::array<std::pair<float, float>, 10> p;
  // Outer and inner corners alternate every 36 degrees, starting at the top.
  for (int i = 0; i < 10; ++i) {
    const float angle = PI / 2 + i * PI / 5;
    const float radius = (i % 2 == 0) ? outer : inner;
    p[i] = {std::cos(angle) * radius, std::sin(angle) * radius};
  }
  bool inside = false;
  // Counts the edges crossed by a ray to the right; an odd number means inside. j starts at the
  // last corner to close the outline. The first test also rules out level edges, so the division
  // never meets yj == yi.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const auto [xi, yi] = p[i];
    const auto [xj, yj] = p[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

std::function<std::optional<Rgba>(float, float)> Star(Rgba edge, Rgba fill) {
  return [=](float x, float y) -> std::optional<Rgba> {
    // Raising the sampled y moves the star down, by about 2 of the 64 pixels. Its top point
    // reaches further from the centre than its lower ones, so it would otherwise sit too high.
    y += 0.06f;  // optical centre
    if (!InStar(x, y, 0.98f, 0.42f)) return std::nullopt;
    if (!InStar(x, y, 0.78f, 0.32f)) return edge;
    return fill;
  };
}

std::optional<Rgba> Emoji(float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  if (d > 0.95f) return std::nullopt;
  const Rgba dark{0x5A, 0x3A, 0x00, 0xFF};
  if (d > 0.85f) return dark;
  // Folding x at 0 draws both eyes with one circle test, at 0.32 to either side.
  const float ex = std::abs(x) - 0.32f, ey = y - 0.25f;
  if (ex * ex + ey * ey < 0.12f * 0.12f) return dark;
  const float md = std::sqrt(x * x + (y + 0.05f) * (y + 0.05f));
  // The mouth is the lower part of a ring: (0, -0.55) is 0.5 from its centre and so dark, and
  // nothing above -0.15 is drawn.
  if (y < -0.15f && md > 0.42f && md < 0.56f) return dark;
  return Rgba{0xFF, 0xCC, 0x33, 0xFF};
}

}  // namespace

TextSpriteAtlas& TextSpriteAtlas::Instance() {
  static TextSpriteAtlas atlas;
  return atlas;
}

void TextSpriteAtlas::EnsureDefaults() {
  if (defaultsMade_) return;
  // Set before the calls below, because Register calls this method again and would recurse without
  // end.
  defaultsMade_ = true;
  // The order gives the indexes the game's texts use (4 is the star of the upgrade texts).
  Register("cash", Paint(Coin({0x1E, 0x7A, 0x3C, 0xFF}, {0x3C, 0xC8, 0x64, 0xFF}, {0xE8, 0xFF, 0xE8, 0xFF})));
  Register("token", Paint(Coin({0xA0, 0x70, 0x10, 0xFF}, {0xFF, 0xC8, 0x32, 0xFF}, {0xFF, 0xF0, 0xB0, 0xFF})));
  Register("gimmick", Paint(Coin({0x5A, 0x20, 0x8C, 0xFF}, {0xA0, 0x50, 0xE6, 0xFF}, {0xF0, 0xDC, 0xFF, 0xFF})));
  Register("power", Paint(Coin({0x1C, 0x50, 0x96, 0xFF}, {0x3C, 0x96, 0xF0, 0xFF}, {0xDC, 0xF0, 0xFF, 0xFF})));
  Register("star", Paint(Star({0xB4, 0x82, 0x00, 0xFF}, {0xFF, 0xD7, 0x00, 0xFF})));
  Register("redstar", Paint(Star({0x8C, 0x10, 0x18, 0xFF}, {0xFF, 0x60, 0x6C, 0xFF})));
  Register("emoji", Paint(Emoji));
}

// A known name keeps its index and only gets the new picture, so texts that use the index stay
// valid.
int TextSpriteAtlas::Register(std::string name, std::shared_ptr<const Image> image) {
  EnsureDefaults();
  if (auto it = byName_.find(name); it != byName_.end()) {
    entries_[it->second].image = std::move(image);
    return it->second;
  }
  const int index = static_cast<int>(entries_.size());
  // Copies the name, so it has to come before the next line moves it away.
  byName_.emplace(name, index);
  entries_.push_back({std::move(name), std::move(image)});
  return index;
}

std::shared_ptr<const Image> TextSpriteAtlas::Find(int index) {
  EnsureDefaults();
  if (index >= 0 && index < static_cast<int>(entries_.size()) && entries_[index].image) return entries_[index].image;
  // The prefix keeps the record of missing indexes apart from plain names in the same map.
  const std::string key = "#" + std::to_string(index);
  if (!reported_.contains(key)) {
    reported_[key] = true;
    LogWarning("text sprites: no sprite with index {}", index);
  }
  return nullptr;
}

std::shared_ptr<const Image> TextSpriteAtlas::Find(std::string_view name) {
  EnsureDefaults();
  if (auto it = byName_.find(name); it != byName_.end() && entries_[it->second].image)
    return entries_[it->second].image;
  if (!reported_.contains(name)) {
    reported_[std::string(name)] = true;
    LogWarning("text sprites: no sprite named \"{}\"", Clip(name, 60));
  }
  return nullptr;
}

// Logs nothing, and gives the index even when the entry's picture is null, so having an index does
// not mean there is something to draw.
std::optional<int> TextSpriteAtlas::IndexOf(std::string_view name) {
  EnsureDefaults();
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  return std::nullopt;
}

int TextSpriteAtlas::Count() {
  EnsureDefaults();
  return static_cast<int>(entries_.size());
}

}  // namespace platform
