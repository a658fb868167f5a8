#pragma once
// Blood that comes up on a body: its sprite starts see-through and tints to full over half a
// second before its first frame is out.
#include <string>

#include "platform/engine/Component.h"

namespace tuvex {

class BloodAnim : public platform::Component {
 public:
  static constexpr double FADE_IN = 0.5;

  BloodAnim() = default;
  BloodAnim(const BloodAnim&) = default;

  std::string TypeName() const override { return "BloodAnim"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
