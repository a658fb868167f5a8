/*
 * Resolves which canvas governs an object and converts points between that canvas and the screen.
 * The nearest-canvas lookup is the base: root and sorting canvases are found by repeating it
 * upwards, and the root alone supplies the render mode and camera. Root placement reads the scale
 * factor and screen size when called, so it must run again after either changes.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Disabled canvases are passed over, so an object under one belongs to the next enabled canvas
// above it, or to none.
Canvas* Canvas::Of(const GameObject* object) {
  for (const GameObject* g = object; g; g = g->Parent()) {
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
  }
  return nullptr;
}

void Canvas::Awake() {
  if (GameObject* g = GetGameObject(); g && !g->GetComponent<Transform>()) g->AddComponent<RectTransform>();
}

RectTransform* Canvas::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

// A canvas without an object counts as root. False therefore means that both an object and an
// enabled canvas above exist, which the loops in RootCanvas and SortingCanvas rely on.
bool Canvas::IsRootCanvas() const {
  const GameObject* g = GetGameObject();
  return !g || !Of(g->Parent());
}

Canvas* Canvas::RootCanvas() const {
  const Canvas* c = this;
  while (!c->IsRootCanvas()) c = Of(c->GetGameObject()->Parent());
  return const_cast<Canvas*>(c);
}

const Canvas* Canvas::SortingCanvas() const {
  const Canvas* c = this;
  while (!c->overrideSorting_ && !c->IsRootCanvas()) c = Of(c->GetGameObject()->Parent());
  return c;
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode_ == RenderMode::SCREEN_SPACE_OVERLAY) return nullptr;
  if (Camera* c = root->worldCamera_.Get()) return c;
  return Camera::MainCamera();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (const Camera* cam = EventCamera()) return cam->WorldToScreen(world).XY();
  return world.XY();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  const Camera* cam = EventCamera();
  if (!cam) return Vector3(screen);
  const RectTransform* rt = RootCanvas()->GetRectTransform();
  const float planeZ = rt ? rt->Position().z : 0;
  Vector3 w = cam->ScreenToWorld(Vector3(screen.x, screen.y, 0));
  // The depth from the camera is replaced by the root's z to land on the canvas plane.
  w.z = planeZ;
  return w;
}

void Canvas::SetWorldSpace(Vector2 size, float scale) {
  renderMode_ = RenderMode::WORLD_SPACE;
  if (RectTransform* rt = GetRectTransform()) {
    rt->SetSizeDelta(size);
    rt->SetLocalScale({scale, scale, scale});
  }
}

void Canvas::UpdateRootPlacement() {
  if (!IsRootCanvas() || renderMode_ == RenderMode::WORLD_SPACE) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  rt->SetPivot(Vector2::Half());
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
  rt->SetRotation(Quaternion::Identity());
  const Transform* parent = rt->ParentTransform();
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  // Dividing by the parent's scale cancels it; a zero scale gives 0 instead of infinity.
  auto inv = [](float s) { return s != 0 ? 1.0f / s : 0.0f; };
  const Camera* cam = renderMode_ == RenderMode::SCREEN_SPACE_CAMERA ? EventCamera() : nullptr;
  if (cam) {
    const float s = scaleFactor_ * cam->UnitsPerPixel();
    rt->SetLocalScale({s * inv(parentScale.x), s * inv(parentScale.y), s * inv(parentScale.z)});
    const Vector3 c = cam->Position();
    rt->SetPosition({c.x, c.y, c.z + planeDistance_});
  } else {
    // At 1080x1920 with factor 2 the size is 540x960, the scale 2 and the centre (540, 960).
    const float s = scaleFactor_;
    rt->SetLocalScale({s * inv(parentScale.x), s * inv(parentScale.y), s * inv(parentScale.z)});
    rt->SetPosition({w * 0.5f, h * 0.5f, 0});
  }
}

}  // namespace platform
