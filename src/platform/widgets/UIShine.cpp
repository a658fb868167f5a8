#include "platform/widgets/UIShine.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Clips a convex polygon to the side where Dot(position, dir) >= limit (sign 1) or <= limit
// (sign -1), interpolating the uv along cut edges.
std::vector<UIVertex> ClipSide(const std::vector<UIVertex>& poly, Vector2 dir, float limit, float sign) {
  std::vector<UIVertex> out;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UIVertex& a = poly[i];
    const UIVertex& b = poly[(i + 1) % n];
    const float da = sign * (Vector2::Dot(a.position, dir) - limit);
    const float db = sign * (Vector2::Dot(b.position, dir) - limit);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      UIVertex c = a;
      c.position = Vector2::Lerp(a.position, b.position, t);
      c.uv = Vector2::Lerp(a.uv, b.uv, t);
      c.color = Color::Lerp(a.color, b.color, t);
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

void UIShine::ModifyMesh(Mesh& mesh, const Graphic&) const {
  if (width_ <= 0 || color_.a <= 0) return;
  const float radians = angle_ * 3.14159265f / 180;
  // Across the band: the band runs along the angle from the vertical, so its normal is the
  // horizontal turned by the same angle.
  const Vector2 dir{std::cos(radians), std::sin(radians)};
  float lo = 1e30f, hi = -1e30f;
  for (const MeshBatch& batch : mesh.Batches()) {
    for (const UIVertex& v : batch.vertices) {
      const float d = Vector2::Dot(v.position, dir);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
  }
  if (hi <= lo) return;
  const float half = width_ * (hi - lo) / 2;
  // The sweep starts and ends with the band wholly off the graphic.
  const float centre = (lo - half) + location_ * ((hi + half) - (lo - half));
  for (MeshBatch& batch : mesh.Batches()) {
    const std::size_t triangles = batch.indices.size() / 3;
    const int count = static_cast<int>(batch.vertices.size());
    for (std::size_t t = 0; t < triangles; ++t) {
      const int i0 = batch.indices[t * 3], i1 = batch.indices[t * 3 + 1], i2 = batch.indices[t * 3 + 2];
      if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= count) continue;
      const std::vector<UIVertex> tri{batch.vertices[i0], batch.vertices[i1], batch.vertices[i2]};
      // Two halves, each fading linearly from the centre line to its edge.
      for (float side : {-1.0f, 1.0f}) {
        std::vector<UIVertex> poly = ClipSide(tri, dir, centre, side);
        poly = ClipSide(poly, dir, centre + side * half, -side);
        if (poly.size() < 3) continue;
        const int base = static_cast<int>(batch.vertices.size());
        for (UIVertex v : poly) {
          const float fade = 1 - std::fabs(Vector2::Dot(v.position, dir) - centre) / half;
          Color c = color_;
          c.a *= std::clamp(fade, 0.0f, 1.0f) * v.color.a;
          v.color = c;
          batch.vertices.push_back(v);
        }
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
          batch.indices.insert(batch.indices.end(), {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
        }
      }
    }
  }
}

}  // namespace platform
