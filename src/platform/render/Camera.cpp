#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace platform {

Camera* Camera::MainCamera() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : engine->FindObjectsOfType<Camera>()) {
    if (!c->IsEnabled()) continue;
    if (c->main_) return c;
    if (!first) first = c;
  }
  return first;
}

Vector3 Camera::Position() const {
  const Transform* t = Transform::Of(GetGameObject());
  return t ? t->Position() : Vector3{};
}

float Camera::UnitsPerPixel() const { return 2.0f * orthoSize_ / static_cast<float>(Screen::Height()); }

Vector3 Camera::WorldToScreen(Vector3 world) const {
  const Vector3 cam = Position();
  const float upp = UnitsPerPixel();
  return {(world.x - cam.x) / upp + Screen::Width() * 0.5f, (world.y - cam.y) / upp + Screen::Height() * 0.5f,
          world.z - cam.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
  const Vector3 cam = Position();
  const float upp = UnitsPerPixel();
  return {(screen.x - Screen::Width() * 0.5f) * upp + cam.x, (screen.y - Screen::Height() * 0.5f) * upp + cam.y,
          cam.z + screen.z};
}

}  // namespace platform
