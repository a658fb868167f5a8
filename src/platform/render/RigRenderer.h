#pragma once
// A cut-out figure: bones by index (0 the root, then 1, 2, ...), each a transform in a chain
// below the figure, and the parts drawn on them (sprite renderers under the bones). The rig's
// one sorting order, colour, material and mask interaction govern every part: the parts sort
// among themselves inside the rig's sorting group, which the rig keeps on its own object.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/DrawMaterial.h"

namespace platform {

class SortingGroup;
class SpriteRenderer;
class Transform;

class RigRenderer : public Component {
 public:
  RigRenderer() = default;
  RigRenderer(const RigRenderer&) = default;

  // Bone index is its place in this list; the first is the root bone.
  void AddBone(Transform* bone);
  int BoneCount() const { return static_cast<int>(bones_.size()); }
  // Null when there is no such bone.
  Transform* Bone(int index) const;
  // A part keeps the colour it was given as its own; the rig's colour multiplies it.
  void AddPart(SpriteRenderer* part);
  int PartCount() const { return static_cast<int>(parts_.size()); }

  int SortingOrder() const;
  void SetSortingOrder(int order);
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  // The figure's material colour ("_Color"), set on every part's material.
  const Color& MaterialColor() const { return materialColor_; }
  void SetMaterialColor(const Color& color);
  // The sorting layer the figure's group (and so every part) draws on.
  const std::string& SortingLayer() const;
  void SetSortingLayer(const std::string& layer);
  MaterialKind Material() const { return material_; }
  void SetMaterial(MaterialKind material);
  SpriteMaskInteraction MaskInteraction() const { return mask_; }
  void SetMaskInteraction(SpriteMaskInteraction mask);

  std::string TypeName() const override { return "RigRenderer"; }

 protected:
  void Awake() override;

 private:
  struct Part {
    Ref<SpriteRenderer> renderer;
    Color own;
  };
  SortingGroup* Group();

  std::vector<Ref<Transform>> bones_;
  std::vector<Part> parts_;
  Ref<SortingGroup> group_;
  int order_ = 0;
  Color color_ = Color::White();
  Color materialColor_ = Color::White();
  std::string layer_ = "Default";
  MaterialKind material_ = MaterialKind::DEFAULT;
  SpriteMaskInteraction mask_ = SpriteMaskInteraction::NONE;
};

}  // namespace platform
