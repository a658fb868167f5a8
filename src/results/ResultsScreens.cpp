#include "results/ResultsScreens.h"

#include "shell/ScreenRegistry.h"

namespace tuvex {

void ResultsScreens::Register(ScreenRegistry& screens) {}

}  // namespace tuvex
