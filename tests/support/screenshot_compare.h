#pragma once
// Compares a screenshot with its reference picture: every channel within a tolerance, but for a
// share of stray pixels (font rasterisers differ by a shade here and there).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>

namespace tuvex::test {

// Compares two RGBA pictures: every channel within `tolerance`, but for a few stray pixels.
struct Difference {
  bool sameSize = false;
  double badShare = 0;
  int worst = 0;
};
inline Difference Compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  Difference d;
  if (!a || !b || a->w != b->w || a->h != b->h) return d;
  d.sameSize = true;
  SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  long bad = 0;
  for (int y = 0; y < ca->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch;
    const auto* rb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch;
    for (int x = 0; x < ca->w * 4; x += 4) {
      int diff = 0;
      for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(ra[x + c] - rb[x + c]));
      d.worst = std::max(d.worst, diff);
      if (diff > tolerance) ++bad;
    }
  }
  d.badShare = static_cast<double>(bad) / (static_cast<double>(ca->w) * ca->h);
  SDL_FreeSurface(ca);
  SDL_FreeSurface(cb);
  return d;
}

}  // namespace tuvex::test
