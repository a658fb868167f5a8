/*
 * Defines the two calendar hooks. Neither answers anything, so a caller cannot tell from the call
 * whether the screen took it.
 */
#include "data/seams/UICalendarSeam.h"

namespace tuvex {

Seam<void()> UICalendarSeam::switchFed{"UICalendar.SwitchFed",
                                       "called before its screen registered it: skipped for now"};

Seam<void(bool)> UICalendarSeam::setSecondFed{"UICalendar.isSecondFed",
                                              "set before its screen registered it: skipped for now"};

}  // namespace tuvex
