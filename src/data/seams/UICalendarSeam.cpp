#include "data/seams/UICalendarSeam.h"

namespace tuvex {

Seam<void()> UICalendarSeam::switchFed{"UICalendar.SwitchFed", "called before its screen registered it: skipped for now"};

void UICalendarSeam::SwitchFed() { switchFed.Call(); }

}  // namespace tuvex
