#include "data/seams/UIActivitySeam.h"

namespace tuvex {

Seam<void()> UIActivitySeam::clearFedGenerated{"UIActivity.isFedGenerated",
                                               "called before its screen registered it: skipped for now"};
Seam<void()> UIActivitySeam::start{"UIActivity.Start", "called before its screen registered it: skipped for now"};

Seam<int32_t()> UIActivitySeam::currentFed{"UIActivity.currentFed",
                                           "asked before the news page registered it: its own federation"};
Seam<std::string(bool, int32_t, int32_t)> UIActivitySeam::genericName{
    "UIActivity.names", "asked before the news page registered them: no name"};

int32_t UIActivitySeam::CurrentFed() { return currentFed.Ask(0); }

std::string UIActivitySeam::GenericName(bool male, int32_t rival, int32_t index) {
  return genericName.Ask(std::string(), male, rival, index);
}

void UIActivitySeam::ClearFedGenerated() { clearFedGenerated.Call(); }

void UIActivitySeam::Start() { start.Call(); }

}  // namespace tuvex
