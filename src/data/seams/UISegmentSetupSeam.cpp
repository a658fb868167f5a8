/*
 * Defines the hook that marks the booking lists stale, and the wrapper that calls it.
 */
#include "data/seams/UISegmentSetupSeam.h"

namespace tuvex {

Seam<void()> UISegmentSetupSeam::setDataChanged{"UISegmentSetup.isDataChanged", "called before its screen registered it: skipped for now"};

void UISegmentSetupSeam::SetDataChanged() { setDataChanged.Call(); }

}  // namespace tuvex
