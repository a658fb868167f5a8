/*
 * Produces the geometry a graphic draws and the areas where it may draw or be hit. BuildMesh runs
 * the virtual PopulateMesh first and then hands the same mesh to the enabled modifiers. Both clip
 * methods start from the rect masks and narrow the result by the graphic's own clip rect.
 */
#include "platform/ui/Graphic.h"

#include "platform/assets/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshModifier.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }
Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

void Graphic::PopulateMesh(Mesh& mesh) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  mesh.SetTexture(Texture::White());
  // The tint stays out of the quad because the renderer applies it later; mixing it in here would
  // tint twice.
  mesh.AddQuad(rt->GetRect(), Rect(0, 0, 1, 1), color_);
}

void Graphic::BuildMesh(Mesh& mesh) const {
  PopulateMesh(mesh);
  const GameObject* object = GetGameObject();
  if (!object || mesh.Empty()) return;
  for (const MeshModifier* m : object->GetComponents<MeshModifier>()) {
    if (m->IsEnabled()) m->ModifyMesh(mesh, *this);
  }
}

std::optional<Rect> Graphic::EffectiveClip() const {
  std::optional<Rect> clip = maskable_ ? RectMask2D::ClipFor(GetGameObject()) : std::nullopt;
  if (clipRect_) clip = clip ? Rect::Intersect(*clip, *clipRect_) : *clipRect_;
  return clip;
}

std::optional<Rect> Graphic::HitClip() const {
  std::optional<Rect> clip = RectMask2D::ClipFor(GetGameObject());
  if (clipRect_) clip = clip ? Rect::Intersect(*clip, *clipRect_) : *clipRect_;
  return clip;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
  const RectTransform* rt = GetRectTransform();
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen);
  // IsRaycastLocationValid is asked only for points inside the rect. HitClip is not consulted
  // here.
  return local && rt->GetRect().Contains(*local) && IsRaycastLocationValid(*local);
}

}  // namespace platform
