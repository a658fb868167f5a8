/*
 * Finds or makes sprites by key and remembers the outcome in a static cache. Load first looks for
 * a picture file through Resources, wraps it in a texture and a sprite, and otherwise asks the
 * generator with the longest matching prefix. The SpriteFactory generators are added on the first
 * Load, not at start-up. The state is shared by the whole program and has no locking.
 */
#include "platform/assets/Sprite.h"

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteFactory.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
struct SpriteState {
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  std::vector<std::pair<std::string, Sprite::Generator>> generators;
  bool factoryRegistered = false;
};
SpriteState& State() {
  static SpriteState state;
  return state;
}
bool IsPictureFile(const std::string& file) {
  auto ends = [&](std::string_view ext) {
    return file.size() >= ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
  };
  return ends(".png") || ends(".jpg") || ends(".jpeg") || ends(".PNG") || ends(".JPG");
}
}  // namespace

// A pixels-per-unit value that is zero, negative or NaN becomes 100, so dividing by it later is
// possible.
Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float ppu, SpriteBorder border,
               std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      ppu_(ppu > 0 ? ppu : 100),
      border_(border),
      name_(std::move(name)) {}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, std::optional<Rect> rect,
                                             Vector2 pivot, float pixelsPerUnit, SpriteBorder border,
                                             std::string name) {
  if (!texture) return nullptr;
  const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // A rect reaching past the texture is cut to it: on a 64x64 texture, (32, 0, 64, 64) becomes
  // (32, 0, 32, 64).
  Rect r = rect ? Rect::Intersect(*rect, whole) : whole;
  return std::make_shared<const Sprite>(std::move(texture), r, pivot, pixelsPerUnit, border, std::move(name));
}

// On a 128x64 texture the rect (32, 16, 64, 32) gives (0.25, 0.25, 0.5, 0.5). Without a texture
// the divisors are 1 and the pixel rect comes back unchanged.
Rect Sprite::UV() const {
  const float w = texture_ ? static_cast<float>(texture_->Width()) : 1,
              h = texture_ ? static_cast<float>(texture_->Height()) : 1;
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

void Sprite::RegisterGenerator(std::string prefix, Generator generator) {
  auto& generators = State().generators;
  for (auto& [existing, fn] : generators) {
    if (existing == prefix) {
      fn = std::move(generator);
      return;
    }
  }
  generators.emplace_back(std::move(prefix), std::move(generator));
}

// Generators and factoryRegistered stay, so the next Load does not put the built-in generator back
// over a replacement.
void Sprite::ClearCache() { State().cache.clear(); }

std::shared_ptr<const Sprite> Sprite::Load(std::string_view key) {
  SpriteState& state = State();
  // Because this waits for the first Load, a "ui/" generator registered earlier is replaced by the
  // factory's, while one registered later replaces the factory's.
  if (!state.factoryRegistered) {
    state.factoryRegistered = true;
    SpriteFactory::RegisterGenerators();
  }
  if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;
  std::shared_ptr<const Sprite> sprite;
  if (!Resources::IsSafeKey(key)) {
    LogWarning("sprite {}: refused: a sprite key is a name, not a path", key.substr(0, 200));
  } else {
    // ResolveFile comes first because it is silent on a plain miss; calling LoadImage directly
    // would log "not found" for keys that a generator serves.
    if (auto file = Resources::ResolveFile(key); file && IsPictureFile(*file)) {
      if (auto image = Resources::LoadImage(key))
        sprite = Create(Texture::FromImage(image, std::string(key)), {}, Vector2::Half(), 100, {}, std::string(key));
    }
    if (!sprite) {
      const Generator* best = nullptr;
      std::size_t bestLength = 0;
      for (const auto& [prefix, fn] : state.generators) {
        if (key.substr(0, prefix.size()) == prefix && (!best || prefix.size() > bestLength)) {
          best = &fn;
          bestLength = prefix.size();
        }
      }
      if (best) sprite = (*best)(key);
    }
    if (!sprite) LogWarning("sprite {}: not found", key);
  }
  // A miss is remembered too, so that it is logged once.
  state.cache.emplace(std::string(key), sprite);
  return sprite;
}

}  // namespace platform
