#pragma once
// The server's clock in whole seconds since 1970-01-01 00:00 UTC: the system clock, or a fixed
// instant pinned by the operator (tests and repeatable runs), so that every save time and
// "time_get.php" answer comes from one place.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tuvex::server {

class ServerClock {
 public:
  ServerClock() = default;
  static ServerClock Pinned(int64_t seconds);
  // Whole seconds ("1767225600") or an ISO instant ("2026-01-01T00:00:00Z"); missing otherwise.
  static std::optional<ServerClock> Parse(std::string_view text);

  int64_t Now() const;
  bool IsPinned() const { return pinned_.has_value(); }

 private:
  std::optional<int64_t> pinned_;
};

}  // namespace tuvex::server
