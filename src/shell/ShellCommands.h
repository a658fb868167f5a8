#pragma once
// The headless runner's commands for the screens: "open-screen NAME" opens a screen by its
// type's name as a screen's button would, "assert-screen NAME" checks the current screen.
namespace tuvex {

class ShellCommands {
 public:
  // Adds them to the runner's table; safe to call more than once.
  static void Register();
};

}  // namespace tuvex
