#include "roster/RosterScreens.h"

#include "roster/UIAchievements.h"
#include "roster/UIFactions.h"
#include "roster/UIRoster.h"
#include "roster/UIRosterList.h"
#include "roster/UIRosterSellList.h"
#include "roster/UISingle.h"
#include "roster/UIStables.h"
#include "roster/UIStats.h"
#include "shell/ScreenRegistry.h"
#include "shell/kit/FactionBackdrops.h"

namespace tuvex {

void RosterScreens::Register(ScreenRegistry& screens) {
  // The stables' and factions' backdrops are drawn by key, like the shell's own pictures.
  FactionBackdrops::Register();
  // The feud fronts draw the factions as this browser does; the table is made from the
  // catalogue at their first lookup, so a table of an earlier catalogue is dropped.
  FactionArt::Instance().author = &UIFactions::FactionArtTable;
  FactionArt::Instance().factions.clear();
  screens.Register(ScreenType::StatSelect,
                   [](platform::GameObject* parent) -> Panel* { return UIStats::Build(parent); });
  screens.Register(ScreenType::StatSingle,
                   [](platform::GameObject* parent) -> Panel* { return UISingle::Build(parent); });
  screens.Register(ScreenType::Achievements,
                   [](platform::GameObject* parent) -> Panel* { return UIAchievements::Build(parent); });
  screens.Register(ScreenType::Roster, [](platform::GameObject* parent) -> Panel* { return UIRoster::Build(parent); });
  screens.Register(ScreenType::RosterList,
                   [](platform::GameObject* parent) -> Panel* { return UIRosterList::Build(parent); });
  screens.Register(ScreenType::Factions,
                   [](platform::GameObject* parent) -> Panel* { return UIStables::Build(parent); });
  screens.Register(ScreenType::RosterSellList,
                   [](platform::GameObject* parent) -> Panel* { return UIRosterSellList::Build(parent); });
}

}  // namespace tuvex
