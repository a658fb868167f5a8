/*
 * Copies a slider's value onto another object's scale every frame. Start fills in references that
 * are not set, and Update only reads them, so it never searches by name again.
 */
#include "shell/widgets/SliderScale.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISlider.h"

namespace tuvex {

void SliderScale::Start() {
  // Found by name unless the scene set them.
  if (!_slider.Get()) {
    if (platform::GameObject* slider = platform::FindActive("Slider"))
      _slider = slider->GetComponent<platform::UISlider>();
  }
  if (!GaneratePoint_scale.Get()) GaneratePoint_scale = platform::FindActive("GaneratePoint");
}

void SliderScale::Update() {
  const platform::UISlider* slider = _slider.Get();
  platform::Transform* point = platform::Transform::Of(GaneratePoint_scale.Get());
  if (!slider || !point) return;
  const float v = slider->Value();
  // The same factor goes on all three axes: 0.5 gives half scale without distortion.
  point->SetLocalScale({v, v, v});
}

}  // namespace tuvex
