#pragma once
// The triangles a graphic draws, in its rect transform's local space, grouped by texture.
// Graphics fill one in PopulateMesh; the renderer transforms and clips it.
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Texture;

struct UIVertex {
  Vector2 position;
  Color color;
  Vector2 uv;  // 0..1, u right, v down
};

struct MeshBatch {
  std::shared_ptr<const Texture> texture;  // null: the white texture
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

class Mesh {
 public:
  // Following vertices use this texture (a new batch when it differs from the current one).
  void SetTexture(std::shared_ptr<const Texture> texture);
  // Index of the new vertex in the current batch.
  int AddVertex(const UIVertex& vertex);
  void AddTriangle(int a, int b, int c);
  // An axis-aligned quad; uv.y is the top of the picture (v down).
  void AddQuad(const Rect& rect, const Rect& uv, const Color& color);
  // Corners lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const UIVertex& ll, const UIVertex& ul, const UIVertex& ur, const UIVertex& lr);
  void Clear() { batches_.clear(); }
  bool Empty() const;

  const std::vector<MeshBatch>& Batches() const { return batches_; }
  std::vector<MeshBatch>& Batches() { return batches_; }

 private:
  MeshBatch& Current();
  std::vector<MeshBatch> batches_;
};

}  // namespace platform
