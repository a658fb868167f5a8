#pragma once
// One frame's drawing in screen pixels (origin top-left, as SDL draws), in order: textured
// triangle batches with an optional clip rectangle and a material. Built once by the UI runtime
// from cameras, world sprites and canvases, played by either back-end (window or software).
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawMaterial.h"

namespace platform {

class PostMaterial;
class Texture;

struct DrawVertex {
  float x = 0, y = 0;  // pixels, origin top-left
  Color color;
  float u = 0, v = 0;
};

struct DrawCommand {
  std::shared_ptr<const Texture> texture;  // null: untextured
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // In pixels from the top-left; unset draws unclipped. An empty clip draws nothing.
  std::optional<Rect> clip;
  MaterialKind material = MaterialKind::DEFAULT;
  // Set for a clear: fills the target (or the clip) with clearColor and has no vertices.
  bool clear = false;
  Color clearColor;
  // Which pixels of the sprite-mask coverage this command may draw on.
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::NONE;
  // A mask command draws nothing: RESET empties the coverage, ADD marks the pixels its
  // triangles cover where the texture's alpha is above maskCutoff.
  enum class MaskWrite { NONE, RESET, ADD };
  MaskWrite maskWrite = MaskWrite::NONE;
  float maskCutoff = 0;
  // Set for a post-process: everything drawn so far goes through it; no vertices.
  std::shared_ptr<const PostMaterial> post;
};

class DrawList {
 public:
  void Clear() { commands_.clear(); }
  void AddClear(const Color& color) {
    DrawCommand c;
    c.clear = true;
    c.clearColor = color;
    commands_.push_back(std::move(c));
  }
  // Appends to the last command when texture, clip and material match.
  DrawCommand& Begin(const std::shared_ptr<const Texture>& texture, const std::optional<Rect>& clip,
                     MaterialKind material, SpriteMaskInteraction mask = SpriteMaskInteraction::NONE);
  void AddMaskReset() {
    DrawCommand c;
    c.maskWrite = DrawCommand::MaskWrite::RESET;
    commands_.push_back(std::move(c));
  }
  // A new command adding its triangles to the mask coverage.
  DrawCommand& BeginMask(const std::shared_ptr<const Texture>& texture, float cutoff) {
    DrawCommand c;
    c.texture = texture;
    c.maskWrite = DrawCommand::MaskWrite::ADD;
    c.maskCutoff = cutoff;
    commands_.push_back(std::move(c));
    return commands_.back();
  }
  void AddPostProcess(std::shared_ptr<const PostMaterial> material) {
    DrawCommand c;
    c.post = std::move(material);
    commands_.push_back(std::move(c));
  }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  std::size_t TriangleCount() const;

 private:
  std::vector<DrawCommand> commands_;
};

}  // namespace platform
