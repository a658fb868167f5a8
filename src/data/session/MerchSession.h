#pragma once
// How the merch table of the show being booked stands: how much merchandise lies on it and how
// many cards its picker still offers. The table writes it as it fills; the show board reads it to
// mark the merch spot. Both are 0 while no table has been laid.
#include <cstdint>

namespace tuvex {

class MerchSession {
 public:
  static MerchSession& Instance();

  // UIMerchTable::merchCount.
  int32_t merchCount = 0;
  // How many cards the table's picker still offers.
  int32_t offered = 0;
};

}  // namespace tuvex
