#pragma once
// A surface that UI elements under it draw on. A root canvas drives its own rect transform:
// overlay canvases cover the screen in canvas units (screen pixels / scale factor), camera
// canvases the same through a camera, world canvases keep the size and scale they are given
// (the tablet board). A nested canvas draws inline with its parent unless it overrides sorting:
// then it draws as its own unit by its sort order, above neighbours with a lower order.
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace platform {

class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA, WORLD_SPACE };

  Canvas() = default;
  Canvas(const Canvas&) = default;

  // The nearest canvas on the object or above it.
  static Canvas* Of(const GameObject* object);

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // Switches to world space with this size in canvas units and this uniform scale.
  void SetWorldSpace(Vector2 size, float scale);

  // Canvas units to pixels (overlay and camera); a canvas scaler on the object sets it.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float scale) { scaleFactor_ = scale > 1e-4f ? scale : 1e-4f; }

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }

  // Camera and world canvases draw through this camera; none means the main camera.
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  // Distance in front of the camera for camera canvases.
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  // No canvas above it.
  bool IsRootCanvas() const;
  Canvas* RootCanvas() const;
  // This canvas, or its root when it draws inline with its parent.
  const Canvas* SortingCanvas() const;
  // The camera its points go through: null for overlay (world units are screen pixels).
  Camera* EventCamera() const;
  RectTransform* GetRectTransform() const;

  // A world point of this canvas to screen pixels (origin bottom-left), and back onto the
  // canvas plane.
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Lays a root canvas over the screen (or the camera) for the current screen size; done for
  // every canvas at the layout step, callable at once after a change.
  void UpdateRootPlacement();

  std::string TypeName() const override { return "Canvas"; }

 protected:
  void Awake() override;

 private:
  RenderMode renderMode_ = RenderMode::SCREEN_SPACE_OVERLAY;
  float scaleFactor_ = 1;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayer_ = "Default";
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
};

}  // namespace platform
