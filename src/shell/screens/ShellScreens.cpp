/*
 * Hands the screen registry a factory for each screen type listed here; a factory builds its
 * screen under the parent it is given. The calls do not depend on one another's order.
 */
#include "shell/screens/ShellScreens.h"

#include "platform/engine/GameObject.h"
#include "shell/ScreenRegistry.h"
#include "shell/screens/UIDataCollision.h"
#include "shell/screens/UIGameCenter.h"
#include "shell/screens/UIGameVersion.h"
#include "shell/screens/UILoading.h"
#include "shell/screens/UIMails.h"
#include "shell/screens/UIMain.h"

namespace tuvex {

void ShellScreens::Register(ScreenRegistry& screens) {
  using platform::GameObject;
  screens.Register(ScreenType::Loading, [](GameObject* parent) -> Panel* { return UILoading::Build(parent); });
  screens.Register(ScreenType::Main, [](GameObject* parent) -> Panel* { return UIMain::Build(parent); });
  // UIMain builds the credits too, through a function passed by address. The lambdas name Panel*
  // as their return type so that the pointer each Build returns converts to it.
  screens.Register(ScreenType::Credits, &UIMain::BuildCredits);
  screens.Register(ScreenType::Inbox, [](GameObject* parent) -> Panel* { return UIMails::Build(parent); });
  screens.Register(ScreenType::DataCollision,
                   [](GameObject* parent) -> Panel* { return UIDataCollision::Build(parent); });
  screens.Register(ScreenType::GameVersion, [](GameObject* parent) -> Panel* { return UIGameVersion::Build(parent); });
  screens.Register(ScreenType::GameCenter, [](GameObject* parent) -> Panel* { return UIGameCenter::Build(parent); });
}

}  // namespace tuvex
