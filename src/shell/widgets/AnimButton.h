#pragma once
// A tap replaces whatever stands at the spawn point ("GaneratePoint") with a fresh copy of the
// animation template.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class AnimButton : public platform::Component {
 public:
  AnimButton() = default;
  AnimButton(const AnimButton&) = default;

  platform::Ref<platform::GameObject> AnimGameObj;
  // The object named "GaneratePoint", found at creation.
  platform::Ref<platform::GameObject> GaneratePoint;

  void OnClick();

  std::string TypeName() const override { return "AnimButton"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
