#include "data/seams/UIChampSelectSeam.h"

namespace tuvex {

Seam<bool()> UIChampSelectSeam::isShow{"UIChampSelect.isShow",
                                       "asked before the championship setup registered it: not set"};
Seam<void(bool)> UIChampSelectSeam::setShow{"UIChampSelect.isShow",
                                            "set before the championship setup registered it: skipped"};

bool UIChampSelectSeam::IsShow() { return isShow.Ask(false); }

void UIChampSelectSeam::SetShow(bool value) { setShow.Call(value); }

}  // namespace tuvex
