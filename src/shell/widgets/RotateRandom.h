#pragma once
// Tilts its object by a random whole number of degrees from -45 to 44 about the z axis at its
// first frame, except while playback runs as the quick-simulation view.
#include "platform/engine/Component.h"

namespace tuvex {

class RotateRandom : public platform::Component {
 public:
  static constexpr int MIN_DEGREES = -45;
  static constexpr int MAX_DEGREES = 44;

  RotateRandom() = default;
  RotateRandom(const RotateRandom&) = default;

  std::string TypeName() const override { return "RotateRandom"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
