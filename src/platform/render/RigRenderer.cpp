/*
 * Keeps one set of drawing settings for a figure and pushes each change outward. Colour, material
 * and mask go to every part whose reference still resolves; order and layer go only to the sorting
 * group. The stored values also set up parts and groups that arrive later.
 */
#include "platform/render/RigRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RigRenderer::Awake() { Group(); }

// Takes over a group already on the object, overwriting its order and layer, or adds one; later
// calls return the cached one.
SortingGroup* RigRenderer::Group() {
  if (SortingGroup* group = group_.Get()) return group;
  GameObject* object = GetGameObject();
  SortingGroup* group = object->GetComponent<SortingGroup>();
  if (!group) group = object->AddComponent<SortingGroup>();
  group->SetSortingOrder(order_);
  group->SetSortingLayer(layer_);
  group_ = group;
  return group;
}

// A null bone still takes an index, unlike a null part, which is dropped.
void RigRenderer::AddBone(Transform* bone) { bones_.emplace_back(bone); }

Transform* RigRenderer::Bone(int index) const {
  if (index < 0 || index >= BoneCount()) return nullptr;
  return bones_[static_cast<std::size_t>(index)].Get();
}

void RigRenderer::AddPart(SpriteRenderer* part) {
  if (!part) return;
  // Read before the tint below, which would otherwise be recorded as the part's own colour.
  parts_.push_back({part, part->GetColor()});
  part->SetColor(parts_.back().own * color_);
  part->SetMaterial(material_);
  part->SetMaterialColor(materialColor_);
  part->SetMaskInteraction(mask_);
}

int RigRenderer::SortingOrder() const { return order_; }

void RigRenderer::SetSortingOrder(int order) {
  order_ = order;
  if (SortingGroup* group = Group()) group->SetSortingOrder(order);
}

void RigRenderer::SetColor(const Color& color) {
  color_ = color;
  // Multiplying the kept colour stops tints compounding: 0.5 set twice gives half of own, not a
  // quarter.
  for (Part& part : parts_)
    if (SpriteRenderer* renderer = part.renderer.Get()) renderer->SetColor(part.own * color);
}

void RigRenderer::SetMaterialColor(const Color& color) {
  materialColor_ = color;
  for (Part& part : parts_)
    if (SpriteRenderer* renderer = part.renderer.Get()) renderer->SetMaterialColor(color);
}

const std::string& RigRenderer::SortingLayer() const { return layer_; }

void RigRenderer::SetSortingLayer(const std::string& layer) {
  layer_ = layer;
  if (SortingGroup* group = Group()) group->SetSortingLayer(layer);
}

void RigRenderer::SetMaterial(MaterialKind material) {
  material_ = material;
  for (Part& part : parts_)
    if (SpriteRenderer* renderer = part.renderer.Get()) renderer->SetMaterial(material);
}

void RigRenderer::SetMaskInteraction(SpriteMaskInteraction mask) {
  mask_ = mask;
  for (Part& part : parts_)
    if (SpriteRenderer* renderer = part.renderer.Get()) renderer->SetMaskInteraction(mask);
}

}  // namespace platform
