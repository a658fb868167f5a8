#pragma once
// The online tests' fixture: the shared game set-up with a scripted game server on loopback that
// every server address points at. Each page answers from a script the test sets, and the game
// time of every request to a watched page is noted after the frame that made it.
#include <map>
#include <string>
#include <vector>

#include "support/http_test_server.h"
#include "support/online_game.h"

namespace tuvex::test {

class OnlineTest : public OnlineGameTest {
 protected:
  void SetUp() override {
    platform::Settings::Override("server.base_url", server.Url("/game/"));
    platform::Settings::Override("server.first_sibling_url", server.Url("/game/pellor/"));
    platform::Settings::Override("server.second_sibling_url", server.Url("/game/quenby/"));
    OnlineGameTest::SetUp();
  }

  // The page answers in turn from now on; its requests are timed from now on.
  void Script(const std::string& page, std::vector<HttpTestServer::Answer> answers) {
    server.Script(page, std::move(answers));
    watched[page].seen = server.Count(page);
  }
  void Script(const std::string& page, const std::string& body) {
    Script(page, std::vector<HttpTestServer::Answer>{{body}});
  }

  // The game times (seconds since the engine started) at which the watched page was asked.
  const std::vector<double>& TimesOf(const std::string& page) { return watched[page].times; }

  // Each time between two successive requests of the page.
  std::vector<double> GapsOf(const std::string& page) {
    const auto& times = TimesOf(page);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }

  void AfterFrame() override {
    for (auto& [page, watch] : watched) {
      for (int now = server.Count(page); watch.seen < now; ++watch.seen) watch.times.push_back(platform::Time());
    }
  }

  HttpTestServer server;

 private:
  struct Watch {
    int seen = 0;
    std::vector<double> times;
  };

  std::map<std::string, Watch> watched;
};

// Each value within one frame and a little of its expected value.
inline void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected, double slack = 0.1) {
  ASSERT_GE(gaps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_GE(gaps[i], expected[i] - 1e-6) << "gap " << i;
    EXPECT_LE(gaps[i], expected[i] + slack) << "gap " << i;
  }
}

}  // namespace tuvex::test
