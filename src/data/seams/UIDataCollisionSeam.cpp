/*
 * Defines the hook that carries two 64-bit numbers, card count first, then save time; swapping
 * them would still compile.
 */
#include "data/seams/UIDataCollisionSeam.h"

namespace tuvex {

Seam<void(int64_t, int64_t)> UIDataCollisionSeam::show{
    "UIDataCollision.Show", "asked before the data-collision screen was built: the player cannot choose this time"};

}  // namespace tuvex
