#include "calendar/CalendarScreens.h"

#include "calendar/UIChampSelect.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void CalendarScreens::Register(ScreenRegistry& screens) { UIChampSelect::Register(screens); }

}  // namespace tuvex
