/*
 * Ties each calendar screen type to the factory that builds it; some screens are registered here
 * directly, while the others register themselves, and nothing is built until the registry calls a
 * factory.
 */
#include "calendar/CalendarScreens.h"

#include "calendar/UIAngles.h"
#include "calendar/UIAwards.h"
#include "calendar/UICalendar.h"
#include "calendar/UIChampSelect.h"
#include "calendar/UIP4VOptions.h"
#include "shell/ScreenRegistry.h"

namespace tuvex {

void CalendarScreens::Register(ScreenRegistry& screens) {
  screens.Register(ScreenType::MainCalendar, [](platform::GameObject* parent) { return UICalendar::Build(parent); });
  UIChampSelect::Register(screens);
  UIAngles::Register(screens);
  UIAwards::Register(screens);
  screens.Register(ScreenType::AddP4V, [](platform::GameObject* parent) { return UIP4VOptions::Build(parent); });
}

}  // namespace tuvex
