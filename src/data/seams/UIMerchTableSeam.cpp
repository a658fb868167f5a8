#include "data/seams/UIMerchTableSeam.h"

namespace tuvex {

Seam<void(int32_t)> UIMerchTableSeam::clearID{"UIMerchTable.ClearID", "called before its screen registered it: skipped for now"};

void UIMerchTableSeam::ClearID(int32_t characterNumber) { clearID.Call(characterNumber); }

}  // namespace tuvex
