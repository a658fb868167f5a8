/*
 * Defines the board's hooks for the tutorial. Only tileButton answers, and its null covers both an
 * unregistered board and a missing tile.
 */
#include "data/seams/UIShowSetupSeam.h"

namespace tuvex {

Seam<platform::UIButton*(int32_t)> UIShowSetupSeam::tileButton{
    "UIShowSetup.TileButton", "asked before the board started: no tile is found", nullptr};
// The two floats are position, then seconds; swapped arguments would still compile.
Seam<void(float, float)> UIShowSetupSeam::scrollTo{"UIShowSetup.ScrollTo",
                                                  "called before the board started: nothing scrolls"};
Seam<void()> UIShowSetupSeam::playShow{"UIShowSetup.PlayShow",
                                      "called before the board started: no announcement plays"};

}  // namespace tuvex
