#pragma once
// Spins its object steadily: Speed degrees a second about RotateAbout.
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace tuvex {

class SimpleRotator : public platform::Component {
 public:
  SimpleRotator() = default;
  SimpleRotator(const SimpleRotator&) = default;

  float Speed = 4;
  platform::Vector3 RotateAbout = platform::Vector3::Up();

  std::string TypeName() const override { return "SimpleRotator"; }

 protected:
  void Update() override;
};

}  // namespace tuvex
