#pragma once
// Draws a laid-out text into one RGBA picture at a pixel scale: outline first, then inline
// sprites, glyphs in their colours and underlines. A label draws that picture as a single quad
// and redraws it only when its text, look, size or scale change.
#include <memory>

#include "platform/text/TextLayout.h"

namespace platform {

class Image;

struct BakedText {
  std::shared_ptr<const Image> image;  // null when nothing is drawn
  // Where the picture lies in the layout's rectangle, in units (top-left, y downwards).
  float x = 0, y = 0, width = 0, height = 0;
};

class TextBaker {
 public:
  // Pictures larger than this on a side are cut to it.
  static constexpr int MAX_SIDE = 4096;

  // pixelScale: pixels per unit. clip: only the rectangle (0, 0, width, height) is drawn.
  static BakedText Bake(const TextLayoutResult& layout, const TextSettings& settings, float pixelScale, bool clip,
                        float width, float height);
};

}  // namespace platform
