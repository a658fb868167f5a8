#pragma once
// Leaving the game for the browser or the store: only plain http(s) addresses are opened, by
// starting xdg-open with the address as one argument (no shell ever sees it).
#include <string_view>

namespace platform {

class Links {
 public:
  // True for "http://" or "https://" with a host, without blanks or control characters.
  static bool IsSafeUrl(std::string_view url);
  // Opens url in the desktop's browser (headless: logs only); false and a log line when refused.
  static bool OpenUrl(std::string_view url);
  // Opens the address in setting "store.page_url"; false when it is missing or refused.
  static bool OpenStorePage();
  // The desktop has no review prompt: logs the request.
  static void RequestReview();
  // Collects exited browser launchers so none stays a zombie (called by the frame loop).
  static void ReapLaunchers();
};

}  // namespace platform
