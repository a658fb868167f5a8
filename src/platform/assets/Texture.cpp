/*
 * Wraps an image for drawing and derives, on first request, the tables a software blend needs.
 * FromSurface brings pixels to RGBA32, the byte order in which the pixel reads here take them. The
 * ink spans are read from the premultiplied colour, so asking for them builds that too. Each table
 * is filled once under its own once_flag and then only read.
 */
#include "platform/assets/Texture.h"

#include <atomic>
#include <cstring>

#include <SDL.h>

#include "platform/assets/Image.h"

namespace platform {
namespace {
// Starts at 1, so 0 is free to mean no texture; atomic, so textures made on several threads still
// get different ids.
std::atomic<uint64_t> nextId{1};
}

Texture::Texture(std::shared_ptr<const Image> image, std::string name)
    : image_(std::move(image)), name_(std::move(name)), id_(nextId++) {}

std::shared_ptr<const Texture> Texture::FromImage(std::shared_ptr<const Image> image, std::string name) {
  if (!image || !image->Surface()) return nullptr;
  return std::make_shared<const Texture>(std::move(image), std::move(name));
}

std::shared_ptr<const Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  // The source surface is freed whether or not the conversion works, so the caller must not touch
  // it after this call.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    surface = rgba;
  }
  return FromImage(Image::FromSurface(surface), std::move(name));
}

const std::shared_ptr<const Texture>& Texture::White() {
  static const std::shared_ptr<const Texture> white = [] {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // All four bytes are 0xFF, so the byte order of the word makes no difference.
    if (s) static_cast<uint32_t*>(s->pixels)[0] = 0xFFFFFFFFu;
    return FromSurface(s, "white");
  }();
  return white;
}

int Texture::Width() const { return image_ ? image_->Width() : 0; }
int Texture::Height() const { return image_ ? image_->Height() : 0; }
SDL_Surface* Texture::Surface() const { return image_ ? image_->Surface() : nullptr; }

uint32_t Texture::PixelAt(int x, int y) const {
  SDL_Surface* s = Surface();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // Rows are pitch bytes apart, which can be more than w * 4. An opaque red pixel, bytes FF 00 00
  // FF, comes back as 0xFF0000FF.
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

const std::vector<uint32_t>& Texture::Premultiplied(bool gray) const {
  const int k = gray ? 1 : 0;
  std::call_once(premultipliedOnce_[k], [&] {
    SDL_Surface* s = Surface();
    // Returning here still uses up the once_flag: the table stays empty and is not tried again.
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    std::vector<uint32_t>& out = premultiplied_[k];
    out.resize(static_cast<std::size_t>(s->w) * s->h);
    // Divides a * b by 255 with rounding, in integers only. For 200 and 128: t = 25728, t >> 8 =
    // 100, and 25828 >> 8 = 100 (exactly 100.39).
    auto mul = [](uint32_t a, uint32_t b) {
      const uint32_t t = a * b + 128;
      return (t + (t >> 8)) >> 8;
    };
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        const uint8_t* p = row + x * 4;
        uint32_t r = p[0], g = p[1], b = p[2];
        const uint32_t a = p[3];
        // Grey is taken from the plain colour, before alpha is multiplied in; the 0.5 rounds to
        // nearest, so pure red 255 gives 76.
        if (gray) r = g = b = static_cast<uint32_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
        const uint8_t bytes[4] = {static_cast<uint8_t>(mul(r, a)), static_cast<uint8_t>(mul(g, a)),
                                  static_cast<uint8_t>(mul(b, a)), static_cast<uint8_t>(a)};
        // Copying bytes keeps R, G, B, A order in memory on any host. Alpha 0 makes the whole word
        // 0, which InkedColumns relies on.
        std::memcpy(&out[static_cast<std::size_t>(y) * s->w + x], bytes, 4);
      }
    }
  });
  return premultiplied_[k];
}

const std::vector<int>& Texture::InkedColumns() const {
  std::call_once(inkOnce_, [&] {
    // A texel is clear in grey exactly when it is clear in colour: its alpha is 0.
    const std::vector<uint32_t>& texels = Premultiplied(false);
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0 || texels.size() != static_cast<std::size_t>(w) * h) return;
    ink_.assign(static_cast<std::size_t>(h) * 2, 0);
    for (int y = 0; y < h; ++y) {
      const uint32_t* row = texels.data() + static_cast<std::size_t>(y) * w;
      int from = 0, to = w;
      while (from < w && row[from] == 0) ++from;
      // Past this point the row holds a texel that is not clear, so the backward scan needs no
      // bound of its own. Texels 0 0 A B 0 give from 2 and to 4.
      if (from == w) continue;
      while (row[to - 1] == 0) --to;
      ink_[static_cast<std::size_t>(y) * 2] = from;
      ink_[static_cast<std::size_t>(y) * 2 + 1] = to;
    }
  });
  return ink_;
}

}  // namespace platform
