#include "cards/CardScreens.h"

#include "cards/UICards.h"
#include "shell/ScreenRegistry.h"
#include "shell/kit/CardArt.h"

namespace tuvex {

void CardScreens::Register(ScreenRegistry& screens) {
  CardArt::Register();
  screens.Register(ScreenType::CardView, [](platform::GameObject* parent) -> Panel* { return UICards::Build(parent); });
}

}  // namespace tuvex
