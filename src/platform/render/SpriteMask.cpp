/*
 * Resolves the range's layer names to indices when the range is set, so the layer list must be
 * installed before that. Renderers are then tested against the stored numbers, and the mesh is one
 * quad covering the whole sprite; the alpha cutoff plays no part in it.
 */
#include "platform/render/SpriteMask.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void SpriteMask::SetSortingRange(const std::string& backLayer, int backOrder, const std::string& frontLayer,
                                 int frontOrder) {
  range_ = Range{SpriteRenderer::SortingLayerIndex(backLayer), backOrder, SpriteRenderer::SortingLayerIndex(frontLayer),
                 frontOrder};
}

bool SpriteMask::Affects(int layer, int order) const {
  if (!range_) return true;
  // Pairs compare by layer first, then by order. With back (1, 5) and front (2, 0), (1, 5) is out,
  // (1, 6) and (2, 0) are in, and (2, 1) is out.
  const std::pair<int, int> at{layer, order};
  return std::pair{range_->backLayer, range_->backOrder} < at &&
         at <= std::pair{range_->frontLayer, range_->frontOrder};
}

void SpriteMask::PopulateMesh(Mesh& mesh) const {
  if (!sprite_) return;
  const float w = sprite_->Width() / sprite_->PixelsPerUnit(), h = sprite_->Height() / sprite_->PixelsPerUnit();
  mesh.SetTexture(sprite_->GetTexture());
  mesh.AddQuad(Rect(-sprite_->Pivot().x * w, -sprite_->Pivot().y * h, w, h), sprite_->UV(), Color::White());
}

}  // namespace platform
