/*
 * Hands the screen registry a builder for the Backstage, Shop and Cheat screens and connects the
 * pop-ups' exchange calls to UIShop.
 */
#include "shops/ShopScreens.h"

#include "data/seams/UIShopSeam.h"
#include "shell/ScreenRegistry.h"
#include "shops/UIBackstage.h"
#include "shops/UIShop.h"
#include "shops/UIShopScreen.h"
#include "shops/UICheat.h"
#include "shops/UIRewards.h"

namespace tuvex {

// Builds no screen itself: the lambdas run when the registry calls them, and their declared Panel*
// result gives the builders one common type.
void ShopScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::Backstage,
                   [](platform::GameObject* parent) -> Panel* { return UIBackstage::Build(parent); });
  screens.Register(ScreenType::Shop, [](platform::GameObject* parent) -> Panel* { return UIShopScreen::Build(parent); });
  // The exchange needs no shop on screen: the pop-ups' trade buttons work from the first frame.
  UIShopSeam::tradeToken.Register(&UIShop::TradeToken);
  UIShopSeam::tradeForToken.Register(&UIShop::TradeForToken);
  UIShopSeam::tradeForGimmick.Register(&UIShop::TradeForGimmick);
  screens.Register(ScreenType::Cheat, [](platform::GameObject* parent) -> Panel* { return UICheat::Build(parent); });
  UIRewards::RegisterAnswers();
}

}  // namespace tuvex
