#pragma once
// Local notifications: channels and scheduled messages that are delivered at their wall-clock
// time and then leave the pending list. A delivery is always logged; windowed, it is also shown
// by the desktop's notification service when there is one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Notifications {
 public:
  struct Channel {
    std::string id;
    std::string name;
    std::string description;
  };
  struct Notification {
    std::string title;
    std::string body;
    std::string channel;
    int64_t fireTime = 0;  // UTC epoch seconds
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badge;
  };
  struct PendingEntry {
    int id = 0;
    Notification notification;
    bool reschedule = false;
  };

  // The scheduler's start-up: done(true) arrives in a later frame.
  static void Initialize(std::function<void(bool)> done = {});
  static bool IsInitialized();

  static void RegisterChannel(std::string_view id, std::string_view name, std::string_view description);
  static std::vector<Channel> Channels();

  // Returns the new entry's id (from 1 up).
  static int Schedule(Notification notification);
  static int Schedule(std::string_view title, std::string_view body, std::string_view channel, int64_t fireTime,
                      std::string_view smallIcon = "", std::string_view largeIcon = "",
                      std::optional<int> badge = std::nullopt);
  // Marks a pending entry to be kept over a restart of the device; false for an unknown id.
  static bool SetReschedule(int id, bool reschedule);
  // By fire time, then id.
  static std::vector<PendingEntry> Pending();
  static void CancelAllPending();

  // Delivers every entry due at now; called by the frame loop through Services.
  static void FireDue(int64_t now);
  // What shows a delivered notification on the desktop (true when shown); by default the
  // desktop's notification service, never asked when headless. nullptr restores the default.
  using DesktopShow = std::function<bool(const Notification&)>;
  static void SetDesktopShow(DesktopShow show);
  // "id fireTime channel title" lines for headless dumps.
  static std::vector<std::string> Dump();
  // Drops channels, entries, the start-up state and a replaced desktop (tests).
  static void Reset();
};

}  // namespace platform
