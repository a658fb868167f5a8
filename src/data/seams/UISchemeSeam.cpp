/*
 * Defines the colour-scheme refresh hook and a plain wrapper that forwards to it.
 */
#include "data/seams/UISchemeSeam.h"

namespace tuvex {

Seam<void()> UISchemeSeam::refreshAll{"UIScheme/UIButtonScheme refresh", "called before its screen registered it: skipped for now"};

void UISchemeSeam::RefreshAll() { refreshAll.Call(); }

}  // namespace tuvex
