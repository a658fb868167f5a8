#pragma once
// An orthographic view of the world: orthoSize world units from the centre to the top edge of
// the screen, centred on its transform's position. Cameras draw by depth; the main camera is
// the first enabled one marked main (else the first enabled one).
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class PostMaterial;

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  static Camera* MainCamera();

  float OrthographicSize() const { return orthoSize_; }
  void SetOrthographicSize(float size) { orthoSize_ = size > 1e-4f ? size : 1e-4f; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  bool IsMain() const { return main_; }
  void SetMain(bool on) { main_ = on; }
  // Cleared to this colour before it draws when clearing is on (the first camera clears).
  const Color& BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  bool ClearsBackground() const { return clears_; }
  void SetClearsBackground(bool on) { clears_ = on; }

  // The post-process its picture is drawn through; none (the default) leaves it as drawn.
  const std::shared_ptr<const PostMaterial>& PostProcess() const { return post_; }
  void SetPostProcess(std::shared_ptr<const PostMaterial> material) { post_ = std::move(material); }

  Vector3 Position() const;
  // World units per screen pixel at the current screen size.
  float UnitsPerPixel() const;
  // World to screen pixels (origin bottom-left); z carries the depth in front of the camera.
  Vector3 WorldToScreen(Vector3 world) const;
  // Screen pixels to the world, depth units in front of the camera.
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 ScreenToWorld(Vector2 screen, float depth = 0) const {
    return ScreenToWorld(Vector3(screen.x, screen.y, depth));
  }

  std::string TypeName() const override { return "Camera"; }

 private:
  float orthoSize_ = 5;
  float depth_ = 0;
  bool main_ = true;
  bool clears_ = true;
  Color background_ = Color::FromHex(0x0D1020);
  std::shared_ptr<const PostMaterial> post_;
};

}  // namespace platform
