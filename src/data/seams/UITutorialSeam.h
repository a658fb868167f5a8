#pragma once
// What the shell asks of the tutorial (UITutorial), which sits above it: to begin. Whether it runs
// and how far it has come are the tutorial's state in data/session/TutorialState.h.
#include "data/seams/Seam.h"

namespace tuvex {

class UITutorialSeam {
 public:
  // UITutorial::First: the main menu's creation hands over to the tutorial, which begins when it
  // has not been completed yet.
  static Seam<void()> first;
};

}  // namespace tuvex
