#pragma once
// The shell's own screens the game builds in code: loading, the main menu and its credits,
// support, the inbox, the data-collision choice and the two start-up stops register their
// factories with the main scene's screen registry.
namespace tuvex {

class ScreenRegistry;

class ShellScreens {
 public:
  static void Register(ScreenRegistry& screens);
};

}  // namespace tuvex
