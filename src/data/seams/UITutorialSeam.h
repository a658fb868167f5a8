#pragma once
// The one question the game data and the player state ask of the tutorial (UITutorial), which
// sits above them. The tutorial registers its answer when it starts; until then the question is
// logged once and answered "not running", which is what holds while no tutorial screen exists.
#include "data/seams/Seam.h"

namespace tuvex {

class UITutorialSeam {
 public:
  // UITutorial::isTutorial: the scripted tutorial is running.
  static bool IsTutorial();

  static Seam<bool()> isTutorial;
};

}  // namespace tuvex
