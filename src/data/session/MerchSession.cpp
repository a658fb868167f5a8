/*
 * Builds the single merch record on the first call; later calls share it.
 */
#include "data/session/MerchSession.h"

namespace tuvex {

MerchSession& MerchSession::Instance() {
  static MerchSession session;
  return session;
}

}  // namespace tuvex
