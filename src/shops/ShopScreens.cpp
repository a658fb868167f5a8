#include "shops/ShopScreens.h"

#include "shell/ScreenRegistry.h"
#include "shops/UIBackstage.h"

namespace tuvex {

void ShopScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::Backstage,
                   [](platform::GameObject* parent) -> Panel* { return UIBackstage::Build(parent); });
}

}  // namespace tuvex
