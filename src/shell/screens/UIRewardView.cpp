// The streak reward's build: a box with its days, a star for each day, and its claim button.
#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIReward.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr int STARS_PER_ROW = 10;
constexpr float SMALL_STAR = 26;

}  // namespace

// Makes the reward with its stars unlit; Refresh later sets the colours, the button and the mark
// from the stored streak. The stars are added in day order, because Refresh lights them by index.
UIReward* UIReward::Build(platform::GameObject* parent, int32_t days) {
  platform::UIImage* box = ShellWidgets::Box(parent, "Reward" + std::to_string(days), ShellWidgets::PanelColor());
  platform::GameObject* root = box->GetGameObject();
  auto* reward = root->AddComponent<UIReward>();
  reward->days = days;
  platform::UILabel* caption = ShellWidgets::Body(root, "Days", std::to_string(days) + " DAYS", 44);
  RectTransform::Of(caption->GetGameObject())->Place({0.5f, 1}, {0, -20}, {300, 56});
  // One star per day of the reward, in rows of ten.
  for (int i = 0; i < days; ++i) {
    const int row = i / STARS_PER_ROW;
    // The last row may be short, and its own length centres it. For 15 days, row 1 holds min(15 -
    // 10, 10) = 5 stars, so star 10 stands at (0 - 2) * 26 = -52 across and -92 - 26 = -118 down.
    const int inRow = std::min(days - row * STARS_PER_ROW, STARS_PER_ROW);
    RectTransform* star = RectTransform::Create("Star" + std::to_string(i), root);
    star->Place({0.5f, 1}, {(i % STARS_PER_ROW - (inRow - 1) / 2.0f) * SMALL_STAR, -92 - row * SMALL_STAR},
                {SMALL_STAR, SMALL_STAR});
    auto* image = star->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite("Streak/star");
    image->SetColor(UNLIT);
    reward->stars.emplace_back(image);
  }
  platform::UIButton* button = ShellWidgets::Button(root, "Claim", "CLAIM", {260, 120}, Look::GO_GREEN);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, 16}, {260, 120});
  // The handler looks the reward up through a Ref, so a tap after it is gone is ignored.
  platform::Ref<UIReward> self(reward);
  button->onClick.Add([self] {
    if (UIReward* r = self.Get()) r->Claim();
  });
  reward->claim = button;
  platform::UILabel* done = ShellWidgets::Body(root, "Claimed", "CLAIMED", 36);
  // The button reaches from 16 to 136 above the bottom edge; the mark at 140 just clears it, so
  // both can be seen at once.
  RectTransform::Of(done->GetGameObject())->Place({0.5f, 0}, {0, 140}, {300, 44});
  done->SetColor(Look::CLAIMED_GREEN);
  reward->claimed = done->GetGameObject();
  return reward;
}

}  // namespace tuvex
