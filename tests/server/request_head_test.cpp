// The checks made of a request head before any worker reads it.
#include <string>

#include <gtest/gtest.h>

#include "server/RequestHead.h"

namespace {

using tuvex::server::RequestHead;
using Verdict = RequestHead::Verdict;

// Runs RequestHead::Check over a table of byte strings and caps, and compares both the verdict and
// the length. Only a COMPLETE head has a length: it counts the bytes up to and including the blank
// line, so a body behind it is left out. The other verdicts give 0.
TEST(RequestHead, TellsWholeHeadsFromCutOnesAndOversizedOnes) {
  const std::string get = "GET /Tuvex/time_get.php HTTP/1.1\r\nHost: a\r\n\r\n";
  std::string lines = "GET / HTTP/1.1\r\n";
  // Each header line takes 6 bytes, so the five of them after the 16-byte request line make 46,
  // and the closing blank line makes 48.
  for (int i = 0; i < 5; ++i) lines += "X: " + std::to_string(i) + "\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t maxLines;
    std::size_t maxBytes;
    Verdict verdict;
    std::size_t length;
  };
  // The line cap counts header lines without the request line: five pass a cap of 5 and fail one
  // of 4, and a head with none passes 0.
  const Case cases[] = {
      {"a whole head", get, 100, 1000, Verdict::COMPLETE, get.size()},
      {"a head and its body", get + "PlayerID=x", 100, 1000, Verdict::COMPLETE, get.size()},
      {"no header at all", "GET / HTTP/1.1\r\n\r\n", 0, 1000, Verdict::COMPLETE, 18},
      {"a head cut before its end", get.substr(0, get.size() - 2), 100, 1000, Verdict::INCOMPLETE, 0},
      {"nothing yet", "", 100, 1000, Verdict::INCOMPLETE, 0},
      {"lines at the cap", lines + "\r\n", 5, 1000, Verdict::COMPLETE, lines.size() + 2},
      {"a line over the cap", lines + "\r\n", 4, 1000, Verdict::TOO_LARGE, 0},
      {"a whole head over the byte cap", get, 100, get.size() - 1, Verdict::TOO_LARGE, 0},
      {"a whole head at the byte cap", get, 100, get.size(), Verdict::COMPLETE, get.size()},
      {"an endless head", std::string(2000, 'a'), 100, 1000, Verdict::TOO_LARGE, 0},
      {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 4\r\nContent-Length: 40\r\n\r\n", 100, 1000,
       Verdict::CONFLICTING_LENGTHS, 0},
      {"one length twice", "POST / HTTP/1.1\r\nContent-Length: 4\r\ncontent-LENGTH:4 \r\n\r\n", 100, 1000,
       Verdict::COMPLETE, 57},
      {"a look-alike name", "POST / HTTP/1.1\r\nContent-Length: 4\r\nX-Content-Length: 40\r\n\r\n", 100, 1000,
       Verdict::COMPLETE, 60},
  };
  for (const Case& c : cases) {
    const auto result = RequestHead::Check(c.bytes, c.maxLines, c.maxBytes);
    EXPECT_EQ(result.verdict, c.verdict) << c.name;
    EXPECT_EQ(result.length, c.length) << c.name;
  }
}

}  // namespace
