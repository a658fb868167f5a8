#pragma once
// A scrolling texture: each frame the picture's texture offset is (0, -0.1 t), t the game time
// since start-up, so it scrolls steadily along its vertical axis. The offset is never wrapped.
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UIRawImage;
}

namespace tuvex {

class Offset : public platform::Component {
 public:
  static constexpr float SPEED = 0.1f;

  Offset() = default;
  Offset(const Offset&) = default;

  // The picture whose texture scrolls (its uv rect's position is the texture offset).
  platform::Ref<platform::UIRawImage> material;

  static platform::Vector2 OffsetAt(double time);

  std::string TypeName() const override { return "Offset"; }

 protected:
  void Update() override;
};

}  // namespace tuvex
