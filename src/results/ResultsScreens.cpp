/*
 * Connects the two results screens to the registry by giving each screen type a factory that
 * builds its panel under a given parent.
 */
#include "results/ResultsScreens.h"

#include "results/ResultsArt.h"
#include "results/UIResult.h"
#include "results/UIResultSingle.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void ResultsScreens::Register(ScreenRegistry& screens) {
  // The sprite generators go in first, so they are in place before either factory can run.
  ResultsArt::Register();
  screens.Register(ScreenType::ShowResults,
                   [](platform::GameObject* parent) -> Panel* { return UIResult::Build(parent); });
  screens.Register(ScreenType::ShowResultsSingle,
                   [](platform::GameObject* parent) -> Panel* { return UIResultSingle::Build(parent); });
}

}  // namespace tuvex
