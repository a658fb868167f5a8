#include "shell/screens/UIReward.h"

#include <algorithm>
#include <string>

#include "online/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIPopUp.h"
#include "shell/screens/UIStars.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr Color UNLIT{0.5f, 0.5f, 0.5f, 1};
constexpr int32_t SMALL_CASH = 15000;
constexpr int32_t LARGE_CASH = 50000;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

std::string ClaimedKey(int32_t days) { return "Claimed" + std::to_string(days); }

constexpr int STARS_PER_ROW = 10;
constexpr float SMALL_STAR = 26;

}  // namespace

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
    const int inRow = std::min(days - row * STARS_PER_ROW, STARS_PER_ROW);
    RectTransform* star = RectTransform::Create("Star" + std::to_string(i), root);
    star->Place({0.5f, 1}, {(i % STARS_PER_ROW - (inRow - 1) / 2.0f) * SMALL_STAR, -92 - row * SMALL_STAR},
                {SMALL_STAR, SMALL_STAR});
    auto* image = star->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite("Streak/star");
    image->SetColor(UNLIT);
    reward->stars.emplace_back(image);
  }
  platform::UIButton* button = ShellWidgets::Button(root, "Claim", "CLAIM", {260, 120}, Color::FromHex(0x2E8B57));
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, 16}, {260, 120});
  platform::Ref<UIReward> self(reward);
  button->onClick.Add([self] {
    if (UIReward* r = self.Get()) r->Claim();
  });
  reward->claim = button;
  platform::UILabel* done = ShellWidgets::Body(root, "Claimed", "CLAIMED", 36);
  RectTransform::Of(done->GetGameObject())->Place({0.5f, 0}, {0, 140}, {300, 44});
  done->SetColor(Color::FromHex(0x7CFFB0));
  reward->claimed = done->GetGameObject();
  return reward;
}

void UIReward::OnEnable() { Refresh(); }

void UIReward::Refresh() {
  const int32_t count = UIStars::StreakCount();
  const std::size_t lit = std::min(static_cast<std::size_t>(std::max(count, 0)), stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (platform::UIImage* star = stars[i].Get()) star->SetColor(i < lit ? UIStars::LIT : UNLIT);
  }
  const std::string key = ClaimedKey(days);
  if (count < days) Store().SetBool(key, false);
  const bool taken = Store().GetBool(key, false);
  if (platform::UIButton* button = claim.Get()) {
    button->SetInteractable(!taken);
    button->GetGameObject()->SetActive(count >= days);
  }
  if (platform::GameObject* marker = claimed.Get()) marker->SetActive(taken);
}

void UIReward::Claim() {
  if (platform::UIButton* button = claim.Get()) button->SetInteractable(false);
  if (platform::GameObject* marker = claimed.Get()) marker->SetActive(true);
  Store().SetBool(ClaimedKey(days), true);
  UIPopUp* popUp = UIPopUp::Current();
  std::string message;
  if (days == 5) {
    message = "Here's $ 15k Game Cash!";
    if (popUp) popUp->giftCash = SMALL_CASH;
  } else if (days == 15) {
    message = "Here's $ 50k Game Cash!";
    if (popUp) popUp->giftCash = LARGE_CASH;
  } else {
    message = "Here's 1 Token!";
    int32_t cash = 0;
    if (!Store().GetBool(ClaimedKey(5), false)) cash += SMALL_CASH;
    if (!Store().GetBool(ClaimedKey(15), false)) cash += LARGE_CASH;
    if (popUp) {
      popUp->giftToken = 1;
      popUp->giftCash = cash;
    }
    // A new streak starts.
    Store().SetInt("StreakDays", 1);
    for (int32_t each : DAYS) Store().SetBool(ClaimedKey(each), false);
    platform::GameObject* holder = GetGameObject()->Parent();
    for (UIReward* other : (holder ? holder : GetGameObject())->GetComponentsInChildren<UIReward>()) other->Refresh();
  }
  if (popUp) popUp->Show(message);
  if (GameController::Controller) GameController::Controller->SaveShop();
}

}  // namespace tuvex
