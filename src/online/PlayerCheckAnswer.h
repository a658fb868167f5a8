#pragma once
// The game server's answer to "player_check.php": the device that last saved the account, the
// number of cards of that save and its save time, separated by single blanks. The answer comes
// from outside, so anything short of three pieces with a whole-number count and time is no
// answer at all.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuvex {

struct PlayerCheckAnswer {
  std::string device;  // may be empty (an answer that begins with a blank)
  int64_t cards = 0;
  int64_t saveTime = 0;  // seconds since 1970-01-01 00:00 UTC

  // Nothing for other than three pieces or a count or time that is not a whole number.
  static std::optional<PlayerCheckAnswer> Parse(std::string_view text);
};

}  // namespace tuvex
