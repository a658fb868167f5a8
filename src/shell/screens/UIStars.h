#pragma once
// The daily-streak display: one star per day of the streak. When it is first shown it counts
// the day (one per calendar day of the year on which the game starts later than the last
// counted one), lights the counted stars, swings the last one and shows the claim mark when a
// reward is due.
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"

namespace tuvex {

class UIStars : public platform::Component {
 public:
  static constexpr int32_t STAR_COUNT = 30;
  // The lit stars: yellow, and the checkpoint days in their own colour.
  static constexpr platform::Color LIT{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr float SWING_DEGREES = -15;
  static constexpr double SWING_SECONDS = 0.1;

  UIStars() = default;
  UIStars(const UIStars&) = default;

  std::vector<platform::Ref<platform::UIImage>> stars;
  platform::Color checkpoint = Look::STREAK_CHECKPOINT;
  platform::Ref<platform::UIImage> glow;
  platform::Ref<platform::RectTransform> back;
  platform::Ref<platform::GameObject> claim;

  // Builds the display (hidden) under parent and makes it the content loader's `stars`.
  static UIStars* Build(platform::GameObject* parent);

  // Steps 1-3 of the count: one more day when the server time's day of the year is later than
  // the last counted one; stores "StreakDays" and "Streak".
  static void CountDay(int64_t serverTime);
  // The days counted in the current streak, 1 when none were stored.
  static int32_t StreakCount();

  std::string TypeName() const override { return "UIStars"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show();

  bool counted_ = false;
  platform::Ref<platform::RectTransform> swinging_;
  double swingStart_ = 0;
};

}  // namespace tuvex
