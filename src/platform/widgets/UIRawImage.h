#pragma once
// A widget that shows a texture as it is (no sprite, no slicing), through a uv rect: the part of
// the texture shown, in 0..1 from its lower-left, so a video frame or a scrolling backdrop can be
// cropped or panned.
#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

class UIRawImage : public Graphic {
 public:
  UIRawImage() = default;
  UIRawImage(const UIRawImage&) = default;

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  // Null draws the rect in its colour.
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  const Rect& UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) { uvRect_ = uv; }

  void PopulateMesh(Mesh& mesh) const override;

  std::string TypeName() const override { return "UIRawImage"; }

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform
