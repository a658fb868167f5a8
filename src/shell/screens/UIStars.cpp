/*
 * Counts the day and draws the streak from the store. The first enable runs CountDay before Show,
 * because Show reads the count that CountDay has just written; later enables do neither. Show also
 * picks the star that Update swings on each frame, and until there is one Update returns at once.
 */
#include "shell/screens/UIStars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/format/DateTime.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// The days whose stars are checkpoints (the 5th, 15th and 30th).
constexpr int CHECKPOINTS[] = {4, 14, 29};

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

void UIStars::CountDay(int64_t serverTime) {
  // Nothing stored reads as 0 here, so the first counted day makes 1. StreakCount falls back to 1
  // instead, for readers that come before any count.
  int32_t days = Store().GetInt("StreakDays", 0);
  const int32_t today = platform::DateTime::FromEpoch(serverTime).DayOfYear();
  // A second start on the same day gives a difference of 0 and leaves the count alone.
  if (today - Store().GetInt("Streak", 0) > 0) ++days;
  Store().SetInt("StreakDays", days);
  Store().SetInt("Streak", today);
}

int32_t UIStars::StreakCount() { return Store().GetInt("StreakDays", 1); }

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
    // Star indexes start at 0, so the 5th day is index 4.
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
        // The glow's offset is saved and set again after the move, so it has the same offset from
        // the star as it had from its old parent.
        const platform::Vector2 placement = glowRect->AnchoredPosition();
        glowRect->GetGameObject()->SetParent(last->GetGameObject(), false);
        glowRect->SetAnchoredPosition(placement);
      }
    }
  }
  // The 5 and 15 day marks show on that very day: a count of 6 shows none. From 30 on the mark
  // shows until the count is reset.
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
