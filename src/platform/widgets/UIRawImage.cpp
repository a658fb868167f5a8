#include "platform/widgets/UIRawImage.h"

#include "platform/assets/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UIRawImage::PopulateMesh(Mesh& mesh) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  mesh.SetTexture(texture_ ? texture_ : Texture::White());
  // The mesh's v runs down from the top of the picture; the uv rect counts up from its bottom.
  const Rect uv(uvRect_.x, 1 - uvRect_.YMax(), uvRect_.width, uvRect_.height);
  mesh.AddQuad(rt->GetRect(), uv, color_);
}

}  // namespace platform
