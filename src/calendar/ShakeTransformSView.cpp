// The bonus reveal's build: a back, the gold layer over it that fills from the left, a sparkle
// strip and the row of numbers with their captions, which starts behind the other layers.
#include "calendar/ShakeTransformS.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {

namespace {
constexpr platform::Vector2 PANEL{760, 230};
}  // namespace

ShakeTransformS* ShakeTransformS::Build(platform::GameObject* parent, const std::vector<std::string>& captions) {
  using platform::RectTransform;
  platform::GameObject* panel = platform::UIFactory::Rect("Reveal", parent, PANEL)->GetGameObject();
  auto* reveal = panel->AddComponent<ShakeTransformS>();
  reveal->stats = platform::UIFactory::Rect("Stats", panel, PANEL);
  reveal->back = platform::UIFactory::Panel(panel, "Back", Look::CARD_FACE, PANEL, 24);
  reveal->gold = platform::UIFactory::Panel(panel, "Gold", Look::BELT_GOLD, PANEL, 24);
  reveal->gold->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  reveal->gold->SetFillAmount(0);
  platform::UIImage* sparkle = platform::UIFactory::Panel(panel, "Sparkle", Look::SPARKLE_GOLD, {PANEL.x, 12}, 6);
  RectTransform::Of(sparkle->GetGameObject())->Place({0.5f, 1}, {0, -6}, {PANEL.x, 12});
  sparkle->GetGameObject()->SetActive(false);
  reveal->sparkl = sparkle->GetGameObject();
  for (platform::UIImage* layer : {reveal->back.Get(), reveal->gold.Get(), sparkle}) layer->SetRaycastTarget(false);
  const float step = PANEL.x / static_cast<float>(captions.size());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const float x = -PANEL.x / 2 + step * (static_cast<float>(i) + 0.5f);
    platform::UILabel* caption = ShellWidgets::Body(reveal->stats->GetGameObject(), "Caption" + std::to_string(i),
                                                    captions[i], 32);
    RectTransform::Of(caption->GetGameObject())->Place({0.5f, 0.5f}, {x, 60}, {step, 50});
    caption->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    platform::UILabel* number =
        ShellWidgets::Body(reveal->stats->GetGameObject(), "Value" + std::to_string(i), "+0", 64);
    RectTransform::Of(number->GetGameObject())->Place({0.5f, 0.5f}, {x, -30}, {step, 100});
    number->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
    // Dark ink: the numbers come to the front once the gold has filled the panel.
    number->SetColor(Look::CARD_FACE);
    caption->SetColor(Look::CARD_FACE);
    reveal->texts.emplace_back(number);
  }
  reveal->Revert();
  panel->SetActive(false);
  return reveal;
}

}  // namespace tuvex
