#include "shell/UITutorial.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"

namespace tuvex {

namespace {

// The marker is rings that swell and fade over the button, as wide as the smallest tap target,
// so that they frame its caption rather than hide it.
constexpr float RING_SIZE = 140;

platform::UIImage* MarkerImage(platform::GameObject* parent, const std::string& name, float size,
                               const platform::Color& colour) {
  platform::RectTransform* rt = platform::RectTransform::Create(name, parent);
  rt->SetSizeDelta({size, size});
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite(std::string(UITutorial::RING_SPRITE));
  image->SetColor(colour);
  // Taps go through the marker to the button it sits on.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

UITutorial* UITutorial::Build(platform::GameObject* parent) {
  platform::RectTransform* rt = platform::RectTransform::Create("Tutorial", parent);
  rt->SetSizeDelta({0, 0});
  platform::GameObject* holder = rt->GetGameObject();
  platform::RectTransform* marker = platform::RectTransform::Create("Focus", holder);
  marker->SetSizeDelta({RING_SIZE, RING_SIZE});
  for (int i = 0; i < RING_COUNT; ++i) MarkerImage(marker->GetGameObject(), "Ring" + std::to_string(i), RING_SIZE, Look::NOTICE_GOLD);
  marker->GetGameObject()->SetActive(false);
  auto* tutorial = holder->AddComponent<UITutorial>();
  tutorial->focus = marker->GetGameObject();
  return tutorial;
}

}  // namespace tuvex
