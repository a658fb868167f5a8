#pragma once
// The one question the rating rules ask of the tutorial (UITutorial), which lives above the game
// data. The tutorial registers its answer when it starts; until then the question is logged once
// and answered "not running", which is what holds while no tutorial screen exists.
#include <functional>

namespace tuvex {

class UITutorialSeam {
 public:
  // UITutorial::isTutorial: the scripted tutorial is running.
  static bool IsTutorial();

  static void Register(std::function<bool()> isTutorial);
  static void Unregister();
};

}  // namespace tuvex
