#include "data/seams/CardViewSeam.h"

namespace tuvex {

Seam<void(platform::GameObject*)> CardViewSeam::back{"CardView.Back",
                                                     "called before the card views registered it: skipped"};

}  // namespace tuvex
