#include "platform/render/GraySurface.h"

#include <cstdint>

#include <SDL.h>

namespace platform {

SDL_Surface* GraySurface::CopyOf(SDL_Surface* source) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t* p = row + x * 4;
      const auto l = static_cast<uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
      p[0] = p[1] = p[2] = l;
    }
  }
  return s;
}

}  // namespace platform
