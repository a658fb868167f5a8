#pragma once
// What the account check of start-up asks of the data-collision screen, which the shell builds:
// to show the choice between the server's copy (its card count and save time) and the device's.
// The screen registers the answer when it is built; until then the call is logged once and the
// player cannot choose that time.
#include <cstdint>

#include "data/seams/Seam.h"

namespace tuvex {

class UIDataCollisionSeam {
 public:
  // UIDataCollision::Show(serverCards, serverSaveTime).
  static Seam<void(int64_t, int64_t)> show;
};

}  // namespace tuvex
