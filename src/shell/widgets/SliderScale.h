#pragma once
// Scales the spawn point ("GaneratePoint") by the value of the slider named "Slider", each frame.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UISlider;
}

namespace tuvex {

class SliderScale : public platform::Component {
 public:
  SliderScale() = default;
  SliderScale(const SliderScale&) = default;

  platform::Ref<platform::UISlider> _slider;
  platform::Ref<platform::GameObject> GaneratePoint_scale;

  std::string TypeName() const override { return "SliderScale"; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tuvex
