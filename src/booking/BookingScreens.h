#pragma once
// The booking screens the game builds in code: the show board, the show preview, the segment
// setup screens and the card list register their factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class BookingScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
