#pragma once
// The two show lists a wrestler's record is rebuilt from: one brand's weekly shows in calendar
// order (48 a year) and its house shows. Screens take the lists of the brand being played; tests
// and the records hand in lists of their own.
#include <cstdint>

#include "data/show/ShowList.h"

namespace tuvex {

struct ShowHistory {
  const ShowList& myShows;
  const ShowList& houseShows;

  // The lists of the brand being played, as the player state holds them.
  static ShowHistory Current();

  // The house show with the id (year index × 12 + month), or nullptr.
  const Show* FindHouseShow(int32_t id) const;
};

}  // namespace tuvex
