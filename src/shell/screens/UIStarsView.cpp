// The daily streak display's build: thirty stars in three rows on a box, the glow of the newest
// day and the line that sends the player to the inbox for a reward.
#include <string>

#include "online/StartupSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIStars.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr int COLUMNS = 10;
constexpr float STAR_SIDE = 64;

}  // namespace

UIStars* UIStars::Build(platform::GameObject* parent) {
  RectTransform* rect = RectTransform::Create("Stars", parent);
  rect->Place({0.5f, 0.5f}, {0, 0}, {COLUMNS * STAR_SIDE + 40, 3 * STAR_SIDE + 40});
  platform::GameObject* root = rect->GetGameObject();
  // Built hidden: the day is counted when the display is first shown, not when it is made.
  root->SetActive(false);
  platform::UIImage* panel = ShellWidgets::Box(root, "Back", ShellWidgets::PanelColor());
  RectTransform::Of(panel->GetGameObject())->Stretch();
  auto* display = root->AddComponent<UIStars>();
  display->back = rect;

  RectTransform* glowRect = RectTransform::Create("Glow", root);
  glowRect->SetSizeDelta({STAR_SIDE * 1.8f, STAR_SIDE * 1.8f});
  auto* glow = glowRect->GetGameObject()->AddComponent<platform::UIImage>();
  glow->SetSprite("Streak/glow");
  glow->SetRaycastTarget(false);
  display->glow = glow;
  for (int i = 0; i < STAR_COUNT; ++i) {
    RectTransform* star = RectTransform::Create("Star" + std::to_string(i), root);
    star->SetAnchors({0, 1}, {0, 1});
    star->SetPivot({0.5f, 0.5f});
    star->SetSizeDelta({STAR_SIDE, STAR_SIDE});
    star->SetAnchoredPosition({20 + (i % COLUMNS + 0.5f) * STAR_SIDE, -20 - (i / COLUMNS + 0.5f) * STAR_SIDE});
    auto* image = star->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite("Streak/star");
    image->SetColor(platform::Color(0.25f, 0.28f, 0.38f, 1));
    image->SetRaycastTarget(false);
    display->stars.emplace_back(image);
  }
  platform::UILabel* due = ShellWidgets::Body(root, "Claim", "A STREAK REWARD IS WAITING IN YOUR INBOX!", 34);
  RectTransform::Of(due->GetGameObject())->Place({0.5f, 0}, {0, -60}, {COLUMNS * STAR_SIDE, 50});
  due->SetColor(LIT);
  due->GetGameObject()->SetActive(false);
  display->claim = due->GetGameObject();
  StartupSteps::Instance().stars = root;
  return display;
}

}  // namespace tuvex
