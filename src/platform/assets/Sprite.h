#pragma once
// A drawable part of a texture: its rect in texture pixels (origin top-left), pivot (0..1 from
// lower-left), nine-slice borders in pixels, and pixels per unit for world sprites. Sprites load
// by key: a picture file under the content root, else a registered generator (panels, circles,
// gradients drawn in code), cached by key.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class Texture;

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
 public:
  // rect unset = the whole texture.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, std::optional<Rect> rect = {},
                                              Vector2 pivot = Vector2::Half(), float pixelsPerUnit = 100,
                                              SpriteBorder border = {}, std::string name = {});
  // Null (logged once) when no file and no generator serves key.
  static std::shared_ptr<const Sprite> Load(std::string_view key);
  using Generator = std::function<std::shared_ptr<const Sprite>(std::string_view key)>;
  // Serves keys beginning with prefix that have no file.
  static void RegisterGenerator(std::string prefix, Generator generator);
  static void ClearCache();

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  // In texture pixels, from the top-left.
  const Rect& TextureRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return ppu_; }
  const SpriteBorder& Border() const { return border_; }
  const std::string& Name() const { return name_; }
  float Width() const { return rect_.width; }
  float Height() const { return rect_.height; }
  // The rect in 0..1 texture coordinates (u right, v down).
  Rect UV() const;

  Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float ppu, SpriteBorder border,
         std::string name);

 private:
  std::shared_ptr<const Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float ppu_;
  SpriteBorder border_;
  std::string name_;
};

}  // namespace platform
