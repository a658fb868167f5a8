#pragma once
// What the calendar's federation overview asks of the result panels (UIResultDisplay, the
// templates that draw one segment's result), which the results screen builds beside it: one
// segment's result drawn under a parent. The results screen registers the answer when it is built
// (with the main scene, before any show is played); until then the call is logged once and places
// nothing, so the overview lists no main events.
#include "data/seams/Seam.h"
#include "data/show/Segment.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class UIResultDisplaySeam {
 public:
  // A copy of the template for the segment's type under parent, given a copy of the segment (the
  // overview only reads it) and filled (UpdateResultData), scaled down whole when the parent is
  // lower than the panel; null when there is no template for that type.
  static Seam<platform::GameObject*(const Segment&, platform::GameObject*)> place;
};

}  // namespace tuvex
