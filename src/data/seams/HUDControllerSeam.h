#pragma once
// What the player state asks of the currency bar (HUDController), which sits above it: to stop
// taking taps while a second brand is being set up. The bar registers it when it starts; until
// then the call is logged once and skipped, as there is no bar to disable. Its redraws come
// through GameEvents.
#include "data/seams/Seam.h"

namespace tuvex {

class HUDControllerSeam {
 public:
  // HUDController::Disable: makes the bar's buttons non-interactive while a second brand is
  // being set up.
  static Seam<void()> disable;
};

}  // namespace tuvex
