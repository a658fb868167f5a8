/*
 * Pairs references to the player's two show lists, which must outlive the pair, and searches house
 * shows front to back, skipping empty entries.
 */
#include "data/show/ShowHistory.h"

#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"

namespace tuvex {

ShowHistory ShowHistory::Current() {
  const IPlayerController& player = IPlayerController::Instance();
  return {player.MyShows(), player.HouseShows()};
}

const Show* ShowHistory::FindHouseShow(int32_t id) const {
  for (const auto& show : houseShows)
    if (show && show->id == id) return show.get();
  return nullptr;
}

}  // namespace tuvex
