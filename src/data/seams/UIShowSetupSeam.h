#pragma once
// What the tutorial asks of the show board (UIShowSetup), which sits above it: the setup button
// of one segment tile, the board's scroll and its intro announcement (the tutorial show's week is
// the session's, which the tutorial sets before it opens the board). The board registers its answers when it starts; until then each call is logged
// once, no tile is found and nothing scrolls.
#include <cstdint>
#include "data/seams/Seam.h"

namespace platform {
class UIButton;
}

namespace tuvex {

class UIShowSetupSeam {
 public:
  // The setup button of the tile with that key in the board's segment map; null when none.
  static Seam<platform::UIButton*(int32_t)> tileButton;
  // The board's scroll view to a vertical position (0 bottom, 1 top) over seconds, after 0.25 s.
  static Seam<void(float, float)> scrollTo;
  // UIShowSetup::PlayShow: the show's intro announcement.
  static Seam<void()> playShow;
};

}  // namespace tuvex
