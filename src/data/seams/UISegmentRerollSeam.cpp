/*
 * Defines the pending-reroll question; its false fallback lets the results close before any answer
 * is registered.
 */
#include "data/seams/UISegmentRerollSeam.h"

namespace tuvex {

Seam<bool(platform::GameObject*)> UISegmentRerollSeam::isSelectPending{
    "UISegmentReroll.select", "asked before the segment reroll registered it: no reroll is waiting", false};

}  // namespace tuvex
