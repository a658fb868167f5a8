#include "shops/ShopScreens.h"

#include "shell/ScreenRegistry.h"
#include "shops/UIBackstage.h"
#include "shops/UICheat.h"
#include "shops/UIRewards.h"

namespace tuvex {

void ShopScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::Backstage,
                   [](platform::GameObject* parent) -> Panel* { return UIBackstage::Build(parent); });
  screens.Register(ScreenType::Cheat, [](platform::GameObject* parent) -> Panel* { return UICheat::Build(parent); });
  UIRewards::RegisterAnswers();
}

}  // namespace tuvex
