/*
 * Defines the two card-view calls as shared static seams; place also carries a null fallback
 * because its callers expect an object back.
 */
#include "data/seams/CardViewSeam.h"

namespace tuvex {

Seam<void(platform::GameObject*)> CardViewSeam::back{"CardView.Back",
                                                     "called before the card views registered it: skipped"};

Seam<platform::GameObject*(const std::shared_ptr<BaseCard>&, platform::GameObject*)> CardViewSeam::place{
    "CardView.Place", "called before the card views registered it: no card placed", nullptr};

}  // namespace tuvex
