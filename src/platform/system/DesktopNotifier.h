#pragma once
// Shows a delivered notification on the desktop's notification service: libnotify over the
// session bus, loaded at run time, so the game runs (and only logs) where there is no library, no
// session bus or no notification service.
#include <string_view>

namespace platform {

class DesktopNotifier {
 public:
  // Whether the service answered when first asked (asked once per run).
  static bool Available();
  // Shows one notification; false when it could not be shown.
  static bool Show(std::string_view title, std::string_view body);
};

}  // namespace platform
