#pragma once
// The booking screens the game builds in code: the show board and the show preview register
// their factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class BookingScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
