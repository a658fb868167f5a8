#include "online/PlayerCheckAnswer.h"

#include <vector>

#include "platform/core/StrictNumber.h"

namespace tuvex {
namespace {

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (true) {
    const auto blank = text.find(' ');
    pieces.push_back(text.substr(0, blank));
    if (blank == std::string_view::npos) return pieces;
    text.remove_prefix(blank + 1);
  }
}

}  // namespace

std::optional<PlayerCheckAnswer> PlayerCheckAnswer::Parse(std::string_view text) {
  const auto pieces = SplitAtBlanks(text);
  if (pieces.size() < 3) return std::nullopt;
  const auto cards = platform::StrictNumber::Parse<int64_t>(pieces[1]);
  const auto saveTime = platform::StrictNumber::Parse<int64_t>(pieces[2]);
  if (!cards || !saveTime) return std::nullopt;
  return PlayerCheckAnswer{std::string(pieces[0]), *cards, *saveTime};
}

}  // namespace tuvex
