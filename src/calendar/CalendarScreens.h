#pragma once
// The calendar's screens register their factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class CalendarScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
