#pragma once
// What the player state asks of the calendar screen (UICalendar), which sits above it. The
// screen registers its answer when it starts; until then the call is logged once and skipped,
// as a calendar opened later shows the brand being played.
#include "data/seams/Seam.h"

namespace tuvex {

class UICalendarSeam {
 public:
  // UICalendar::SwitchFed: the calendar follows a brand switch.
  static void SwitchFed();

  static Seam<void()> switchFed;
};

}  // namespace tuvex
