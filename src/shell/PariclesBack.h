#pragma once
// The fan-status preview: the logo follows the pivot after every frame, and two sliders pick
// the colour of the description and the status text shown.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class Transform;
class UILabel;
class UISlider;
}  // namespace platform

namespace tuvex {

class PariclesBack : public platform::Component {
 public:
  PariclesBack() = default;
  PariclesBack(const PariclesBack&) = default;

  platform::Ref<platform::Transform> pivot;
  platform::Ref<platform::Transform> logo;
  std::vector<std::string> statuses;
  std::vector<platform::Color> colors;
  platform::Ref<platform::UILabel> description;
  platform::Ref<platform::UILabel> turn;
  platform::Ref<platform::UILabel> status;

  // The slider's value, truncated, picks colors[k] for the description and turn labels.
  void OnValueChanged(const platform::UISlider& slider);
  // ... and statuses[k] for the status label.
  void OnStatusChanged(const platform::UISlider& slider);

  std::string TypeName() const override { return "PariclesBack"; }

 protected:
  void LateUpdate() override;
};

}  // namespace tuvex
