/*
 * Rasterises shapes into an SDL surface by signed distance, negative inside and positive outside.
 * The shape methods hand Shape a bounding box and a distance function; Shape turns the distance at
 * each pixel centre into coverage, scales the fill's alpha by it and lets Blend composite the
 * result. Shapes land in call order, so later ones cover earlier ones. TakeImage ends the painting
 * by giving up the surface, after which shape calls return without drawing.
 */
#include "shell/kit/PaintSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <SDL.h>

#include "platform/assets/Image.h"
#include "platform/assets/SpriteFactory.h"

namespace tuvex {
namespace {

// An ellipse's distance, close enough near its edge for anti-aliasing.
float EllipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
  // Scales the point so that the ellipse becomes a unit circle, then scales back by the smaller
  // radius. This is exact for a circle; with radii 20 and 10, a point 2 pixels beyond the wide end
  // measures 1.
  const float dx = (px - cx) / rx, dy = (py - cy) / ry;
  const float k = std::sqrt(dx * dx + dy * dy);
  return (k - 1) * std::min(rx, ry);
}

// A polygon's edges with what every pixel's distance needs worked out once.
struct Edge {
  // `a` is one corner and `ab` the vector from it to the corner before it in the list.
  platform::Vector2 a, ab;
  float inverseLength;  // 1 / |ab|², 0 for a point
};

std::vector<Edge> Edges(const std::vector<platform::Vector2>& points) {
  std::vector<Edge> edges;
  edges.reserve(points.size());
  // j trails i and starts at the last point, so the first edge closes the outline. An empty list
  // never enters the loop.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const platform::Vector2 a = points[i], b = points[j];
    const platform::Vector2 ab{b.x - a.x, b.y - a.y};
    const float length = ab.x * ab.x + ab.y * ab.y;
    edges.push_back({a, ab, length > 0 ? 1 / length : 0});
  }
  return edges;
}

float PolygonDistance(const std::vector<Edge>& edges, float px, float py) {
  float nearest = 1e18f;
  bool inside = false;
  for (const Edge& e : edges) {
    const float apx = px - e.a.x, apy = py - e.a.y;
    // Clamping t keeps the nearest point on the segment, not on its endless line. A zero-length
    // edge has inverseLength 0, so t is 0 and the distance is to the corner itself.
    const float t = std::clamp((apx * e.ab.x + apy * e.ab.y) * e.inverseLength, 0.0f, 1.0f);
    const float dx = apx - e.ab.x * t, dy = apy - e.ab.y * t;
    nearest = std::min(nearest, dx * dx + dy * dy);
    // Even-odd: does a ray to the right cross this edge?
    const float by = e.a.y + e.ab.y;
    // The first test is false for a horizontal edge, which keeps the division by e.ab.y from
    // running with zero. Counting only one end as above also makes a ray through a shared corner
    // toggle correctly.
    if ((e.a.y > py) != (by > py) && px < e.ab.x * (py - e.a.y) / e.ab.y + e.a.x) inside = !inside;
  }
  const float distance = std::sqrt(nearest);
  return inside ? -distance : distance;
}

}  // namespace

PaintSurface::PaintSurface(int width, int height) : width_(width), height_(height) {
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which Blend's indexing
  // relies on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) SDL_memset(surface_->pixels, 0, static_cast<std::size_t>(surface_->pitch) * height);
}

PaintSurface::~PaintSurface() {
  if (surface_) SDL_FreeSurface(surface_);
}

platform::Color PaintSurface::Shade(platform::Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

PaintSurface::Fill PaintSurface::Solid(platform::Color color) {
  return [color](float, float) { return color; };
}

PaintSurface::Fill PaintSurface::Vertical(platform::Color top, platform::Color bottom, float y0, float y1) {
  // An empty or reversed range gives `top` throughout instead of dividing by zero.
  return [=](float, float y) { return platform::Color::Lerp(top, bottom, y1 > y0 ? (y - y0) / (y1 - y0) : 0); };
}

void PaintSurface::Blend(int x, int y, platform::Color c) {
  auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  if (c.a >= 1) {
    // Opaque paint covers whatever lay there.
    p[0] = platform::Color::ToByte(c.r);
    p[1] = platform::Color::ToByte(c.g);
    p[2] = platform::Color::ToByte(c.b);
    p[3] = 255;
    return;
  }
  const float da = p[3] / 255.0f;
  // Straight-alpha "over": half-opaque paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75.
  // The colours are weighted by alpha and divided by that result, so it must not be zero.
  const float oa = c.a + da * (1 - c.a);
  if (oa <= 0) return;
  const auto mix = [&](int i, float src) { return (src * c.a + (p[i] / 255.0f) * da * (1 - c.a)) / oa; };
  const float r = mix(0, c.r), g = mix(1, c.g), b = mix(2, c.b);
  p[0] = platform::Color::ToByte(r);
  p[1] = platform::Color::ToByte(g);
  p[2] = platform::Color::ToByte(b);
  p[3] = platform::Color::ToByte(oa);
}

template <class Distance>
void PaintSurface::Shape(float x0, float y0, float x1, float y1, const Distance& distance, const Fill& fill) {
  if (!surface_) return;
  // The box grows by a pixel for the soft edge, then is cut to the surface; Blend does no bounds
  // check of its own.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The edge fades over one pixel: distance -0.5 covers fully, 0 covers half and 0.5 not at
      // all.
      const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
      if (coverage <= 0) continue;
      platform::Color c = fill(px, py);
      c.a *= coverage;
      Blend(x, y, c);
    }
  }
}

void PaintSurface::RoundedRect(float x0, float y0, float x1, float y1, float radius, const Fill& fill) {
  Shape(
      x0, y0, x1, y1,
      [=](float x, float y) { return platform::SpriteFactory::RoundedRectDistance(x, y, x0, y0, x1, y1, radius); },
      fill);
}

void PaintSurface::RoundedRectOutline(float x0, float y0, float x1, float y1, float radius, float width,
                                      const Fill& fill) {
  Shape(
      x0, y0, x1, y1,
      [=](float x, float y) {
        const float d = platform::SpriteFactory::RoundedRectDistance(x, y, x0, y0, x1, y1, radius);
        // Inside only where d lies between -width and 0. With width 3, d = -1 gives -1 (painted)
        // and d = -5 gives 2 (the hollow middle).
        return std::max(d, -d - width);
      },
      fill);
}

void PaintSurface::Ellipse(float cx, float cy, float rx, float ry, const Fill& fill) {
  Shape(
      cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return EllipseDistance(x, y, cx, cy, rx, ry); },
      fill);
}

void PaintSurface::EllipseOutline(float cx, float cy, float rx, float ry, float width, const Fill& fill) {
  Shape(
      cx - rx, cy - ry, cx + rx, cy + ry,
      [=](float x, float y) {
        const float d = EllipseDistance(x, y, cx, cy, rx, ry);
        return std::max(d, -d - width);
      },
      fill);
}

void PaintSurface::Polygon(const std::vector<platform::Vector2>& points, const Fill& fill) {
  // Also protects the points[0] read below from an empty list.
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const std::vector<Edge> edges = Edges(points);
  Shape(
      x0, y0, x1, y1, [&edges](float x, float y) { return PolygonDistance(edges, x, y); }, fill);
}

void PaintSurface::RegularPolygon(float cx, float cy, float radius, int sides, float rotation, const Fill& fill) {
  std::vector<platform::Vector2> points;
  for (int i = 0; i < sides; ++i) {
    // y grows downwards, so sine for x and minus cosine for y put angle 0 at the top and turn
    // clockwise. Four sides at rotation 45 give an upright square.
    const float angle = (rotation + 360.0f * i / sides) * std::numbers::pi_v<float> / 180;
    points.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
  }
  Polygon(points, fill);
}

void PaintSurface::Star(float cx, float cy, float outer, float inner, int points, const Fill& fill) {
  std::vector<platform::Vector2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outer : inner;
    // Corners alternate between outer and inner radius; five points make ten corners 36 degrees
    // apart, starting with a tip at the top.
    const float angle = 180.0f * i / points * std::numbers::pi_v<float> / 180;
    corners.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
  }
  Polygon(corners, fill);
}

std::shared_ptr<const platform::Image> PaintSurface::TakeImage() {
  // Clearing surface_ keeps the destructor from freeing what was handed over; a second call
  // returns null.
  SDL_Surface* surface = std::exchange(surface_, nullptr);
  return surface ? platform::Image::FromSurface(surface) : nullptr;
}

}  // namespace tuvex
