#pragma once
// What the player state asks of the angles screen (UIAngles), which sits above it. The screen
// registers its answer when it starts; until then the call is logged once and skipped, as there
// are no angle card views to destroy while it is shut.
#include "data/seams/Seam.h"

namespace tuvex {

class UIAnglesSeam {
 public:
  // UIAngles::Clean: destroys the angle card views on the angles screen.
  static Seam<void()> clean;
};

}  // namespace tuvex
