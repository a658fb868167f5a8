/*
 * Defines the hook that places one result panel; its null fallback means callers must check the
 * returned object.
 */
#include "data/seams/UIResultDisplaySeam.h"

namespace tuvex {

Seam<platform::GameObject*(const Segment&, platform::GameObject*)> UIResultDisplaySeam::place{
    "UIResultDisplay.Place", "called before the results screen registered it: no result panel placed", nullptr};

}  // namespace tuvex
