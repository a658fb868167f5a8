/*
 * Defines the merch table's hooks. None returns a value, so callers carry on the same way whether
 * or not the table has registered.
 */
#include "data/seams/UIMerchTableSeam.h"

namespace tuvex {

// The only hook here with an argument: the id picks whose merchandise goes, whereas clear takes
// none and empties the whole table.
Seam<void(int32_t)> UIMerchTableSeam::clearID{"UIMerchTable.ClearID",
                                              "called before its screen registered it: skipped for now"};
Seam<void()> UIMerchTableSeam::clear{"UIMerchTable.Clear", "called before its screen registered it: nothing to empty"};
Seam<void()> UIMerchTableSeam::setData{"UIMerchTable.SetData", "called before its screen registered it: skipped"};
Seam<void()> UIMerchTableSeam::merchEarnings{"UIMerchTable.MerchEarnings",
                                             "called before its screen registered it: the show's merch earnings stay"};
Seam<void()> UIMerchTableSeam::fillBest{"UIMerchTable.Autofill",
                                        "called before its screen registered it: the table stays as it is"};

}  // namespace tuvex
