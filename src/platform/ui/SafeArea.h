#pragma once
// Fits its rect to the screen's safe area: anchors (x / W, y / H) to ((x + w) / W, (y + h) / H)
// with zero offsets. Once at start by default, or every layout pass when asked to follow.
#include "platform/engine/Component.h"

namespace platform {

class SafeArea : public Component {
 public:
  SafeArea() = default;
  SafeArea(const SafeArea&) = default;

  void Apply();
  bool Follows() const { return follow_; }
  void SetFollows(bool on) { follow_ = on; }
  std::string TypeName() const override { return "SafeArea"; }

 protected:
  void Awake() override { Apply(); }

 private:
  bool follow_ = true;
};

}  // namespace platform
