#pragma once
// What the results screen asks of the segment reroll widgets (UISegmentReroll, the controls a
// rerolled segment's panel carries), which the booking builds above it: whether a widget inside
// the screen still shows its select control, a rerolled result the player has not chosen yet.
// Until the reroll registers its answer the call is logged once and answers that none does, so
// the results close as they always have.
#include "data/seams/Seam.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class UISegmentRerollSeam {
 public:
  // UISegmentReroll.select shown on any reroll widget under the screen's object.
  static Seam<bool(platform::GameObject*)> isSelectPending;
};

}  // namespace tuvex
