/*
 * Paints the card playback screen's pictures and serves them as sprites. Register ties both key
 * prefixes to Generate, which picks a painter by the full key, and Make wraps the painted image in
 * a sprite. Decoration comes from the other side: it loads a "Matches/" key and places the sprite
 * in the scene. The painters share no state and read no clock or outside random source, which is
 * what keeps a key's picture the same on every call.
 */
#include "playback/cardscreen/CardPlaybackArt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;

// The match cards that dress the mat, from the lowest to the highest listed id.
constexpr int FIRST_DECORATION = 228;
// Both ends are included, which gives 23 dressings. FIRST_DECORATION is also the zero point for
// Dressing, so moving it changes the look of every listed card, not just the range.
constexpr int LAST_DECORATION = 250;

// Passes a missing image on as a null sprite. The key is copied into a string because it names
// both the texture and the sprite.
std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             platform::SpriteBorder border = {}) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, Vector2::Half(), 100,
                                  border, name);
}

// The canvas of the mat: light canvas with a darker apron band, to be tinted.
std::shared_ptr<const platform::Image> Mat() {
  PaintSurface p(256, 128);
  p.RoundedRect(0, 0, 256, 128, 10, PaintSurface::Solid(Color(0.62f, 0.62f, 0.66f, 1)));
  p.RoundedRect(6, 10, 250, 118, 8, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.86f, 0.86f, 0.9f, 1), 10, 118));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Rope() {
  PaintSurface p(64, 16);
  p.RoundedRect(0, 3, 64, 13, 5, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.7f, 0.7f, 0.72f, 1), 3, 13));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Flag() {
  PaintSurface p(128, 64);
  p.RoundedRect(0, 0, 128, 64, 12, PaintSurface::Vertical(Color(1, 1, 1, 1), Color(0.78f, 0.78f, 0.8f, 1), 0, 64));
  p.RoundedRectOutline(4, 4, 124, 60, 10, 3, PaintSurface::Solid(Color(1, 1, 1, 0.8f)));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Spotlight() {
  PaintSurface p(128, 256);
  // The beam widens from 24 to 128 units on its way down, while its opacity climbs from 0.05 at
  // the lamp to 0.35 at the floor.
  p.Polygon({{52, 0}, {76, 0}, {128, 256}, {0, 256}}, [](float, float y) { return Color(1, 0.96f, 0.8f, 0.05f + 0.3f * y / 256); });
  return p.TakeImage();
}

// The crowd below the ring: rows of heads and shoulders in the arena's dark blues, nearer rows
// larger and lighter, with a few camera flashes; drawn white-on-alpha free, to be shown as is.
std::shared_ptr<const platform::Image> Crowd() {
  PaintSurface p(512, 256);
  // The fixed seed restarts the same sequence on each call, so the crowd does not change between
  // draws. It must not be zero: the shifts and xors below would then give zero for ever.
  uint32_t state = 0x5eed1234u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state % 1000) / 1000.f;
  };
  for (int row = 0; row < 6; ++row) {
    const float y = 40.f + 40.f * static_cast<float>(row);
    const float r = 11.f + 2.5f * static_cast<float>(row);
    const float light = 0.14f + 0.04f * static_cast<float>(row);
    // Odd rows start one radius further right, close to half of the 2.2 radius step, so their
    // heads fall between those of the row behind. Starting and ending around the edges leaves no
    // bare strip.
    for (float x = -8.f + (row % 2) * r; x < 520.f; x += 2.2f * r) {
      const float jitter = next();
      const Color tone(light * (0.8f + 0.3f * jitter), light * (0.85f + 0.2f * jitter), light * 1.9f, 1);
      // Shoulders go down before the head that overlaps them, and rows run from far to near for
      // the same reason.
      p.Ellipse(x, y + r * 1.6f, r * 1.15f, r * 0.9f, PaintSurface::Solid(PaintSurface::Shade(tone, 0.8f)));
      p.Ellipse(x, y + (jitter - 0.5f) * 4.f, r * 0.62f, r * 0.7f, PaintSurface::Solid(tone));
      // The one draw per figure also sets its tone and head height; about 7 in 100 figures get a
      // flash.
      if (jitter > 0.93f) p.Star(x, y - r * 0.2f, r * 0.55f, r * 0.18f, 4, PaintSurface::Solid(Color(1, 1, 0.92f, 0.9f)));
    }
  }
  return p.TakeImage();
}

// The plate under the central text: a dark rounded panel with a lighter rim.
std::shared_ptr<const platform::Image> Plate() {
  PaintSurface p(128, 64);
  p.RoundedRect(0, 0, 128, 64, 20, PaintSurface::Solid(Color(0.42f, 0.5f, 0.72f, 0.9f)));
  p.RoundedRect(3, 3, 125, 61, 17, PaintSurface::Vertical(Color(0.12f, 0.15f, 0.3f, 0.8f), Color(0.06f, 0.08f, 0.17f, 0.8f), 3, 61));
  return p.TakeImage();
}

// The glow of the arena's lights from the top centre, over the dark background.
std::shared_ptr<const platform::Image> Glow() {
  PaintSurface p(128, 256);
  p.Polygon({{0, 0}, {128, 0}, {128, 256}, {0, 256}}, [](float x, float y) {
    const float dx = (x - 64) / 64, dy = y / 256;
    // Distance from the top centre, capped at 1. Straight down the middle the opacity goes from
    // 0.32 to 0.08 halfway and 0 at the bottom; without the cap the squared term would brighten
    // the lower corners again, where the distance reaches 1.3.
    const float d = std::min(1.0f, std::sqrt(dx * dx * 0.7f + dy * dy));
    return Color(0.35f, 0.42f, 0.75f, 0.32f * (1 - d) * (1 - d));
  });
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Stars(bool track) {
  PaintSurface p(320, 64);
  const Color fill = track ? Color(0.16f, 0.18f, 0.3f, 1) : Color(1, 0.82f, 0.29f, 1);
  // Each star sits in its own 64 unit cell, so cutting the width at two fifths shows exactly two
  // stars. The track uses the same geometry so that the filled bar covers it.
  for (int i = 0; i < 5; ++i) p.Star(32 + 64 * i, 32, 30, 13, 5, PaintSurface::Solid(fill));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Badge() {
  PaintSurface p(96, 96);
  p.Ellipse(48, 48, 46, 46, PaintSurface::Solid(Color(0.55f, 0.4f, 0.08f, 1)));
  p.Ellipse(48, 48, 40, 40, PaintSurface::Vertical(Color(1, 0.9f, 0.45f, 1), Color(0.85f, 0.62f, 0.15f, 1), 8, 88));
  p.Star(48, 46, 28, 12, 5, PaintSurface::Solid(Color(1, 1, 1, 0.95f)));
  return p.TakeImage();
}

// One decoration per listed match card: the kind of dressing follows from the id, its colours
// too, so that no two listed matches dress the mat alike.
std::shared_ptr<const platform::Image> Dressing(int n) {
  // Kind repeats every 4 ids, red and green every 7, blue every 3, so a full repeat needs 84 ids.
  // Card 242 gives k = 14: kind 2, a ladder, with hue 0 and full blue, a tone of (0.35, 0.7,
  // 0.85).
  const int k = n - FIRST_DECORATION;
  const float hue = static_cast<float>(k % 7) / 7.f;
  const Color tone(0.35f + 0.5f * hue, 0.4f + 0.3f * (1 - hue), 0.45f + 0.4f * ((k % 3) / 2.f), 0.85f);
  PaintSurface p(256, 128);
  switch (k % 4) {
    case 0:  // a cage wall: a lattice over the whole mat
      for (int x = 0; x <= 256; x += 16) p.RoundedRect(x - 1.5f, 0, x + 1.5f, 128, 1, PaintSurface::Solid(tone));
      for (int y = 0; y <= 128; y += 16) p.RoundedRect(0, y - 1.5f, 256, y + 1.5f, 1, PaintSurface::Solid(tone));
      break;
    case 1:  // a table at each side of the mat
      p.RoundedRect(10, 70, 80, 84, 3, PaintSurface::Solid(tone));
      p.RoundedRect(176, 70, 246, 84, 3, PaintSurface::Solid(tone));
      for (float x : {16.f, 70.f, 182.f, 236.f}) p.RoundedRect(x - 3, 84, x + 3, 120, 2, PaintSurface::Solid(tone));
      break;
    case 2:  // a ladder standing at the back of the mat
      p.RoundedRect(104, 4, 112, 124, 3, PaintSurface::Solid(tone));
      p.RoundedRect(144, 4, 152, 124, 3, PaintSurface::Solid(tone));
      for (int y = 16; y < 124; y += 20) p.RoundedRect(110, y, 146, y + 5, 2, PaintSurface::Solid(tone));
      break;
    default:  // flames along the front edge
      for (int x = 8; x < 256; x += 24)
        p.Polygon({{static_cast<float>(x), 128}, {x + 12.f, 80 + static_cast<float>((x * 7) % 24)}, {x + 24.f, 128}},
                  PaintSurface::Vertical(Color(1, 0.85f, 0.2f, 0.9f), tone, 80, 128));
      break;
  }
  return p.TakeImage();
}

// Accepts the key only if everything after the prefix is one number that fits an int:
// "Matches/230" gives 230, while "Matches/", "Matches/230a" and an overflowing number give
// nothing.
std::optional<int> NumberAfter(std::string_view key, std::string_view prefix) {
  if (key.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view rest = key.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  if (error != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  return n;
}

}  // namespace

std::shared_ptr<const platform::Sprite> CardPlaybackArt::Generate(std::string_view key) {
  // Each border is slightly wider than the picture's corner radius, 12 against 10 here and 22
  // against 20 for the plate, so stretching does not distort the rounded corners.
  if (key == "CardShow/mat") return Make(Mat(), key, platform::SpriteBorder{12, 12, 12, 12});
  if (key == "CardShow/rope") return Make(Rope(), key, platform::SpriteBorder{6, 0, 6, 0});
  if (key == "CardShow/flag") return Make(Flag(), key, platform::SpriteBorder{14, 14, 14, 14});
  if (key == "CardShow/spotlight") return Make(Spotlight(), key);
  if (key == "CardShow/stars") return Make(Stars(false), key);
  if (key == "CardShow/starsTrack") return Make(Stars(true), key);
  if (key == "CardShow/badge") return Make(Badge(), key);
  if (key == "CardShow/crowd") return Make(Crowd(), key);
  if (key == "CardShow/plate") return Make(Plate(), key, platform::SpriteBorder{22, 22, 22, 22});
  if (key == "CardShow/glow") return Make(Glow(), key);
  if (auto n = NumberAfter(key, "Matches/"); n && *n >= FIRST_DECORATION && *n <= LAST_DECORATION)
    return Make(Dressing(*n), key);
  return nullptr;
}

platform::GameObject* CardPlaybackArt::Decoration(int n, platform::GameObject* parent) {
  const std::string key = "Matches/" + std::to_string(n);
  // Loaded before any object is created, so an id without a picture leaves nothing behind under
  // parent.
  auto sprite = platform::Sprite::Load(key);
  if (!sprite || !parent) return nullptr;
  platform::RectTransform* rt = platform::RectTransform::Create(key, parent);
  rt->Stretch();
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite(sprite);
  // The dressing covers its whole parent and would otherwise catch the taps meant for what lies
  // beneath.
  image->SetRaycastTarget(false);
  return rt->GetGameObject();
}

void CardPlaybackArt::Register() {
  for (const char* prefix : {"CardShow/", "Matches/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
