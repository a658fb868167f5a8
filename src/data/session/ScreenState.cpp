/*
 * Keeps the one shared screen state and looks up belts by federation.
 */
#include "data/session/ScreenState.h"

namespace tuvex {

ScreenState& ScreenState::Instance() {
  static ScreenState state;
  return state;
}

std::vector<std::string> ScreenState::FedBelts(int32_t federation) const {
  // Before the table is filled its size is 0, so any index gets an empty list.
  if (federation < 0 || federation >= static_cast<int32_t>(fedBelts.size())) return {};
  return fedBelts[static_cast<std::size_t>(federation)];
}

}  // namespace tuvex
