// The server's clock as the game keeps it: one answer per start, run on by the local real-time
// clock, so every timer counts in the server's time and not the device's.
#include <algorithm>
#include <cmath>

#include "data/catalogue/DataLoader.h"
#include "platform/engine/Time.h"

namespace tuvex {

namespace {

struct ServerClock {
  // The server's answer, and the real seconds since start-up when it came.
  int64_t serverSeconds = 0;
  double anchor = 0;
};

ServerClock& Clock() {
  static ServerClock clock;
  return clock;
}

}  // namespace

int64_t DataLoader::ServerTime() {
  const ServerClock& clock = Clock();
  if (clock.serverSeconds == 0) return 0;
  const double elapsed = std::max(0.0, platform::RealtimeSinceStartup() - clock.anchor);
  return clock.serverSeconds + static_cast<int64_t>(std::floor(elapsed));
}

void DataLoader::SetServerTime(int64_t serverSeconds) {
  Clock() = ServerClock{serverSeconds, platform::RealtimeSinceStartup()};
}

}  // namespace tuvex
