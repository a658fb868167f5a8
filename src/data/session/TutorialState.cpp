/*
 * Builds the tutorial state on first use, not running, at step 0.
 */
#include "data/session/TutorialState.h"

namespace tuvex {

TutorialState& TutorialState::Instance() {
  static TutorialState state;
  return state;
}

}  // namespace tuvex
