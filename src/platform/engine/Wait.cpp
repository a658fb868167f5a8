/*
 * Fills in Wait values that describe what to wait for; no clock is read and no condition is called
 * here. The default Wait already means the next frame.
 */
#include "platform/engine/Wait.h"

namespace platform {

Wait WaitForSeconds(double seconds) {
  Wait w;
  w.kind = Wait::Kind::SECONDS;
  w.seconds = seconds;
  return w;
}

Wait WaitForSecondsRealtime(double seconds) {
  Wait w;
  w.kind = Wait::Kind::REALTIME;
  w.seconds = seconds;
  return w;
}

Wait NextFrame() { return Wait{}; }

Wait EndOfFrame() {
  Wait w;
  w.kind = Wait::Kind::END_OF_FRAME;
  return w;
}

Wait WaitUntil(std::function<bool()> condition) {
  Wait w;
  w.kind = Wait::Kind::UNTIL;
  w.until = std::move(condition);
  return w;
}

Wait WaitWhile(std::function<bool()> condition) {
  // Stored as an UNTIL wait with the negated condition, so no separate kind is needed.
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace platform
