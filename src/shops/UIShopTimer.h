#pragma once
// A countdown beside a shop: the time left to the rotation stored under its key, shown in both
// the shop's own timer and the sold-out notice's. It only reads the timer, never moves it: read
// as it is shown and again while its countdown stands at zero, since a shop writes its next
// rotation when it first opens or rotates, which may be after the countdown was shown.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIShopTimer : public platform::Component {
 public:
  UIShopTimer() = default;
  UIShopTimer(const UIShopTimer&) = default;

  std::string key;
  platform::Ref<platform::UILabel> refreshTimer, noCardsTimer;
  int64_t remainingTime = 0;

  // Writes the time left (never below zero) into both labels.
  void Show();

  std::string TypeName() const override { return "UIShopTimer"; }

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace tuvex
