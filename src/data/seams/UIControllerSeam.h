#pragma once
// What the game data and the player state ask the screen manager (UIController), which sits above
// them, to do: open a screen. The screen manager registers the answer when it starts; until then
// each skipped screen is logged by name. What they read of it (which screen is current, the belt
// pictures, the cash animation's pieces) is data/session/ScreenState.h.
#include <string_view>

#include "data/seams/Seam.h"

namespace tuvex {

class UIControllerSeam {
 public:
  // UIController::Open(ScreenType), for the screens the player state opens itself, named as the
  // ScreenType values are ("FedSelect", "SchemeSelect").
  static void Open(std::string_view screenType);

  static Seam<void(std::string_view)> open;
};

}  // namespace tuvex
