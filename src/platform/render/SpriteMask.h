#pragma once
// A sprite whose shape (its pixels above an alpha cutoff) is a mask for world sprites: a sprite
// renderer set to draw inside masks shows only there, one set to draw outside only elsewhere.
// Several masks add up. With a sorting range a mask only meets the renderers whose layer and
// order lie above its back bound and at or below its front bound.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class Mesh;
class Sprite;

class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  SpriteMask(const SpriteMask&) = default;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  float AlphaCutoff() const { return alphaCutoff_; }
  void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

  void SetSortingRange(const std::string& backLayer, int backOrder, const std::string& frontLayer, int frontOrder);
  void ClearSortingRange() { range_.reset(); }
  // Whether a renderer of this layer index and order is masked by this one.
  bool Affects(int layer, int order) const;

  // The mask's quad in local world units, as the sprite renderer lays it out.
  void PopulateMesh(Mesh& mesh) const;

  std::string TypeName() const override { return "SpriteMask"; }

 private:
  struct Range {
    int backLayer, backOrder, frontLayer, frontOrder;
  };
  std::shared_ptr<const Sprite> sprite_;
  float alphaCutoff_ = 0.2f;
  std::optional<Range> range_;
};

}  // namespace platform
