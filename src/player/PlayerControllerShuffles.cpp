// The venue heat and sponsor shuffles. Filled in with the shuffle work; until then every region
// keeps the heat it has (none on a fresh install).
#include "platform/Log.h"
#include "player/PlayerController.h"

namespace tuvex {

void PlayerController::ShuffleVenues() {
  static bool told = false;
  if (!told) platform::Log("PlayerController.ShuffleVenues: venue heat is not shuffled yet");
  told = true;
}

}  // namespace tuvex
