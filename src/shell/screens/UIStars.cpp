#include "shell/screens/UIStars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "online/StartupSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/format/DateTime.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr int COLUMNS = 10;
constexpr float STAR_SIDE = 64;
// The days whose stars are checkpoints (the 5th, 15th and 30th).
constexpr int CHECKPOINTS[] = {4, 14, 29};

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

void UIStars::CountDay(int64_t serverTime) {
  int32_t days = Store().GetInt("StreakDays", 0);
  const int32_t today = platform::DateTime::FromEpoch(serverTime).DayOfYear();
  if (today - Store().GetInt("Streak", 0) > 0) ++days;
  Store().SetInt("StreakDays", days);
  Store().SetInt("Streak", today);
}

int32_t UIStars::StreakCount() { return Store().GetInt("StreakDays", 1); }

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

void UIStars::OnEnable() {
  if (counted_) return;
  counted_ = true;
  CountDay(DataLoader::Instance().ServerTime());
  Show();
}

void UIStars::Show() {
  const int32_t count = StreakCount();
  const std::size_t lit = std::min(static_cast<std::size_t>(std::max(count, 0)), stars.size());
  for (std::size_t i = 0; i < lit; ++i) {
    platform::UIImage* star = stars[i].Get();
    if (!star) continue;
    const bool isCheckpoint =
        std::find(std::begin(CHECKPOINTS), std::end(CHECKPOINTS), static_cast<int>(i)) != std::end(CHECKPOINTS);
    star->SetColor(isCheckpoint ? checkpoint : LIT);
  }
  if (lit > 0) {
    if (platform::UIImage* last = stars[lit - 1].Get()) {
      swinging_ = RectTransform::Of(last->GetGameObject());
      swingStart_ = platform::Time();
      if (platform::UIImage* light = glow.Get()) {
        light->SetColor(last->GetColor());
        RectTransform* glowRect = RectTransform::Of(light->GetGameObject());
        const platform::Vector2 placement = glowRect->AnchoredPosition();
        glowRect->GetGameObject()->SetParent(last->GetGameObject(), false);
        glowRect->SetAnchoredPosition(placement);
      }
    }
  }
  if (count == 5 || count == 15 || count >= 30) {
    if (platform::GameObject* mark = claim.Get()) mark->SetActive(true);
    if (RectTransform* panel = back.Get()) panel->SetSizeDelta({500, 150});
  }
}

void UIStars::Update() {
  RectTransform* star = swinging_.Get();
  if (!star) return;
  // To -15 degrees in 0.1 s and back again, without end.
  const double phase = std::fmod(platform::Time() - swingStart_, 2 * SWING_SECONDS) / SWING_SECONDS;
  const double k = phase <= 1 ? phase : 2 - phase;
  star->SetLocalEulerAngles({0, 0, static_cast<float>(SWING_DEGREES * k)});
}

}  // namespace tuvex
