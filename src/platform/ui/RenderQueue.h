#pragma once
// The scene in drawing order: cameras by depth with the world items they see (sprite renderers
// and camera/world canvases, by sorting layer, order, then tree order), then overlay canvases by
// sort order, a nested canvas with override sorting being a unit of its own. A sorting group
// keeps the world items below it together at its own place. Drawing walks it
// forwards; hit testing walks its graphics backwards (topmost first).
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

class Camera;
class Canvas;
class Engine;
class Graphic;
class WorldMesh;
class SpriteMask;
class SpriteRenderer;

class RenderQueue {
 public:
  struct Unit {
    const Canvas* canvas = nullptr;          // null for a sprite renderer
    const SpriteRenderer* sprite = nullptr;  // set for a world sprite
    const WorldMesh* worldMesh = nullptr;    // set for a world mesh item (particles outside canvases)
    std::vector<Graphic*> graphics;          // tree order
    int layer = 0;
    int order = 0;
    int sequence = 0;
    // The sorting groups around it, outermost first (layer, order, sequence each): a unit
    // sorts by the first place where its chain and another's differ.
    std::vector<std::array<int, 3>> groups;
  };
  struct View {
    Camera* camera = nullptr;  // null: no camera, world units are pixels
    std::vector<const Unit*> world;
  };

  // Collects the active scene of engine (all loaded scenes).
  static RenderQueue Collect(Engine& engine);

  const std::vector<View>& Views() const { return views_; }
  const std::vector<const Unit*>& Overlay() const { return overlay_; }

  // Every raycast-target graphic under the screen pixel, topmost first, honouring canvas
  // groups (blocks raycasts) and rect masks.
  std::vector<Graphic*> Raycast(Vector2 screen) const;

  // The draw commands for a screen of this pixel size.
  void Build(DrawList& list, int width, int height) const;

 private:
  std::vector<std::unique_ptr<Unit>> units_;
  std::vector<View> views_;
  std::vector<const Unit*> overlay_;
  std::vector<const SpriteMask*> masks_;  // tree order
};

}  // namespace platform
