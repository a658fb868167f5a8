#pragma once
// The wall clock: UTC epoch seconds and the local zone offset. Headless it starts at the set
// instant and follows the virtual clock, frame by frame, so runs repeat.
#include <cstdint>

#include "platform/format/DateTime.h"

namespace platform {

class Clock {
 public:
  static int64_t NowEpochSeconds();
  static double NowEpochSecondsPrecise();
  static DateTime UtcNow();
  static DateTime LocalNow();
  // The engine's set offset if any (headless default: 0), else the system zone's for now.
  static int LocalOffsetSeconds();
  // The system zone's offset at an instant.
  static int SystemOffsetSeconds(int64_t epochSeconds);
};

}  // namespace platform
