/*
 * Rebuilds each batch that has indices as five layers in one buffer, four tinted and shifted
 * copies followed by the unchanged original, so the outline needs no batch of its own.
 */
#include "platform/widgets/UIOutline.h"

#include <cmath>

namespace platform {

void UIOutline::ModifyMesh(Mesh& mesh, const Graphic&) const {
  const float dx = std::fabs(effectDistance_.x), dy = std::fabs(effectDistance_.y);
  const Vector2 shifts[4] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
  for (MeshBatch& batch : mesh.Batches()) {
    if (batch.indices.empty()) continue;
    const std::size_t n = batch.vertices.size();
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(n * 5);
    indices.reserve(batch.indices.size() * 5);
    // The copies come first so that the graphic itself draws over them.
    for (const Vector2& shift : shifts) {
      // Indices are relative to their own layer, so each layer adds the vertex count before it:
      // with 4 vertices, index 2 of the third copy becomes 8 + 2 = 10.
      const int base = static_cast<int>(vertices.size());
      for (const UIVertex& v : batch.vertices) {
        UIVertex c = v;
        c.position += shift;
        c.color = effectColor_;
        // Alphas multiply: 0.5 on the outline and 0.5 on the vertex give 0.25.
        if (useGraphicAlpha_) c.color.a *= v.color.a;
        vertices.push_back(c);
      }
      for (int i : batch.indices) indices.push_back(base + i);
    }
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (int i : batch.indices) indices.push_back(base + i);
    batch.vertices = std::move(vertices);
    batch.indices = std::move(indices);
  }
}

}  // namespace platform
