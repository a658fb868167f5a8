/*
 * Keeps one ordered list of sorting layers for the whole program, where a name's position is its
 * sort index, and turns a sprite into a single tinted quad.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"

namespace platform {
namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

void SpriteRenderer::SetSortingLayers(std::vector<std::string> names) {
  // Keeps "Default" in the list at all times, since the index lookup falls back to it and relies
  // on finding it.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
}

int SpriteRenderer::SortingLayerIndex(const std::string& name) {
  const auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
  return static_cast<int>(it - layers.begin());
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  const float w = sprite_->Width() / sprite_->PixelsPerUnit(), h = sprite_->Height() / sprite_->PixelsPerUnit();
  return {-sprite_->Pivot().x * w, -sprite_->Pivot().y * h, w, h};
}

void SpriteRenderer::PopulateMesh(Mesh& mesh) const {
  if (!sprite_) return;
  Rect uv = sprite_->UV();
  // Flipping swaps the texture edges and leaves the quad alone, so bounds and pivot stay put. A uv
  // with x 0.25 and width 0.5 becomes x 0.75 and width -0.5.
  if (flipX_) uv = Rect(uv.XMax(), uv.y, -uv.width, uv.height);
  if (flipY_) uv = Rect(uv.x, uv.YMax(), uv.width, -uv.height);
  mesh.SetTexture(sprite_->GetTexture());
  mesh.AddQuad(LocalBounds(), uv, color_ * materialColor_);
}

}  // namespace platform
