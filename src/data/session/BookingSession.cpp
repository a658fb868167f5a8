/*
 * Keeps the one shared booking, built on the first call to Instance.
 */
#include "data/session/BookingSession.h"

namespace tuvex {

BookingSession& BookingSession::Instance() {
  static BookingSession session;
  return session;
}

}  // namespace tuvex
