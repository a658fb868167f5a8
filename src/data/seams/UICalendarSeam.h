#pragma once
// What the player state and the main menu ask of the calendar screen (UICalendar), which sits
// above them. The screen registers its answer when it starts; until then the call is logged once
// and skipped, as a calendar opened later shows the brand being played.
#include "data/seams/Seam.h"

namespace tuvex {

class UICalendarSeam {
 public:
  // UICalendar::SwitchFed: the calendar follows a brand switch.
  static Seam<void()> switchFed;
  // UICalendar::isSecondFed = value (a new career sets it on).
  static Seam<void(bool)> setSecondFed;
};

}  // namespace tuvex
