#pragma once
// The game server's answer to "player_check.php": the device that last saved the account, the
// number of cards of that save and its save time, separated by single blanks. The answer comes
// from outside, so for the account check anything short of three pieces with a whole-number
// count and time is no answer at all; the device check reads only the first piece.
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
  // The device piece alone, all the single-device check needs: the text before the first blank
  // (all of it when there is none), whatever follows; empty when the text begins with a blank.
  static std::string_view LastDevice(std::string_view text);
};

}  // namespace tuvex
