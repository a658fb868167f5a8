#include "data/seams/UIShowSetupSeam.h"

namespace tuvex {

Seam<std::optional<Week>()> UIShowSetupSeam::bookedWeek{
    "UIShowSetup.week", "asked before the show setup started: no week is being booked"};
Seam<bool()> UIShowSetupSeam::isCrossover{"UIShowSetup.IsCrossover",
                                          "asked before its screen registered: answered as with no screen open"};
Seam<void(int32_t)> UIShowSetupSeam::setShowID{"UIShowSetup.showID", "called before its screen registered it: skipped for now"};

std::optional<Week> UIShowSetupSeam::BookedWeek() { return bookedWeek.Ask(std::nullopt); }

bool UIShowSetupSeam::IsCrossover() { return isCrossover.Ask(false); }

Seam<void()> UIShowSetupSeam::clearWeek{"UIShowSetup.week", "cleared before its screen registered it: there is none to clear"};

void UIShowSetupSeam::ClearWeek() { clearWeek.Call(); }

void UIShowSetupSeam::SetShowID(int32_t showID) { setShowID.Call(showID); }

}  // namespace tuvex
