/*
 * Defines the hook that has the results screen fill itself, with one flag passed through.
 */
#include "data/seams/UIResultSeam.h"

namespace tuvex {

Seam<void(bool)> UIResultSeam::setResultsData{"UIResult.SetResultsData",
                                              "called before the results screen registered it: skipped"};

}  // namespace tuvex
