#include "federations/FederationScreens.h"

#include "shell/ScreenRegistry.h"

namespace tuvex {

void FederationScreens::Register(ScreenRegistry& screens) {}

}  // namespace tuvex
