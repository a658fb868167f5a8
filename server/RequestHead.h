#pragma once
// What the server checks of a request head before a worker is given it: that the head has
// ended, that it stays within the header caps (a million header lines would otherwise all be
// parsed and kept), and that it announces at most one body length, since two lengths let a
// proxy and this server disagree on where the next request starts.
#include <cstddef>
#include <string_view>

namespace tuvex::server {

class RequestHead {
 public:
  static constexpr std::size_t MAX_HEADER_LINES = 100;
  static constexpr std::size_t MAX_HEAD_BYTES = 64 * 1024;

  enum class Verdict { COMPLETE, INCOMPLETE, TOO_LARGE, CONFLICTING_LENGTHS };

  struct Result {
    Verdict verdict = Verdict::INCOMPLETE;
    // The head's size up to and including its empty line, when COMPLETE.
    std::size_t length = 0;
  };

  // Examines the bytes a connection has sent so far (a head, maybe followed by its body).
  static Result Check(std::string_view received, std::size_t maxLines = MAX_HEADER_LINES,
                      std::size_t maxBytes = MAX_HEAD_BYTES);
};

}  // namespace tuvex::server
