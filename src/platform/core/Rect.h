#pragma once
// An axis-aligned rectangle from its lower-left corner (x, y) and its size: rect-transform
// rects, sprite rects, clip rects in screen pixels.
#include <algorithm>

#include "platform/core/Vector2.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;

  // Edges included, so that a point on a shared border hits both neighbours' tests.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
  // The common part; zero-sized at the nearer edge when they do not meet.
  static constexpr Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::max(x0, std::min(a.XMax(), b.XMax())), y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
    return MinMax(x0, y0, x1, y1);
  }
  // Inverse lerp of a point into 0..1 coordinates of this rect.
  constexpr Vector2 Normalized(Vector2 p) const {
    return {width != 0 ? (p.x - x) / width : 0, height != 0 ? (p.y - y) / height : 0};
  }
  constexpr Vector2 Denormalized(Vector2 n) const { return {x + width * n.x, y + height * n.y}; }
};

}  // namespace platform
