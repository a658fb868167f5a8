#pragma once
// Where the scripted tutorial stands: whether it runs, its step and how far it has come. Rules,
// uploads and widgets hold back while it runs; the tutorial writes it, everything else reads it.
#include <cstdint>

namespace tuvex {

class TutorialState {
 public:
  static TutorialState& Instance();

  bool running = false;
  int32_t index = 0;
  // 0 to 1: the pop-up's progress bar.
  float progress = 0.0f;

  // Shorthand for the many places that only ask whether the tutorial runs.
  static bool IsRunning() { return Instance().running; }
  // A restored save is past the tutorial.
  static void SwitchOff() { Instance().running = false; }
};

}  // namespace tuvex
