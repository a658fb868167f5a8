#pragma once
// A sprite placed in the world at its transform, drawn by cameras in sorting-layer, then
// sorting-order, then creation order. Its size in world units is the sprite's pixels over its
// pixels per unit.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/Mesh.h"

namespace platform {

class Sprite;

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer&) = default;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  // The material's own colour ("_Color"), multiplying the sprite colour when drawn: a tint that
  // leaves the sprite colour (a silhouette, a fade) as it was set.
  const Color& MaterialColor() const { return materialColor_; }
  void SetMaterialColor(const Color& c) { materialColor_ = c; }
  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlipX(bool on) { flipX_ = on; }
  void SetFlipY(bool on) { flipY_ = on; }
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }
  MaterialKind Material() const { return material_; }
  void SetMaterial(MaterialKind m) { material_ = m; }

  // The sprite's rectangle in local world units (pivot at the origin).
  Rect LocalBounds() const;
  // Fills mesh in local units.
  void PopulateMesh(Mesh& mesh) const;

  // The ordered sorting layer names ("Default" first unless listed); unknown names sort as
  // "Default".
  static void SetSortingLayers(std::vector<std::string> names);
  static int SortingLayerIndex(const std::string& name);

  std::string TypeName() const override { return "SpriteRenderer"; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  Color materialColor_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
  MaterialKind material_ = MaterialKind::DEFAULT;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::NONE;
};

}  // namespace platform
