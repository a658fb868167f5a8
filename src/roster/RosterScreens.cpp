#include "roster/RosterScreens.h"

#include "roster/UIAchievements.h"
#include "roster/UISingle.h"
#include "roster/UIStats.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void RosterScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::StatSelect,
                   [](platform::GameObject* parent) -> Panel* { return UIStats::Build(parent); });
  screens.Register(ScreenType::StatSingle,
                   [](platform::GameObject* parent) -> Panel* { return UISingle::Build(parent); });
  screens.Register(ScreenType::Achievements,
                   [](platform::GameObject* parent) -> Panel* { return UIAchievements::Build(parent); });
}

}  // namespace tuvex
