/*
 * Keeps channels and scheduled notifications in one in-memory state and delivers the entries whose
 * time has come. Schedule appends an entry and returns its id; FireDue, called from
 * Services::DrainPending with the current wall clock, takes due entries out, then shows and logs
 * them. Initialize completes through the Services queue, so its result depends on a later drain.
 * Pending and Dump work on a sorted copy and leave the stored order alone.
 */
#include "platform/system/Notifications.h"

#include <algorithm>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/system/DesktopNotifier.h"
#include "platform/system/Services.h"

namespace platform {
namespace {

struct NotificationState {
  bool initialized = false;
  int nextId = 1;
  std::vector<Notifications::Channel> channels;
  std::vector<Notifications::PendingEntry> pending;
  Notifications::DesktopShow desktop;
};

NotificationState& State() {
  static NotificationState state;
  return state;
}

std::string UtcText(int64_t epochSeconds) {
  const std::time_t t = static_cast<std::time_t>(epochSeconds);
  std::tm tm{};
  // gmtime_r fails when the year does not fit its field; the raw number is logged then. Otherwise
  // 0 becomes "1970-01-01T00:00:00Z", as tm_year counts from 1900 and tm_mon from 0.
  if (!gmtime_r(&t, &tm)) return std::to_string(epochSeconds);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

bool ShowOnDesktop(const Notifications::Notification& n) {
  const auto& desktop = State().desktop;
  if (desktop) return desktop(n);
  return DesktopNotifier::Show(n.title, n.body);
}

bool Earlier(const Notifications::PendingEntry& a, const Notifications::PendingEntry& b) {
  if (a.notification.fireTime != b.notification.fireTime) return a.notification.fireTime < b.notification.fireTime;
  // Ids rise with each Schedule call, so entries for the same second keep the order in which they
  // were scheduled.
  return a.id < b.id;
}

}  // namespace

void Notifications::Initialize(std::function<void(bool)> done) {
  // The flag is set inside the posted callback, so IsInitialized stays false until the queue is
  // drained, and clearing the queue first drops the start-up. The channel count is taken at that
  // moment and includes channels registered after this call.
  Services::Post([done = std::move(done)] {
    State().initialized = true;
    Log("notifications: ready with {} channel(s)", State().channels.size());
    if (done) done(true);
  });
}

bool Notifications::IsInitialized() { return State().initialized; }

void Notifications::RegisterChannel(std::string_view id, std::string_view name, std::string_view description) {
  auto& channels = State().channels;
  auto it = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == id; });
  if (it == channels.end()) {
    channels.push_back({std::string(id), std::string(name), std::string(description)});
    return;
  }
  // Registering a known id again updates its texts in place, so ids stay unique and the channel
  // keeps its position.
  it->name = std::string(name);
  it->description = std::string(description);
}

std::vector<Notifications::Channel> Notifications::Channels() { return State().channels; }

int Notifications::Schedule(Notification notification) {
  NotificationState& s = State();
  const auto& channels = s.channels;
  // An unknown channel earns a warning but does not stop the scheduling; the entry is stored and
  // delivered like the others.
  if (std::none_of(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == notification.channel; })) {
    LogWarning("notification \"{}\" scheduled on unregistered channel \"{}\"", Clip(notification.title),
               Clip(notification.channel));
  }
  const int id = s.nextId++;
  // Logged before the push, because the move below empties the notification's strings.
  Log("notification {} scheduled for {} on {}: {}", id, UtcText(notification.fireTime), Clip(notification.channel),
      Clip(notification.title));
  s.pending.push_back({id, std::move(notification), false});
  return id;
}

int Notifications::Schedule(std::string_view title, std::string_view body, std::string_view channel, int64_t fireTime,
                            std::string_view smallIcon, std::string_view largeIcon, std::optional<int> badge) {
  return Schedule(Notification{std::string(title), std::string(body), std::string(channel), fireTime,
                               std::string(smallIcon), std::string(largeIcon), badge});
}

bool Notifications::SetReschedule(int id, bool reschedule) {
  for (PendingEntry& entry : State().pending) {
    if (entry.id != id) continue;
    entry.reschedule = reschedule;
    return true;
  }
  // Delivered and cancelled entries have left the list, so their ids end up here as well.
  return false;
}

std::vector<Notifications::PendingEntry> Notifications::Pending() {
  std::vector<PendingEntry> list = State().pending;
  std::sort(list.begin(), list.end(), Earlier);
  return list;
}

void Notifications::CancelAllPending() {
  if (!State().pending.empty()) Log("notifications: {} pending cancelled", State().pending.size());
  // nextId is left alone, so a cancelled id is not handed out again before a Reset.
  State().pending.clear();
}

void Notifications::FireDue(int64_t now) {
  auto& pending = State().pending;
  std::vector<PendingEntry> due;
  // Due entries leave the pending list before the first one is shown, so a desktop hook that
  // schedules or cancels cannot disturb this pass. An entry for exactly now counts as due: with
  // now = 100, times 99 and 100 go and 101 stays.
  std::erase_if(pending, [&](PendingEntry& entry) {
    if (entry.notification.fireTime > now) return false;
    due.push_back(std::move(entry));
    return true;
  });
  std::sort(due.begin(), due.end(), Earlier);
  for (const PendingEntry& entry : due) {
    const Notification& n = entry.notification;
    // The headless test comes first, so the desktop is not asked at all then; the delivery is
    // still logged.
    const bool shown = !Services::IsHeadless() && ShowOnDesktop(n);
    Log("notification delivered [{}]{}: {}: {}", Clip(n.channel), shown ? " on the desktop" : "", Clip(n.title),
        Clip(n.body));
  }
}

void Notifications::SetDesktopShow(DesktopShow show) { State().desktop = std::move(show); }

std::vector<std::string> Notifications::Dump() {
  std::vector<std::string> lines;
  for (const PendingEntry& entry : Pending()) {
    const Notification& n = entry.notification;
    lines.push_back(fmt::format("{} {} {} \"{}\" \"{}\"{}{}", entry.id, UtcText(n.fireTime), n.channel, n.title, n.body,
                                n.badge ? fmt::format(" badge={}", *n.badge) : std::string(),
                                entry.reschedule ? " reschedule" : ""));
  }
  return lines;
}

// Ids start from 1 again. A start-up callback already queued in Services is not withdrawn and
// still sets the flag when drained.
void Notifications::Reset() { State() = NotificationState{}; }

}  // namespace platform
