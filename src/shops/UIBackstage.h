#pragma once
// The Backstage screen: the cash sinks on the player's own wrestlers, one tab each: the
// services (hardcore, alignment), training, healing and the finishers. The wrestler card opens it
// on a tab with its wrestler in the middle of that tab's carousel.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "shell/Panel.h"
#include "shops/UIFinishers.h"
#include "shops/UIShopInjured.h"
#include "shops/UIShopTrain.h"
#include "shops/UIShopWrestlers.h"

namespace tuvex {

class UIBackstage : public Panel {
 public:
  enum class Tab : int32_t { Services = 0, Training = 1, Injured = 2, Finishers = 3 };
  static constexpr std::array<const char*, 4> TAB_NAMES{"Services", "Training", "Injured", "Finishers"};

  UIBackstage() = default;
  UIBackstage(const UIBackstage&) = default;

  // Builds the screen (hidden) under parent.
  static UIBackstage* Build(platform::GameObject* parent);

  platform::Ref<UIShopWrestlers> services;
  platform::Ref<UIShopTrain> training;
  platform::Ref<UIShopInjured> injured;
  platform::Ref<UIFinishers> finishers;
  std::array<platform::Ref<platform::GameObject>, 4> panels;
  std::array<platform::Ref<platform::UIButton>, 4> tabs;
  Tab tab = Tab::Services;
  // The stat whose confirmation box is open.
  UIShopTrain::Stat trainStat = UIShopTrain::Stat::Skill;

  // Shows a tab's panel and lists its wrestlers afresh.
  void ShowTab(Tab which);

  std::string TypeName() const override { return "UIBackstage"; }

 protected:
  // Takes the wrestler card's hand-over: its tab, then its wrestler in the middle.
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::EventToken collectionToken_ = 0;
  bool listening_ = false;
};

}  // namespace tuvex
