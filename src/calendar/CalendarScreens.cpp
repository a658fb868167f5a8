#include "calendar/CalendarScreens.h"

#include "shell/ScreenRegistry.h"

namespace tuvex {

void CalendarScreens::Register(ScreenRegistry& screens) {}

}  // namespace tuvex
