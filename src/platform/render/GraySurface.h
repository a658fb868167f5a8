#pragma once
// The picture the grey material shows: an RGBA32 copy of a surface with each pixel's colour
// replaced by its luma and its alpha kept. Both draw-list players grey through it, so alike.
struct SDL_Surface;

namespace platform {

class GraySurface {
 public:
  // A new surface the caller frees with SDL_FreeSurface; null when SDL cannot convert source.
  static SDL_Surface* CopyOf(SDL_Surface* source);
};

}  // namespace platform
