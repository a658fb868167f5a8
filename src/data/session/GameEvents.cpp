/*
 * Keeps the one set of events, so raisers and subscribers meet.
 */
#include "data/session/GameEvents.h"

namespace tuvex {

GameEvents& GameEvents::Instance() {
  static GameEvents events;
  return events;
}

}  // namespace tuvex
