#pragma once
// The rewarded-ad cash ladder, a box over the currency bar's screens: eight steps a half-day,
// each an ad that pays a fixed amount of cash, strictly in order. The currency bar's timer
// empties the ladder again at noon and midnight server time; until then a full ladder counts
// down to that reset.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/HUDController.h"

namespace tuvex {

class UIRewards : public platform::Component {
 public:
  static constexpr const char* VIEWED_KEY = "RewardsViewed";
  static constexpr const char* CHECK_AD = "CheckAd";
  static constexpr double CHECK_SECONDS = 10;
  static constexpr double FILL_SECONDS = 0.5;
  // The bar's fill with no step taken, and what each step adds.
  static constexpr float FILL_START = 0.062f;
  static constexpr float FILL_STEP = 0.125f;
  static constexpr float WAITING_OPACITY = 0.5f;
  static constexpr const char* LATER = "Check back later!";

  UIRewards() = default;
  UIRewards(const UIRewards&) = default;

  // Builds the box (hidden) under parent; its build is in the view file.
  static UIRewards* Build(platform::GameObject* parent);
  // Answers the currency bar's questions: the FREE button shows the box (built on first use under
  // the screens' safe area), a new half-day redraws it while it is shown.
  static void RegisterAnswers();
  // The one box while it lives.
  static UIRewards* Instance();

  // "$ 2.5k" for 2500, "$ 500" for 500.
  static std::string AmountText(int32_t amount);
  // "HH:MM:SS" of a duration, never negative.
  static std::string ToStringTime(int64_t seconds);
  // The stored ladder: eight entries, 1 for a step taken; a missing or damaged list reads open.
  static std::vector<uint8_t> ReadViewed();
  static float FillFor(int taken) { return FILL_START + static_cast<float>(taken) * FILL_STEP; }

  platform::Ref<platform::UIButton> watchButton;
  platform::Ref<platform::UILabel> watchLabel;
  platform::Ref<platform::UIImage> progressBar;
  std::array<platform::Ref<platform::GameObject>, HUDController::STEPS> checkmarks;
  std::array<platform::Ref<platform::UILabel>, HUDController::STEPS> rewards;
  std::vector<uint8_t> viewed;
  std::vector<int32_t> tiers{HUDController::TIERS.begin(), HUDController::TIERS.end()};

  // Reads the ladder and draws every step, then offers the ad.
  void ShowLadder();
  void WatchAd();
  void CheckAd();
  // Pays the first open step; with none open it pays nothing. Uploads and redraws the bar either way.
  void GrantReward();

  std::string TypeName() const override { return "UIRewards"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool AllTaken() const { return viewed.size() == HUDController::STEPS && viewed.back() == 1; }
  std::string CountdownText() const;

  platform::Tween fill_;
  platform::EventToken adLoaded_ = 0;
};

}  // namespace tuvex
