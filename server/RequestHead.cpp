/*
 * Finds the end of a request head in the bytes received so far and turns it into a verdict,
 * working on views of the caller's buffer without copying. The byte cap is settled first, then the
 * line cap, so the comparison of body lengths runs last, over a head already known to be bounded.
 */
#include "server/RequestHead.h"

#include <optional>

#include "platform/core/AsciiText.h"

namespace tuvex::server {

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";

bool IsContentLength(std::string_view name) {
  constexpr std::string_view wanted = "content-length";
  if (name.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    if (c != wanted[i]) return false;
  }
  return true;
}

// Whether the header lines (request line excluded) hold two different "Content-Length" values.
bool LengthsConflict(std::string_view lines) {
  // Values are compared as text: "5" sent twice passes, while "5" and "05" conflict.
  std::optional<std::string_view> first;
  while (!lines.empty()) {
    const std::size_t end = lines.find(LINE_END);
    const std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + LINE_END.size());
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsContentLength(line.substr(0, colon))) continue;
    const std::string_view value = platform::AsciiText::TrimBlanks(line.substr(colon + 1));
    if (!first) {
      first = value;
    } else if (*first != value) {
      return true;
    }
  }
  return false;
}

}  // namespace

RequestHead::Result RequestHead::Check(std::string_view received, std::size_t maxLines, std::size_t maxBytes) {
  // The window reaches four bytes past the cap, so a terminator that begins at the cap is still
  // found. With a cap of 100, a terminator at 96 gives length 100 and passes; at 97 it gives 101
  // and is refused below.
  const std::size_t end = received.substr(0, maxBytes + HEAD_END.size()).find(HEAD_END);
  if (end == std::string_view::npos) {
    return {received.size() >= maxBytes ? Verdict::TOO_LARGE : Verdict::INCOMPLETE, 0};
  }
  const std::size_t length = end + HEAD_END.size();
  if (length > maxBytes) return {Verdict::TOO_LARGE, 0};
  // Keeps the last header's line end, so every line is terminated and the first find cannot fail.
  const std::string_view head = received.substr(0, end + LINE_END.size());
  const std::size_t firstLineEnd = head.find(LINE_END);
  const std::string_view lines = head.substr(firstLineEnd + LINE_END.size());
  std::size_t count = 0;
  for (std::size_t at = lines.find(LINE_END); at != std::string_view::npos; at = lines.find(LINE_END, at + 1)) {
    if (++count > maxLines) return {Verdict::TOO_LARGE, 0};
  }
  if (LengthsConflict(lines)) return {Verdict::CONFLICTING_LENGTHS, 0};
  return {Verdict::COMPLETE, length};
}

}  // namespace tuvex::server
