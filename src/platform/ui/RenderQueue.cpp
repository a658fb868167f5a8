/*
 * Flattens the loaded scenes into sorted units and turns them into draw commands or hit lists.
 * Collect walks each object tree once, gathers canvases, sprites and world meshes as units, and
 * sorts them into camera views and an overlay list. Build goes through those lists forwards and
 * Raycast backwards, so what is drawn last is hit first. The queue owns its units, while the
 * components they point to belong to the scene.
 */
#include "platform/ui/RenderQueue.h"

#include <algorithm>
#include <unordered_map>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

const Color BACKGROUND = Color::FromHex(0x0D1020);

// A flat transform as an origin and two axis vectors: origin (10, 20) with axes (2, 0) and (0, 2)
// takes (3, 4) to (16, 28).
struct Affine {
  Vector2 origin, x, y;
  Vector2 Apply(Vector2 p) const { return origin + x * p.x + y * p.y; }
};

// Local units of a transform to screen pixels (origin bottom-left), through map (world to
// screen). Exact for the orthographic views the game uses.
template <class Map>
Affine ScreenAffine(const Transform& t, Map map) {
  // Mapping three points is enough to recover the whole affine, so the vertices of a mesh need no
  // matrix or camera work of their own.
  const Vector3 o = t.TransformPoint({0, 0, 0});
  const Vector3 x = t.TransformPoint({1, 0, 0});
  const Vector3 y = t.TransformPoint({0, 1, 0});
  const Vector2 so = map(o);
  return {so, map(x) - so, map(y) - so};
}

// maskCutoff >= 0 adds the mesh to the sprite-mask coverage instead of drawing it.
// out: scratch for the screen vertices of one batch, kept across calls.
void Emit(std::vector<DrawVertex>& out, DrawList& list, const Mesh& mesh, const Affine& affine, const Color& tint,
          const std::optional<Rect>& clip, MaterialKind material, int width, int height,
          SpriteMaskInteraction interaction = SpriteMaskInteraction::NONE, float maskCutoff = -1) {
  const bool tinted = !(tint == Color::White());
  const float h = static_cast<float>(height);
  std::optional<Rect> sdlClip;
  if (clip) {
    // Clips come with y upwards from the bottom, while draw vertices have y downwards from the
    // top. At height 600 a clip with y 100 and height 50 has YMax 150, so its flipped y is 450.
    sdlClip = Rect(clip->x, h - clip->YMax(), clip->width, clip->height);
    if (sdlClip->width <= 0 || sdlClip->height <= 0) return;
  }
  for (const MeshBatch& batch : mesh.Batches()) {
    if (batch.indices.empty()) continue;
    // Cheap cull: batches wholly off the screen or outside their clip draw nothing.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    out.clear();
    out.reserve(batch.vertices.size());
    for (const UIVertex& v : batch.vertices) {
      const Vector2 s = affine.Apply(v.position);
      DrawVertex d{s.x, h - s.y, v.color, v.uv.x, v.uv.y};
      if (tinted) d.color = d.color * tint;
      x0 = std::min(x0, d.x);
      y0 = std::min(y0, d.y);
      x1 = std::max(x1, d.x);
      y1 = std::max(y1, d.y);
      out.push_back(d);
    }
    const Rect bounds = Rect::MinMax(x0, y0, x1, y1);
    const Rect screen(0, 0, static_cast<float>(width), h);
    // Batches with zero width or height are exempt from the screen test.
    if (!bounds.Overlaps(screen) && !(bounds.width == 0 || bounds.height == 0)) continue;
    if (sdlClip && !bounds.Overlaps(*sdlClip)) continue;
    const std::shared_ptr<const Texture>& texture = batch.texture ? batch.texture : Texture::White();
    // Mask batches carry only a texture and cutoff; clip, material and interaction go with drawn
    // batches alone.
    DrawCommand& cmd =
        maskCutoff >= 0 ? list.BeginMask(texture, maskCutoff) : list.Begin(texture, sdlClip, material, interaction);
    // The command may already hold vertices of earlier batches, so indices are shifted by that
    // count: with 4 already there, index 2 becomes 6.
    const int base = static_cast<int>(cmd.vertices.size());
    cmd.vertices.insert(cmd.vertices.end(), out.begin(), out.end());
    for (int i : batch.indices) {
      // Indices are checked against this batch's own vertices, before the shift, so a bad one
      // cannot reach into another batch.
      if (i >= 0 && i < static_cast<int>(out.size())) cmd.indices.push_back(base + i);
    }
    // A bad index from a widget would shift every triangle after it: drop the stray ones.
    cmd.indices.resize(cmd.indices.size() - cmd.indices.size() % 3);
  }
}

// World order: layer, order, creation, where a unit inside sorting groups is represented, at
// each level, by the group it sits in. Sequences are unique, so two chains differ somewhere
// before either ends.
bool WorldBefore(const RenderQueue::Unit* a, const RenderQueue::Unit* b) {
  // One level more than the longer group chain, for the unit's own key. A sprite in a group keyed
  // {0, 5, 3} comes after a lone sprite keyed {0, 4, 9}, whatever its own order is, because the
  // group's key stands for it. Two sprites in the same group tie on that key and are decided by
  // the next level.
  const std::size_t depth = std::max(a->groups.size(), b->groups.size()) + 1;
  for (std::size_t i = 0; i < depth; ++i) {
    const std::array<int, 3> ka =
        i < a->groups.size() ? a->groups[i] : std::array<int, 3>{a->layer, a->order, a->sequence};
    const std::array<int, 3> kb =
        i < b->groups.size() ? b->groups[i] : std::array<int, 3>{b->layer, b->order, b->sequence};
    if (ka != kb) return ka < kb;
    // Once a chain has ended its unit's own key has been used, and there is nothing further to
    // compare.
    if (i >= a->groups.size() || i >= b->groups.size()) break;
  }
  // A unit compared with itself must give false, as the sort needs a strict ordering.
  return false;
}

}  // namespace

RenderQueue RenderQueue::Collect(Engine& engine) {
  RenderQueue q;
  // One counter serves groups, canvases, sprites and world meshes alike. That makes each number
  // unique and lets tree order settle ties between different kinds.
  int sequence = 0;
  std::vector<Unit*> canvasUnits, spriteUnits;
  std::vector<std::array<int, 3>> groups;
  // Visits parents before children. current is the canvas unit that graphics found here join, or
  // null outside a canvas; the lambda receives itself as self so that it can recurse.
  auto walk = [&](auto& self, GameObject* g, Unit* current) -> void {
    // An inactive object ends the walk for its whole subtree.
    if (!g || !g->ActiveInHierarchy()) return;
    bool grouped = false;
    if (const SortingGroup* group = g->GetComponent<SortingGroup>(); group && group->IsEnabled()) {
      // Pushed before the units of this object are made, so that they count as inside the group,
      // and popped only after the children have been walked.
      groups.push_back({SpriteRenderer::SortingLayerIndex(group->SortingLayer()), group->SortingOrder(), sequence++});
      grouped = true;
    }
    Canvas* canvas = g->GetComponent<Canvas>();
    // A nested canvas that does not override sorting opens no unit, and its graphics join the unit
    // above. A disabled canvas opens none either; with no unit above, the graphics below it are
    // not collected unless another canvas starts one.
    if (canvas && canvas->IsEnabled() && (!current || canvas->OverrideSorting() || canvas->IsRootCanvas())) {
      auto unit = std::make_unique<Unit>();
      unit->canvas = canvas;
      unit->order = canvas->SortingOrder();
      unit->layer = SpriteRenderer::SortingLayerIndex(canvas->SortingLayer());
      unit->sequence = sequence++;
      // A copy, since the shared chain goes on changing as the walk proceeds.
      unit->groups = groups;
      current = unit.get();
      canvasUnits.push_back(current);
      q.units_.push_back(std::move(unit));
    }
    if (current) {
      for (Graphic* graphic : g->GetComponents<Graphic>()) {
        // Added in visiting order, so a child lies after its parent in the list and draws over it.
        if (graphic->IsEnabled()) current->graphics.push_back(graphic);
      }
    }
    for (SpriteMask* mask : g->GetComponents<SpriteMask>()) {
      if (mask->IsEnabled() && mask->GetSprite()) q.masks_.push_back(mask);
    }
    for (SpriteRenderer* sr : g->GetComponents<SpriteRenderer>()) {
      if (!sr->IsEnabled()) continue;
      // A sprite becomes a unit of its own even under a canvas, unlike world meshes, which are
      // taken only outside one.
      auto unit = std::make_unique<Unit>();
      unit->sprite = sr;
      unit->order = sr->SortingOrder();
      unit->layer = SpriteRenderer::SortingLayerIndex(sr->SortingLayer());
      unit->sequence = sequence++;
      unit->groups = groups;
      spriteUnits.push_back(unit.get());
      q.units_.push_back(std::move(unit));
    }
    if (!current) {
      for (WorldMesh* item : g->GetComponents<WorldMesh>()) {
        if (!item->DrawsAsWorldItem()) continue;
        auto unit = std::make_unique<Unit>();
        unit->worldMesh = item;
        unit->order = item->WorldSortingOrder();
        unit->layer = SpriteRenderer::SortingLayerIndex(item->WorldSortingLayer());
        unit->sequence = sequence++;
        unit->groups = groups;
        spriteUnits.push_back(unit.get());
        q.units_.push_back(std::move(unit));
      }
    }
    const int n = g->ChildCount();
    for (int i = 0; i < n; ++i) self(self, g->GetChild(i), current);
    if (grouped) groups.pop_back();
  };
  for (Scene* scene : engine.Scenes().LoadedScenes()) {
    for (GameObject* root : scene->Roots()) walk(walk, root, nullptr);
  }

  std::vector<Camera*> cameras;
  for (Camera* c : engine.FindObjectsOfType<Camera>()) {
    if (c->IsEnabled()) cameras.push_back(c);
  }
  // Cameras of equal depth keep the order in which they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  // There is at least one view even without a camera, so viewFor can fall back on the front one.
  if (cameras.empty()) q.views_.push_back(View{});
  for (Camera* c : cameras) q.views_.push_back(View{c, {}});

  auto viewFor = [&](Camera* camera) -> View& {
    for (View& v : q.views_) {
      if (v.camera == camera) return v;
    }
    // A canvas whose camera is not among the enabled ones is drawn in the first view.
    return q.views_.front();
  };
  for (Unit* u : canvasUnits) {
    // The root canvas decides between overlay and world, so a nested unit with its own sorting
    // stays in the same space as its root.
    const Canvas* root = u->canvas->RootCanvas();
    if (root->GetRenderMode() == Canvas::RenderMode::SCREEN_SPACE_OVERLAY) {
      q.overlay_.push_back(u);
    } else {
      viewFor(u->canvas->EventCamera()).world.push_back(u);
    }
  }
  for (View& v : q.views_) {
    // Sprites and world meshes go into every view, while a canvas unit belongs to one view or to
    // the overlay. The sort has to follow, since it mixes both kinds.
    for (Unit* u : spriteUnits) v.world.push_back(u);
    std::stable_sort(v.world.begin(), v.world.end(), WorldBefore);
  }
  // Overlay units compare by order and then tree position; sorting layers and groups play no part
  // here.
  std::stable_sort(q.overlay_.begin(), q.overlay_.end(), [](const Unit* a, const Unit* b) {
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
  });
  return q;
}

std::vector<Graphic*> RenderQueue::Raycast(Vector2 screen) const {
  std::vector<Graphic*> hits;
  auto test = [&](const Unit* u) {
    // Only canvas units hold graphics, so sprites and world meshes are never reported.
    if (!u->canvas) return;
    for (auto it = u->graphics.rbegin(); it != u->graphics.rend(); ++it) {
      Graphic* g = *it;
      // State is read again at the time of the test, as it can have changed since Collect. IsAlive
      // comes first, before the other questions are put to the graphic.
      if (!g->IsAlive() || !g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
      const GameObject* object = g->GetGameObject();
      if (!CanvasGroup::BlocksRaycastsFor(object)) continue;
      if (auto clip = g->HitClip(); clip && !clip->Contains(screen)) continue;
      if (g->ContainsScreenPoint(screen)) hits.push_back(g);
    }
  };
  // Overlays are drawn after all cameras, so they are tested first; then the views from the last
  // camera back to the first.
  for (auto it = overlay_.rbegin(); it != overlay_.rend(); ++it) test(*it);
  for (auto v = views_.rbegin(); v != views_.rend(); ++v) {
    for (auto it = v->world.rbegin(); it != v->world.rend(); ++it) test(*it);
  }
  return hits;
}

void RenderQueue::Build(DrawList& list, int width, int height) const {
  Mesh mesh;
  std::vector<DrawVertex> vertices;
  // Most objects hold neither a canvas group nor a rect mask (nor a canvas, which stops masks)
  // and so take their parent's alpha and clip exactly as they are: each is worked out once per
  // object, not once per graphic for every object above it. An object that holds one is worked
  // out in full, as before.
  std::unordered_map<const GameObject*, float> alphas;
  // An empty optional is a kept answer too, meaning unclipped, whereas a missing entry means not
  // yet worked out.
  std::unordered_map<const GameObject*, std::optional<Rect>> clips;
  auto alphaOf = [&](auto& self, const GameObject* g) -> float {
    if (!g) return 1.0f;
    if (auto it = alphas.find(g); it != alphas.end()) return it->second;
    // Recursion stops at a kept ancestor, at an object with a group, or above the root, where
    // alpha is 1. Siblings therefore share the work done for their parent.
    const float alpha = g->GetComponent<CanvasGroup>() ? CanvasGroup::AlphaFor(g) : self(self, g->Parent());
    alphas.emplace(g, alpha);
    return alpha;
  };
  auto clipOf = [&](auto& self, const GameObject* g) -> std::optional<Rect> {
    if (!g) return std::nullopt;
    if (auto it = clips.find(g); it != clips.end()) return it->second;
    const std::optional<Rect> clip =
        g->GetComponent<RectMask2D>() || g->GetComponent<Canvas>() ? RectMask2D::ClipFor(g) : self(self, g->Parent());
    clips.emplace(g, clip);
    return clip;
  };
  const Camera* first = views_.empty() ? nullptr : views_.front().camera;
  // Only the first view's camera has a say in the clear colour.
  list.AddClear(first && first->ClearsBackground() ? first->BackgroundColor() : BACKGROUND);
  std::vector<const SpriteMask*> lastMasks;
  // Unset means no coverage has been built yet, which differs from a null camera, a valid value
  // for a view without one.
  std::optional<const Camera*> maskCamera;
  auto emitUnit = [&](const Unit* u, const Camera* camera) {
    auto toScreen = [&](Vector3 w) { return camera ? camera->WorldToScreen(w).XY() : w.XY(); };
    if (u->sprite) {
      const Transform* t = Transform::Of(u->sprite->GetGameObject());
      if (!t) return;
      mesh.Clear();
      u->sprite->PopulateMesh(mesh);
      const SpriteMaskInteraction interaction = u->sprite->MaskInteraction();
      if (interaction != SpriteMaskInteraction::NONE) {
        // The coverage is rebuilt only when this sprite is met by other masks than the last.
        std::vector<const SpriteMask*> applying;
        for (const SpriteMask* m : masks_) {
          if (m->IsAlive() && m->Affects(u->layer, u->order)) applying.push_back(m);
        }
        // The camera counts as well as the masks, because coverage is laid down in screen pixels.
        // The first masked sprite always gets here, even with no mask applying, and so starts from
        // a reset.
        if (!maskCamera || *maskCamera != camera || applying != lastMasks) {
          list.AddMaskReset();
          Mesh maskMesh;
          for (const SpriteMask* m : applying) {
            const Transform* mt = Transform::Of(m->GetGameObject());
            if (!mt) continue;
            maskMesh.Clear();
            m->PopulateMesh(maskMesh);
            // The cutoff is held at 0 or above because Emit reads a negative one as ordinary
            // drawing.
            Emit(vertices, list, maskMesh, ScreenAffine(*mt, toScreen), Color::White(), std::nullopt,
                 MaterialKind::DEFAULT, width, height, SpriteMaskInteraction::NONE, std::max(0.0f, m->AlphaCutoff()));
          }
          lastMasks = std::move(applying);
          maskCamera = camera;
        }
      }
      // Sprites are drawn without a clip; rect masks and canvas group alpha reach only graphics.
      Emit(vertices, list, mesh, ScreenAffine(*t, toScreen), Color::White(), std::nullopt, u->sprite->Material(), width,
           height, interaction);
      return;
    }
    if (u->worldMesh) {
      const Transform* t = Transform::Of(u->worldMesh->WorldObject());
      if (!t || !u->worldMesh->DrawsAsWorldItem()) return;
      mesh.Clear();
      u->worldMesh->BuildWorldMesh(mesh);
      Emit(vertices, list, mesh, ScreenAffine(*t, toScreen), Color::White(), std::nullopt,
           u->worldMesh->WorldMaterial(), width, height);
      return;
    }
    for (Graphic* g : u->graphics) {
      const RectTransform* rt = g->GetRectTransform();
      if (!rt || !g->IsAlive()) continue;
      const GameObject* object = g->GetGameObject();
      const float alpha = alphaOf(alphaOf, object);
      // Fully faded graphics are dropped before the cost of building their mesh.
      if (alpha <= 0) continue;
      mesh.Clear();
      g->BuildMesh(mesh);
      if (mesh.Empty()) continue;
      // As Graphic::EffectiveClip, through the kept masks.
      std::optional<Rect> clip = g->Maskable() ? clipOf(clipOf, object) : std::nullopt;
      // The graphic's own clip applies even when it is not maskable; with both present only their
      // overlap remains.
      if (const std::optional<Rect>& own = g->ClipRect()) clip = clip ? Rect::Intersect(*clip, *own) : *own;
      const Canvas* canvas = u->canvas;
      auto canvasToScreen = [&](Vector3 w) { return canvas->WorldToScreen(w); };
      Color tint = g->Tint();
      // A tint alpha of 0.8 under a group alpha of 0.5 draws at 0.4.
      tint.a *= alpha;
      Emit(vertices, list, mesh, ScreenAffine(*rt, canvasToScreen), tint, clip, g->Material(), width, height);
    }
  };
  for (const View& v : views_) {
    // Later cameras draw over the earlier ones without clearing.
    for (const Unit* u : v.world) emitUnit(u, v.camera);
    // Placed after this view's units and before later views and overlays are added to the list.
    if (v.camera && v.camera->PostProcess()) list.AddPostProcess(v.camera->PostProcess());
  }
  // No camera is needed, since canvas units are mapped to the screen by their own canvas.
  for (const Unit* u : overlay_) emitUnit(u, nullptr);
}

}  // namespace platform
