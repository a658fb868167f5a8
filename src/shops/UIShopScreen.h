#pragma once
// The Shop screen: the card shops as tabs over one frame (the daily shop, the early-access shop,
// the showcase and the X-Factor shop), the tab row with its glitter, and the currency exchange
// under the daily offer.
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"
#include "shops/UIShop.h"
#include "shops/UIShopExclusive.h"
#include "shops/UIShopSeven.h"
#include "shops/UIShopXFactor.h"

namespace tuvex {

class UIShopScreen : public Panel {
 public:
  enum class Tab : int32_t { Daily = 0, Exclusive = 1, Showcase = 2, XFactor = 3 };
  static constexpr std::array<const char*, 4> TAB_NAMES{"Daily", "Exclusive", "Showcase", "X-Factor"};

  UIShopScreen() = default;
  UIShopScreen(const UIShopScreen&) = default;

  static UIShopScreen* Build(platform::GameObject* parent);

  platform::Ref<UIShop> daily;
  platform::Ref<UIShopExclusive> exclusive;
  platform::Ref<UIShopSeven> showcase;
  platform::Ref<UIShopXFactor> xfactor;
  std::array<platform::Ref<platform::GameObject>, TAB_NAMES.size()> panels;
  std::array<platform::Ref<platform::UIButton>, TAB_NAMES.size()> tabs;
  // The refresh confirmation of each tab.
  std::array<platform::Ref<platform::GameObject>, TAB_NAMES.size()> refreshBoxes;
  Tab tab = Tab::Daily;
  // The screen's own purse: the currency bar is not shown over the shop.
  platform::Ref<platform::UILabel> cashLabel, tokenLabel, gimmickLabel;

  void ShowTab(Tab which);
  // The shop of the tab on screen.
  Shop* CurrentShop() const;

  std::string TypeName() const override { return "UIShopScreen"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowPurse();
  int64_t shownCash_ = -1, shownTokens_ = -1, shownGimmicks_ = -1;
};

}  // namespace tuvex
