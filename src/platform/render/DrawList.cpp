#include "platform/render/DrawList.h"

namespace platform {

DrawCommand& DrawList::Begin(const std::shared_ptr<const Texture>& texture, const std::optional<Rect>& clip,
                             MaterialKind material, SpriteMaskInteraction mask) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (!last.clear && last.texture == texture && last.clip == clip && last.material == material &&
        last.maskWrite == DrawCommand::MaskWrite::NONE && last.maskInteraction == mask) {
      return last;
    }
  }
  DrawCommand c;
  c.texture = texture;
  c.clip = clip;
  c.material = material;
  c.maskInteraction = mask;
  commands_.push_back(std::move(c));
  return commands_.back();
}

std::size_t DrawList::TriangleCount() const {
  std::size_t n = 0;
  for (const auto& c : commands_) {
    if (c.maskWrite == DrawCommand::MaskWrite::NONE) n += c.indices.size() / 3;
  }
  return n;
}

}  // namespace platform
