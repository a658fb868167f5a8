#include "data/seams/UIMerchTableSeam.h"

namespace tuvex {

Seam<void(int32_t)> UIMerchTableSeam::clearID{"UIMerchTable.ClearID",
                                              "called before its screen registered it: skipped for now"};
Seam<void()> UIMerchTableSeam::clear{"UIMerchTable.Clear", "called before its screen registered it: nothing to empty"};
Seam<void()> UIMerchTableSeam::setData{"UIMerchTable.SetData", "called before its screen registered it: skipped"};
Seam<void()> UIMerchTableSeam::merchEarnings{"UIMerchTable.MerchEarnings",
                                             "called before its screen registered it: the show's merch earnings stay"};
Seam<int32_t()> UIMerchTableSeam::merchCount{"UIMerchTable.merchCount", "asked before its screen registered it: 0"};
Seam<int32_t()> UIMerchTableSeam::offered{"UIMerchTable.selector", "asked before its screen registered it: 0 offered"};

void UIMerchTableSeam::Clear() { clear.Call(); }
void UIMerchTableSeam::SetData() { setData.Call(); }
void UIMerchTableSeam::MerchEarnings() { merchEarnings.Call(); }
int32_t UIMerchTableSeam::MerchCount() { return merchCount.Ask(0); }
int32_t UIMerchTableSeam::Offered() { return offered.Ask(0); }

void UIMerchTableSeam::ClearID(int32_t characterNumber) { clearID.Call(characterNumber); }

}  // namespace tuvex
