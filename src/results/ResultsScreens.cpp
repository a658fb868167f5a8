#include "results/ResultsScreens.h"

#include "results/UIResult.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void ResultsScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::ShowResults,
                   [](platform::GameObject* parent) -> Panel* { return UIResult::Build(parent); });
}

}  // namespace tuvex
