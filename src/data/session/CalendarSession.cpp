/*
 * Keeps the one set of calendar flags; both begin false.
 */
#include "data/session/CalendarSession.h"

namespace tuvex {

CalendarSession& CalendarSession::Instance() {
  static CalendarSession session;
  return session;
}

}  // namespace tuvex
