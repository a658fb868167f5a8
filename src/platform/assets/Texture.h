#pragma once
// Pixels the renderer can draw: a decoded or generated RGBA image with an id that each back-end
// uses to keep its own GPU or software copy. A texture never changes after it is made: a new
// picture (a re-rendered label) is a new texture.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

class Image;

class Texture {
 public:
  // Null for a null image.
  static std::shared_ptr<const Texture> FromImage(std::shared_ptr<const Image> image, std::string name = {});
  // Takes ownership of an SDL surface (any format; converted to RGBA32).
  static std::shared_ptr<const Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // A 1x1 white pixel: solid colour quads.
  static const std::shared_ptr<const Texture>& White();

  int Width() const;
  int Height() const;
  uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::shared_ptr<const Image>& GetImage() const { return image_; }
  SDL_Surface* Surface() const;
  // The pixel at (x, y) from the top-left, RGBA bytes packed as 0xRRGGBBAA; 0 outside.
  uint32_t PixelAt(int x, int y) const;
  // The pixels as the software rasterizer blends them: RGBA32 words (alpha in the top byte),
  // colour multiplied by alpha, Width() per row; in grey for the grey material. Made on first
  // use and kept, since the texture never changes; empty for a texture without pixels.
  const std::vector<uint32_t>& Premultiplied(bool gray) const;
  // Where each row of Premultiplied has ink: its first texel that is not clear and one past its
  // last (0 and 0 for a clear row), two ints a row, made with it. Clear texels change nothing
  // under them, so the rasterizer leaves a row's clear ends (and clear rows) alone.
  const std::vector<int>& InkedColumns() const;

  Texture(std::shared_ptr<const Image> image, std::string name);

 private:
  std::shared_ptr<const Image> image_;
  std::string name_;
  uint64_t id_ = 0;
  mutable std::once_flag premultipliedOnce_[2];
  mutable std::vector<uint32_t> premultiplied_[2];
  mutable std::once_flag inkOnce_;
  mutable std::vector<int> ink_;
};

}  // namespace platform
