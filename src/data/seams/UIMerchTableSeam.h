#pragma once
// What the player state and the show board ask of the merch table (UIMerchTable), which sits
// above them. The table registers its answers when it starts; until then each call is logged
// once and skipped, and the counts are 0, as no merchandise is on a table that does not exist.
#include <cstdint>

#include "data/seams/Seam.h"

namespace tuvex {

class UIMerchTableSeam {
 public:
  // UIMerchTable::ClearID: drops a leaving character's merchandise from the merch table.
  static void ClearID(int32_t characterNumber);

  // UIMerchTable::Clear and SetData: empties the table, and prepares it for the current show.
  static void Clear();
  static void SetData();
  // UIMerchTable::MerchEarnings: recounts the placed merch and the current show's merchEarnings.
  static void MerchEarnings();
  // UIMerchTable::merchCount, and how many cards its picker still offers.
  static int32_t MerchCount();
  static int32_t Offered();

  static Seam<void(int32_t)> clearID;
  static Seam<void()> clear;
  static Seam<void()> setData;
  static Seam<void()> merchEarnings;
  static Seam<int32_t()> merchCount;
  static Seam<int32_t()> offered;
};

}  // namespace tuvex
