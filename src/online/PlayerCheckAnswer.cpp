/*
 * Reads the server's answer in two ways: strictly into three parts, where one bad part rejects the
 * whole, or leniently for the device alone.
 */
#include "online/PlayerCheckAnswer.h"

#include "platform/core/AsciiText.h"
#include "platform/core/StrictNumber.h"

namespace tuvex {

std::optional<PlayerCheckAnswer> PlayerCheckAnswer::Parse(std::string_view text) {
  const auto pieces = platform::AsciiText::Split(text, ' ');
  if (pieces.size() != 3) return std::nullopt;
  const auto cards = platform::StrictNumber::Parse<int64_t>(pieces[1]);
  const auto saveTime = platform::StrictNumber::Parse<int64_t>(pieces[2]);
  if (!cards || !saveTime) return std::nullopt;
  return PlayerCheckAnswer{std::string(pieces[0]), *cards, *saveTime};
}

// Without a blank, find returns npos and substr keeps the whole text.
std::string_view PlayerCheckAnswer::LastDevice(std::string_view text) { return text.substr(0, text.find(' ')); }

}  // namespace tuvex
