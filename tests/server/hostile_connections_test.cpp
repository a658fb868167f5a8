// The server under connections that try to take its memory or its workers: multi-range asks,
// header floods, two body lengths, sockets that stay silent or trickle their head or body, and
// more connections from one peer than it lets in. The game's own requests must still be answered
// at once while all that goes on.
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/raw_connection.h"
#include "support/server_fixture.h"

namespace tuvex::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using HostileConnectionsTest = ServerFixture;

constexpr auto PROMPT = 1000ms;

// A fresh client's answer to the one page every start-up asks first, and how long it took.
struct Timed {
  int status = 0;
  std::chrono::milliseconds took{0};
};

Timed TimeGet(int port) {
  httplib::Client fresh("127.0.0.1", port);
  fresh.set_connection_timeout(10, 0);
  fresh.set_read_timeout(10, 0);
  const auto start = Clock::now();
  auto answer = fresh.Get("/Tuvex/time_get.php");
  return {answer ? answer->status : 0, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)};
}

std::string HeadWithLines(std::size_t lines, std::size_t lineSize) {
  std::string head = "GET /Tuvex/time_get.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (std::size_t i = 1; i < lines; ++i) {
    const std::string name = "X-Filler-" + std::to_string(i) + ": ";
    head += name + std::string(lineSize > name.size() ? lineSize - name.size() : 1, 'a') + "\r\n";
  }
  return head + "\r\n";
}

TEST_F(HostileConnectionsTest, ManyRangesGetTheWholeFileOnceAndOneRangeStaysARange) {
  std::string image(43 * 1024, '\0');
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 31 % 251);
  std::filesystem::create_directories(dir / "content");
  std::ofstream(dir / "content" / "promo.jpg", std::ios::binary) << image;
  std::string overlapping = "bytes=0-";
  for (int i = 0; i < 300; ++i) overlapping += ",0-";
  struct Case {
    const char* name;
    std::string range;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"overlapping ranges", overlapping, 200, image},
      {"two ranges", "bytes=0-9,20-29", 200, image},
      {"one range", "bytes=10-19", 206, image.substr(10, 10)},
      {"an open range", "bytes=43000-", 206, image.substr(43000)},
  };
  for (const Case& c : cases) {
    auto answer = client->Get("/Tuvex54/promo.jpg", {{"Range", c.range}});
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, c.status) << c.name;
    EXPECT_EQ(answer->body.size(), c.body.size()) << c.name;
    EXPECT_TRUE(answer->body == c.body) << c.name;
  }
}

TEST_F(HostileConnectionsTest, HeadsBeyondTheHeaderCapsAreRefusedWith431) {
  struct Case {
    const char* name;
    std::size_t lines;
    std::size_t lineSize;
    int status;
  };
  const Case cases[] = {
      {"100 lines", 100, 20, 200},
      {"101 lines", 101, 20, 431},
      {"3000 lines", 3000, 20, 431},
      {"10 lines of 8000 bytes", 10, 8000, 431},
      {"7 lines of 8000 bytes", 7, 8000, 200},
  };
  for (const Case& c : cases) {
    RawConnection raw(port);
    ASSERT_TRUE(raw.Open());
    raw.Send(HeadWithLines(c.lines, c.lineSize));
    EXPECT_EQ(RawConnection::StatusOf(raw.Read(5s)), c.status) << c.name;
  }
  EXPECT_EQ(TimeGet(port).status, 200);
}

TEST_F(HostileConnectionsTest, TwoDifferentBodyLengthsAreRefused) {
  struct Case {
    const char* name;
    std::string lengths;
    int status;
  };
  const std::string body = "PlayerID=" + std::string(PLAYER);
  const std::string size = std::to_string(body.size());
  const Case cases[] = {
      {"one length", "Content-Length: " + size + "\r\n", 200},
      {"the same length twice", "Content-Length: " + size + "\r\ncontent-length:  " + size + "\r\n", 200},
      {"a longer second length", "Content-Length: " + size + "\r\nContent-Length: 99\r\n", 400},
      {"a shorter second length", "Content-Length: " + size + "\r\nCONTENT-LENGTH: 3\r\n", 400},
  };
  for (const Case& c : cases) {
    RawConnection raw(port);
    ASSERT_TRUE(raw.Open());
    raw.Send(
        "POST /Tuvex/player_check.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n" +
        c.lengths + "Connection: close\r\n\r\n" + body);
    const std::string answer = raw.Read(5s, true);
    EXPECT_EQ(RawConnection::StatusOf(answer), c.status) << c.name;
    if (c.status == 200) EXPECT_TRUE(answer.ends_with("\r\n\r\nnull")) << c.name;
  }
}

TEST_F(HostileConnectionsTest, SilentSocketsDoNotDelayTheGamesRequests) {
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(idle.back()->Open());
  }
  std::this_thread::sleep_for(100ms);
  for (int i = 0; i < 3; ++i) {
    const Timed answer = TimeGet(port);
    EXPECT_EQ(answer.status, 200);
    EXPECT_LT(answer.took, PROMPT) << "request " << i;
  }
  // A silent socket is let go once its head time has run out.
  std::this_thread::sleep_for(5500ms);
  int closed = 0;
  for (auto& socket : idle) closed += socket->ClosedByServer() ? 1 : 0;
  EXPECT_EQ(closed, 64);
}

TEST_F(HostileConnectionsTest, HeadsSentALineAtATimeAreCutOffAndDoNotHoldTheWorkers) {
  std::vector<std::unique_ptr<RawConnection>> trickling;
  for (int i = 0; i < 32; ++i) {
    trickling.push_back(std::make_unique<RawConnection>(port));
    ASSERT_TRUE(trickling.back()->Open());
    trickling.back()->Send("GET /Tuvex/time_get.php HTTP/1.1\r\n");
  }
  const auto start = Clock::now();
  int line = 0;
  while (Clock::now() - start < 7s) {
    for (auto& socket : trickling) socket->Send("X-Line-" + std::to_string(line) + ": a\r\n");
    ++line;
    const Timed answer = TimeGet(port);
    EXPECT_EQ(answer.status, 200) << "at line " << line;
    EXPECT_LT(answer.took, PROMPT) << "at line " << line;
    std::this_thread::sleep_for(700ms);
  }
  for (auto& socket : trickling) {
    EXPECT_EQ(RawConnection::StatusOf(socket->Read(100ms)), 408);
    EXPECT_TRUE(socket->ClosedByServer());
  }
}

TEST_F(HostileConnectionsTest, ABodySentAByteAtATimeIsCutOffAfterItsGrace) {
  RawConnection raw(port);
  ASSERT_TRUE(raw.Open());
  raw.Send(
      "POST /Tuvex/player_check.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\nPlayerID=");
  const auto start = Clock::now();
  std::string answer;
  while (answer.empty() && Clock::now() - start < 10s) {
    raw.Send("a");
    answer = raw.Read(200ms);
  }
  const auto took = Clock::now() - start;
  EXPECT_EQ(RawConnection::StatusOf(answer), 400);
  EXPECT_GT(took, 4s);
  EXPECT_LT(took, 8s);
}

TEST_F(HostileConnectionsTest, KeptAliveAndPipelinedRequestsAreAllAnswered) {
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Get("/Tuvex/time_get.php").body, std::to_string(TEST_TIME)) << i;
  RawConnection raw(port);
  ASSERT_TRUE(raw.Open());
  const std::string one = "GET /Tuvex/time_get.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  raw.Send(one + one + "GET /Tuvex/time_get.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  const std::string answers = raw.Read(5s, true);
  std::size_t count = 0;
  for (auto at = answers.find("HTTP/1.1 200"); at != std::string::npos; at = answers.find("HTTP/1.1 200", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 3u);
  EXPECT_TRUE(raw.ClosedByServer());
}

TEST_F(HostileConnectionsTest, OnePeerGetsNoMoreConnectionsThanItsCap) {
  tuvex::server::GameServer::Options options;
  options.port = 0;
  options.peerConnections = 8;
  tuvex::server::GameServer capped(*pages, *content, options);
  const int cappedPort = capped.Bind();
  ASSERT_GT(cappedPort, 0);
  std::thread serving([&] { capped.Run(); });
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<RawConnection>(cappedPort));
  std::this_thread::sleep_for(100ms);
  RawConnection over(cappedPort);
  const std::string refused = over.Read(3s);
  EXPECT_EQ(RawConnection::StatusOf(refused), 503);
  held.pop_back();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(TimeGet(cappedPort).status, 200);
  capped.Stop();
  serving.join();
}

}  // namespace
}  // namespace tuvex::test
