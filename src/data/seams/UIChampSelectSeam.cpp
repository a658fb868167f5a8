/*
 * Defines the read and write halves of one flag. Both carry the same name, so the log text tells
 * asking from setting.
 */
#include "data/seams/UIChampSelectSeam.h"

namespace tuvex {

Seam<bool()> UIChampSelectSeam::isShow{"UIChampSelect.isShow",
                                       "asked before the championship setup registered it: not set", false};
Seam<void(bool)> UIChampSelectSeam::setShow{"UIChampSelect.isShow",
                                            "set before the championship setup registered it: skipped"};

}  // namespace tuvex
