#pragma once
// The hand-over point between the platform's services and the frame loop: a service never calls
// the game back inside the call that started the work, it posts the answer here and the engine
// delivers every posted answer once a frame.
#include <cstdint>
#include <functional>

namespace platform {

class Services {
 public:
  using Callback = std::function<void()>;
  // Runs one delivered callback; the engine passes its callback boundary (catch, log, count).
  using Runner = std::function<void(const Callback&)>;

  // Queues an answer for the next DrainPending.
  static void Post(Callback callback);
  // Call once a frame: delivers every answer posted before this call (answers posted while
  // delivering wait for the next frame), fires due notifications and reaps finished helpers.
  // Without a runner each callback runs inside a catch-all that logs.
  static void DrainPending(const Runner& run = {});
  static std::size_t PendingCount();
  static void ClearPending();

  // Headless runs keep the clipboard in memory and only log links instead of opening them.
  static void SetHeadless(bool headless);
  static bool IsHeadless();

  // The wall clock in UTC epoch seconds that notifications fire by (headless: the virtual clock).
  static void SetWallClock(std::function<int64_t()> clock);
  static int64_t WallClockNow();
};

}  // namespace platform
