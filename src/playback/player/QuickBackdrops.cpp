/*
 * Paints backdrops for quick mic spots and skits and puts them on a view. Register ties the folder
 * prefix to Generate, which reads the card id out of the key and picks the stage or the corridor
 * painter. Show asks for a picture by key, tries the fallback when there is none, and rescales the
 * renderer's object so that the new picture fills the old one's area. Hue, and for a corridor the
 * door's place, come from the id alone, so a card gets the same picture each time.
 */
#include "playback/player/QuickBackdrops.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "playback/player/QuickSim.h"
#include "playback/ring/RingLook.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;

// Wide enough for the view's whole width at the curtain's height; drawn coarse, as the arena is.
constexpr int WIDTH = 412;
// Both painters place their shapes as fractions of this size, but corner radii, outlines and lamp
// sizes are in pixels and would not follow a change.
constexpr int HEIGHT = 200;
constexpr float PPU = 2;

float Hue(int id) {
  // The multiplication wraps in 32 bits and scatters neighbouring ids round the wheel: id 1 gives
  // 169 / 360, about 0.47, and id 2 gives 203 / 360, about 0.56.
  const uint32_t h = static_cast<uint32_t>(id) * 2654435761U;
  return static_cast<float>((h >> 8) % 360) / 360.f;
}

// A stage: a dark back wall, a screen in the card's hue over it, curtains either side and the
// pools of three spotlights on the boards.
std::shared_ptr<const platform::Image> Stage(int id) {
  const Color accent = RingLook::Hsv(Hue(id), 0.6f, 0.8f);
  PaintSurface p(WIDTH, HEIGHT);
  const float w = WIDTH, h = HEIGHT;
  p.RoundedRect(0, 0, w, h, 0, PaintSurface::Vertical(RingLook::ARENA_NIGHT, RingLook::ARENA_STANDS, 0, h));
  p.RoundedRect(w * 0.3f, h * 0.08f, w * 0.7f, h * 0.42f, 6, PaintSurface::Vertical(accent, PaintSurface::Shade(accent, 0.45f), h * 0.08f, h * 0.42f));
  p.RoundedRectOutline(w * 0.3f, h * 0.08f, w * 0.7f, h * 0.42f, 6, 3, PaintSurface::Solid(RingLook::LOGO_GOLD));
  for (const float side : {0.f, 1.f}) {
    // Side 0 starts at 0 and side 1 at 82% of the width, so both curtains touch their edge of the
    // picture.
    const float x0 = side * (w - w * 0.18f);
    p.RoundedRect(x0, 0, x0 + w * 0.18f, h, 0, [=](float x, float) {
      // The cosine moves the shade between 0.4 and 1.0 about every 31 pixels, which reads as folds
      // in the cloth.
      return PaintSurface::Shade(PaintSurface::Shade(accent, 0.55f), 0.7f + 0.3f * std::cos(x / 5.f));
    });
  }
  // Painted after the curtains so that the boards cover their lower ends.
  p.RoundedRect(0, h * 0.72f, w, h, 0, PaintSurface::Vertical(RingLook::FLOOR_CONCRETE, RingLook::ARENA_NIGHT, h * 0.72f, h));
  for (const float at : {0.3f, 0.5f, 0.7f}) {
    // Each beam widens from 12 pixels at the top to 80 at its foot, where the pool of light is
    // drawn at the same spread.
    p.Polygon({{w * at - 6, 0}, {w * at + 6, 0}, {w * at + 40, h * 0.85f}, {w * at - 40, h * 0.85f}},
              PaintSurface::Solid(Color(RingLook::LIGHT.r, RingLook::LIGHT.g, RingLook::LIGHT.b, 0.12f)));
    p.Ellipse(w * at, h * 0.85f, 40, 9, PaintSurface::Solid(Color(RingLook::LIGHT.r, RingLook::LIGHT.g, RingLook::LIGHT.b, 0.35f)));
  }
  return p.TakeImage();
}

// A backstage corridor: panelled walls in the card's hue, a door with its light, pipes overhead
// and a plain floor.
std::shared_ptr<const platform::Image> Backstage(int id) {
  const Color wall = RingLook::Hsv(Hue(id), 0.35f, 0.45f);
  PaintSurface p(WIDTH, HEIGHT);
  const float w = WIDTH, h = HEIGHT;
  p.RoundedRect(0, 0, w, h, 0, PaintSurface::Vertical(PaintSurface::Shade(wall, 0.6f), wall, 0, h * 0.75f));
  for (int i = 0; i < 8; ++i) {
    const float x = w * (0.03f + 0.125f * static_cast<float>(i));
    p.RoundedRectOutline(x, h * 0.2f, x + w * 0.1f, h * 0.7f, 3, 2, PaintSurface::Solid(PaintSurface::Shade(wall, 0.7f)));
  }
  p.RoundedRect(0, h * 0.05f, w, h * 0.1f, 4, PaintSurface::Solid(RingLook::POST));
  // The door takes one of seven places, from 15% to 75% of the width; id 290 leaves 3 and puts it
  // at 45%.
  const float door = w * (0.15f + 0.1f * static_cast<float>(id % 7));
  p.RoundedRect(door, h * 0.25f, door + w * 0.12f, h * 0.75f, 2, PaintSurface::Solid(PaintSurface::Shade(wall, 0.35f)));
  p.Ellipse(door + w * 0.06f, h * 0.2f, 8, 4, PaintSurface::Solid(RingLook::LIGHT));
  p.RoundedRect(0, h * 0.75f, w, h, 0, PaintSurface::Vertical(RingLook::FLOOR_CONCRETE, RingLook::ARENA_NIGHT, h * 0.75f, h));
  return p.TakeImage();
}

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, {0.5f, 0.5f}, PPU, {}, name);
}

}  // namespace

std::shared_ptr<const platform::Sprite> QuickBackdrops::Generate(std::string_view key) {
  if (!key.starts_with(FOLDER)) return nullptr;
  const std::string_view rest = key.substr(FOLDER.size());
  int id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  if (error != std::errc() || end != rest.data() + rest.size()) return nullptr;
  const DataLoader& catalogue = DataLoader::Instance();
  // The default ids are accepted without a catalogue card, so the fallback can be drawn even then.
  // An id found in both lists gets the stage, as mic spots are tried first.
  if (id == MIC_SPOT_DEFAULT || catalogue.micSpots.Find(id)) return Make(Stage(id), key);
  if (id == SKIT_DEFAULT || catalogue.skits.Find(id)) return Make(Backstage(id), key);
  return nullptr;
}

void QuickBackdrops::Register() {
  platform::Sprite::RegisterGenerator(std::string(FOLDER), [](std::string_view key) { return Generate(key); });
}

void QuickBackdrops::Show(QuickSim& view, int id, int fallback) {
  platform::SpriteRenderer* renderer = view.background.Get();
  if (!renderer) return;
  std::shared_ptr<const platform::Sprite> picture = platform::Sprite::Load(std::string(FOLDER) + std::to_string(id));
  if (!picture) {
    platform::Log("QuickSim: no picture {}{}; the view shows {}", FOLDER, id, fallback);
    picture = platform::Sprite::Load(std::string(FOLDER) + std::to_string(fallback));
  }
  if (!picture) return;
  // The picture covers the same part of the ring as the template's backdrop did.
  const platform::Rect was = renderer->LocalBounds();
  platform::Transform* at = platform::Transform::Of(renderer->GetGameObject());
  const platform::Vector3 scale = at->LocalScale();
  renderer->SetSprite(picture);
  const platform::Rect now = renderer->LocalBounds();
  // An old width of 103 and a new one of 206 halve the x scale. With an empty size on either side
  // the scale is left alone, which avoids dividing by zero or shrinking the picture to nothing.
  if (was.width > 0 && was.height > 0 && now.width > 0 && now.height > 0)
    at->SetLocalScale({scale.x * was.width / now.width, scale.y * was.height / now.height, scale.z});
  renderer->SetColor(platform::Color::White());
}

}  // namespace tuvex
