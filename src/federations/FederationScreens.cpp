/*
 * Connects the federation screen types to the functions that build them. Register first fills the
 * content tables and then hands the registry one factory per screen type; a factory receives the
 * parent object and returns the built screen as a Panel.
 */
#include "federations/FederationScreens.h"

#include "data/catalogue/DataLoader.h"
#include "federations/DraftLite.h"
#include "federations/FederationContent.h"
#include "federations/SchemeSelect.h"
#include "federations/UIActivity.h"
#include "federations/UIDraft.h"
#include "federations/UIFCSelect.h"
#include "federations/UIFed.h"
#include "federations/UIFedResult.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

// The tables are filled before any factory is registered, so a screen built through the registry
// finds them ready.
void FederationScreens::Register(ScreenRegistry& screens) {
  // The choosers show these tables, and the rules read the commissioners' bonuses from them.
  FederationContent::Fill(DataLoader::Instance());
  // This and the next two types share one builder class; the menu type passed in tells them apart.
  screens.Register(ScreenType::FedSelect, [](platform::GameObject* parent) -> Panel* {
    return UIFCSelect::Build(parent, SetupMenuType::FEDERATIONS);
  });
  screens.Register(ScreenType::CommishSelect, [](platform::GameObject* parent) -> Panel* {
    return UIFCSelect::Build(parent, SetupMenuType::COMMISIONERS);
  });
  screens.Register(ScreenType::Modes, [](platform::GameObject* parent) -> Panel* {
    return UIFCSelect::Build(parent, SetupMenuType::MODE);
  });
  // The written return type turns the builder's own screen pointer into the Panel pointer that the
  // factories have in common.
  screens.Register(ScreenType::SchemeSelect,
                   [](platform::GameObject* parent) -> Panel* { return SchemeSelect::Build(parent); });
  screens.Register(ScreenType::Fed, [](platform::GameObject* parent) -> Panel* { return UIFed::Build(parent); });
  // Mind the names: FedsRoster opens UIDraft, while the Draft type below opens DraftLite.
  screens.Register(ScreenType::FedsRoster,
                   [](platform::GameObject* parent) -> Panel* { return UIDraft::Build(parent); });
  screens.Register(ScreenType::News, [](platform::GameObject* parent) -> Panel* { return UIActivity::Build(parent); });
  screens.Register(ScreenType::FedResults,
                   [](platform::GameObject* parent) -> Panel* { return UIFedResult::Build(parent); });
  screens.Register(ScreenType::Draft, [](platform::GameObject* parent) -> Panel* { return DraftLite::Build(parent); });
}

}  // namespace tuvex
