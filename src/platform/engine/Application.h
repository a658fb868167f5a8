#pragma once
// What the game asks of the application as a whole: whether the screen may sleep, which kind of
// machine it runs on, its own version, and the low-memory notice (on this desktop build nothing
// raises it but tests; handlers should free caches, nothing more).
#include <string>

#include "platform/engine/Event.h"

namespace platform {

enum class SleepTimeout {
  NEVER,   // the screen stays on while the game runs
  SYSTEM,  // the system's own screen-saver rules
};

enum class RuntimePlatform { DESKTOP, ANDROID, IOS };

class Application {
 public:
  // Windowed, switches the screen saver off or back on; remembered for when the window opens.
  static void SetSleepTimeout(SleepTimeout timeout);
  static SleepTimeout GetSleepTimeout();
  // Applies the remembered setting (the window calls it once video is up).
  static void ApplySleepTimeout();

  static bool IsEditor() { return false; }
  static RuntimePlatform PlatformKind() { return RuntimePlatform::DESKTOP; }
  // The game's version as dotted numbers ("0.1.0").
  static std::string AppVersion();

  static Event<>& LowMemory();
  static void RaiseLowMemory();
};

}  // namespace platform
