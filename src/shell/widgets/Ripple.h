#pragma once
// Pulse rings: from its first frame each child in turn, half a second apart, grows to 1.7 times
// its size and fades out over a second, endlessly, on unscaled time. Pulses ended from outside
// (every tween dies when a show ends) start again when the object is shown again.
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tuvex {

class Ripple : public platform::Component {
 public:
  static constexpr float SCALE = 1.7f;
  static constexpr double PULSE = 1;
  static constexpr double STAGGER = 0.5;

  Ripple() = default;
  Ripple(const Ripple&) = default;

  std::string TypeName() const override { return "Ripple"; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  static platform::Routine Pulse(Ripple* self);
  void Begin();
  bool started_ = false;
  std::vector<platform::Tween> tweens_;
};

}  // namespace tuvex
