#include "data/seams/UIActivitySeam.h"

namespace tuvex {

Seam<void()> UIActivitySeam::clearFedGenerated{"UIActivity.isFedGenerated", "called before its screen registered it: skipped for now"};
Seam<void()> UIActivitySeam::start{"UIActivity.Start", "called before its screen registered it: skipped for now"};

void UIActivitySeam::ClearFedGenerated() { clearFedGenerated.Call(); }

void UIActivitySeam::Start() { start.Call(); }

}  // namespace tuvex
