#pragma once
// What the player state and the show board ask the merch table (UIMerchTable), which sits above
// them, to do. The table registers its answers when it starts; until then each call is logged
// once and skipped, as no merchandise is on a table that does not exist. Its counts are
// data/session/MerchSession.h.
#include <cstdint>

#include "data/seams/Seam.h"

namespace tuvex {

class UIMerchTableSeam {
 public:
  // UIMerchTable::ClearID: drops a leaving character's merchandise from the merch table.
  static Seam<void(int32_t)> clearID;
  // UIMerchTable::Clear and SetData: empties the table, and prepares it for the current show.
  static Seam<void()> clear;
  static Seam<void()> setData;
  // UIMerchTable::MerchEarnings: recounts the placed merch and the current show's merchEarnings.
  static Seam<void()> merchEarnings;
  // The table's part of the show's autofill: its places filled with the best-paying playable merch.
  static Seam<void()> fillBest;
};

}  // namespace tuvex
