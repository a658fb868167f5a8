/*
 * Tints a finished mesh in two passes: the first finds its extent along one axis over all batches,
 * the second multiplies vertex colours by the blend at their place in it.
 */
#include "platform/widgets/UIGradient.h"

#include <algorithm>

namespace platform {

void UIGradient::ModifyMesh(Mesh& mesh, const Graphic&) const {
  const int axis = direction_ == Direction::VERTICAL ? 1 : 0;
  float lo = 1e30f, hi = -1e30f;
  for (const MeshBatch& batch : mesh.Batches()) {
    for (const UIVertex& v : batch.vertices) {
      lo = std::min(lo, v.position[axis]);
      hi = std::max(hi, v.position[axis]);
    }
  }
  // Still inverted only when there were no vertices.
  if (hi < lo) return;
  const float span = hi - lo;
  for (MeshBatch& batch : mesh.Batches()) {
    for (UIVertex& v : batch.vertices) {
      float t = span > 0 ? (v.position[axis] - lo) / span : 0;
      // Vertical runs from the top (high y) down.
      if (axis == 1) t = 1 - t;
      v.color = v.color * Color::Lerp(from_, to_, t);
    }
  }
}

}  // namespace platform
