/*
 * Reads the time from the pinned value when there is one and from the system clock otherwise.
 */
#include "server/ServerClock.h"

#include <charconv>
#include <chrono>

#include "platform/format/DateTime.h"

namespace tuvex::server {

ServerClock ServerClock::Pinned(int64_t seconds) {
  ServerClock clock;
  clock.pinned_ = seconds;
  return clock;
}

std::optional<ServerClock> ServerClock::Parse(std::string_view text) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The number must use up the whole text: "2026-01-01T00:00:00Z" stops at the first "-", so it
  // falls through to the ISO form instead of becoming 2026.
  if (error == std::errc() && end == text.data() + text.size() && !text.empty() && seconds >= 0) {
    return Pinned(seconds);
  }
  if (auto instant = platform::DateTime::ParseIso(text)) return Pinned(instant->EpochSeconds());
  return std::nullopt;
}

int64_t ServerClock::Now() const {
  if (pinned_) return *pinned_;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace tuvex::server
