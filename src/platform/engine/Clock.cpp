/*
 * Reads the time in one place, NowEpochSecondsPrecise, and builds the whole-second and DateTime
 * forms on it. The zone offset comes from the running engine, or from the system when no engine
 * runs.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/engine/Engine.h"

namespace platform {

double Clock::NowEpochSecondsPrecise() {
  Engine* engine = Engine::TryCurrent();
  if (engine && engine->IsHeadless()) return static_cast<double>(engine->ClockStart()) + engine->RealtimeSinceStartup();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Floor rounds towards minus infinity, so an instant before 1970 such as -0.5 gives -1; a bare
// cast would give 0.
int64_t Clock::NowEpochSeconds() { return static_cast<int64_t>(std::floor(NowEpochSecondsPrecise())); }

DateTime Clock::UtcNow() { return DateTime::FromEpoch(NowEpochSeconds(), 0); }

DateTime Clock::LocalNow() { return DateTime::FromEpoch(NowEpochSeconds(), LocalOffsetSeconds()); }

int Clock::LocalOffsetSeconds() {
  Engine* engine = Engine::TryCurrent();
  if (engine) return engine->LocalOffsetSeconds();
  return SystemOffsetSeconds(NowEpochSeconds());
}

int Clock::SystemOffsetSeconds(int64_t epochSeconds) {
  const std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace platform
