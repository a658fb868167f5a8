/*
 * Builds the results flags once, both false, and shares that object.
 */
#include "data/session/ResultsSession.h"

namespace tuvex {

ResultsSession& ResultsSession::Instance() {
  static ResultsSession session;
  return session;
}

}  // namespace tuvex
