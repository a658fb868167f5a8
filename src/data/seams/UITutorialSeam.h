#pragma once
// What the game data, the player state and the shell ask of the tutorial (UITutorial), which sits
// above them. The tutorial registers its answers when it starts; until then each question is
// logged once and answered as while no tutorial runs: not running, no progress.
#include "data/seams/Seam.h"

namespace tuvex {

class UITutorialSeam {
 public:
  // UITutorial::isTutorial: the scripted tutorial is running.
  static bool IsTutorial();
  // UITutorial::Progress: how far the tutorial has come, 0 to 1 (the pop-up's progress bar).
  static float Progress();
  // UITutorial::First: the main menu's creation hands over to the tutorial, which begins when it
  // has not been completed yet.
  static void First();

  // UITutorial::isTutorial = false: the tutorial no longer runs (a restored save is past it).
  static void SwitchOff();

  static Seam<bool()> isTutorial;
  static Seam<void()> switchOff;
  static Seam<float()> progress;
  static Seam<void()> first;
};

}  // namespace tuvex
