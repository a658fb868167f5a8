#include "platform/render/Mesh.h"

#include "platform/assets/Texture.h"

namespace platform {

MeshBatch& Mesh::Current() {
  if (batches_.empty()) batches_.emplace_back();
  return batches_.back();
}

void Mesh::SetTexture(std::shared_ptr<const Texture> texture) {
  if (!batches_.empty() && batches_.back().texture == texture) return;
  if (!batches_.empty() && batches_.back().vertices.empty()) {
    batches_.back().texture = std::move(texture);
    return;
  }
  MeshBatch batch;
  batch.texture = std::move(texture);
  batches_.push_back(std::move(batch));
}

int Mesh::AddVertex(const UIVertex& vertex) {
  MeshBatch& b = Current();
  b.vertices.push_back(vertex);
  return static_cast<int>(b.vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  MeshBatch& batch = Current();
  batch.indices.insert(batch.indices.end(), {a, b, c});
}

void Mesh::AddQuad(const UIVertex& ll, const UIVertex& ul, const UIVertex& ur, const UIVertex& lr) {
  const int a = AddVertex(ll), b = AddVertex(ul), c = AddVertex(ur), d = AddVertex(lr);
  AddTriangle(a, b, c);
  AddTriangle(c, d, a);
}

void Mesh::AddQuad(const Rect& r, const Rect& uv, const Color& color) {
  // uv.y is the top row of the picture: the rect's top edge.
  AddQuad({{r.XMin(), r.YMin()}, color, {uv.XMin(), uv.YMax()}}, {{r.XMin(), r.YMax()}, color, {uv.XMin(), uv.YMin()}},
          {{r.XMax(), r.YMax()}, color, {uv.XMax(), uv.YMin()}}, {{r.XMax(), r.YMin()}, color, {uv.XMax(), uv.YMax()}});
}

bool Mesh::Empty() const {
  for (const auto& b : batches_) {
    if (!b.indices.empty()) return false;
  }
  return true;
}

}  // namespace platform
