#include "data/seams/UIActivitySeam.h"

namespace tuvex {

Seam<void()> UIActivitySeam::clearFedGenerated{"UIActivity.isFedGenerated",
                                               "called before its screen registered it: skipped for now"};
Seam<void()> UIActivitySeam::start{"UIActivity.Start", "called before its screen registered it: skipped for now"};

Seam<int32_t()> UIActivitySeam::currentFed{"UIActivity.currentFed",
                                           "asked before the news page registered it: its own federation", 0};
Seam<std::string(bool, int32_t, int32_t)> UIActivitySeam::genericName{
    "UIActivity.names", "asked before the news page registered them: no name", std::string()};

}  // namespace tuvex
