#pragma once
// A small picture painted in code: anti-aliased shapes (rounded rects, ellipses, polygons, stars)
// laid over each other with straight alpha, each filled by a colour function of the pixel, so
// that metal can shine and straps can shade. The shell's pictures (belts, buttons, coins, icons)
// are drawn with it; the same calls always give the same pixels.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

struct SDL_Surface;

namespace platform {
class Image;
}

namespace tuvex {

class PaintSurface {
 public:
  // What colour a shape has at a pixel (x, y in pixels from the top-left).
  using Fill = std::function<platform::Color(float x, float y)>;

  PaintSurface(int width, int height);
  ~PaintSurface();
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // False when the surface could not be made; every call then does nothing.
  bool Valid() const { return surface_ != nullptr; }

  // The colour lighter (k above 1) or darker, each channel at most 1.
  static platform::Color Shade(platform::Color c, float k);
  static Fill Solid(platform::Color color);
  // From `top` at y0 to `bottom` at y1.
  static Fill Vertical(platform::Color top, platform::Color bottom, float y0, float y1);

  void RoundedRect(float x0, float y0, float x1, float y1, float radius, const Fill& fill);
  // A ring along a rounded rect's edge, `width` pixels inwards.
  void RoundedRectOutline(float x0, float y0, float x1, float y1, float radius, float width, const Fill& fill);
  void Ellipse(float cx, float cy, float rx, float ry, const Fill& fill);
  void EllipseOutline(float cx, float cy, float rx, float ry, float width, const Fill& fill);
  // A closed polygon (points in order), filled with the even-odd rule.
  void Polygon(const std::vector<platform::Vector2>& points, const Fill& fill);
  // A regular polygon of `sides` corners, the first at angle `rotation` degrees from the top.
  void RegularPolygon(float cx, float cy, float radius, int sides, float rotation, const Fill& fill);
  void Star(float cx, float cy, float outer, float inner, int points, const Fill& fill);

  // Hands the picture over; the surface is empty afterwards.
  std::shared_ptr<const platform::Image> TakeImage();

 private:
  // Blends fill into every pixel by the coverage that `distance` (negative inside) gives.
  // Defined and used in the source only.
  template <class Distance>
  void Shape(float x0, float y0, float x1, float y1, const Distance& distance, const Fill& fill);
  void Blend(int x, int y, platform::Color color);

  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace tuvex
