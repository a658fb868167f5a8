// When the game starts its own server, and how it copes when it cannot. The server itself coming
// up and down with the game is the end-to-end tests' business (tests/e2e).
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "online/EmbeddedServer.h"
#include "platform/core/Log.h"
#include "platform/system/Settings.h"
#include "support/temp_dir.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;

// Checks when the game wants a server of its own, and that a start which fails returns null and
// leaves the configured address as it was. The tests write a build file and a user file into a
// temporary folder, load them as the settings and then ask EmbeddedServer. Settings and
// environment are shared by the whole process, so they are put back after each test.
class EmbeddedServerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Unset before the reload, or the variable's address would still count in the settings loaded
    // for the next test.
    unsetenv("TUVEX_SERVER_BASE_URL");
    platform::Settings::Clear();
    platform::Settings::Load();
  }

  // Loads a build file and a user file with the given server addresses (empty: no such line).
  void LoadSettings(const std::string& buildUrl, const std::string& userUrl = "") {
    std::ofstream(dir / "build.ini") << "[server]\n" << (buildUrl.empty() ? "" : "base_url = " + buildUrl + "\n");
    std::ofstream(dir / "user.ini") << "[server]\n" << (userUrl.empty() ? "" : "base_url = " + userUrl + "\n");
    // The order matters: an address in the user file, listed second, takes the place of the
    // build's.
    platform::Settings::LoadFiles({dir / "build.ini", dir / "user.ini"});
  }

  TempDir dir;
  LogCapture log;
};

TEST_F(EmbeddedServerTest, WantedOnlyForTheBuildsOwnLoopbackAddress) {
  struct Case {
    std::string build;
    std::string user;
    bool wanted;
  };
  // The user's address rules the server out even when it is loopback too, as with port 9000. The
  // host 127.0.0.10.example merely begins like a loopback address, so comparing prefixes would
  // wrongly accept it.
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8480/Tuvex/", "", true},
      {"http://localhost:8480/Tuvex/", "", true},
      {"http://[::1]:8480/Tuvex/", "", true},
      {"http://127.0.0.1:8480/Tuvex/", "https://play.example/Tuvex/", false},
      {"http://127.0.0.1:8480/Tuvex/", "http://127.0.0.1:9000/Tuvex/", false},
      {"https://play.example/Tuvex/", "", false},
      {"http://127.0.0.10.example/Tuvex/", "", false},
      {"", "", false},
      {"not an address", "", false},
  };
  for (const Case& c : cases) {
    LoadSettings(c.build, c.user);
    EXPECT_EQ(EmbeddedServer::IsWanted(), c.wanted) << c.build << " / " << c.user;
  }
}

TEST_F(EmbeddedServerTest, TheEnvironmentsAddressIsTheUsersChoice) {
  setenv("TUVEX_SERVER_BASE_URL", "http://127.0.0.1:9000/Tuvex/", 1);
  LoadSettings("http://127.0.0.1:8480/Tuvex/");
  EXPECT_FALSE(EmbeddedServer::IsWanted());
  EXPECT_EQ(EmbeddedServer::StartIfWanted(), nullptr);
  EXPECT_EQ(platform::Settings::GetString("server.base_url"), "http://127.0.0.1:9000/Tuvex/");
}

TEST_F(EmbeddedServerTest, AMissingServerLeavesTheAddressesAsTheyAre) {
  LoadSettings("http://127.0.0.1:8480/Tuvex/");
  EXPECT_EQ(EmbeddedServer::Start(dir / "no-such-server", dir / "server"), nullptr);
  EXPECT_TRUE(log.Contains("no tuvex-server beside the game"));
  EXPECT_EQ(platform::Settings::GetString("server.base_url"), "http://127.0.0.1:8480/Tuvex/");
}

TEST_F(EmbeddedServerTest, AServerThatEndsAtOnceIsNoticedWithoutWaitingOutThePatience) {
  LoadSettings("http://127.0.0.1:8480/Tuvex/");
  const auto start = std::chrono::steady_clock::now();
  // /bin/false exits at once without serving. Finishing in under half of START_PATIENCE shows that
  // the wait watches the process and not just the clock.
  EXPECT_EQ(EmbeddedServer::Start("/bin/false", dir / "server"), nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, EmbeddedServer::START_PATIENCE / 2);
  EXPECT_TRUE(log.Contains("did not come up"));
  EXPECT_EQ(platform::Settings::GetString("server.base_url"), "http://127.0.0.1:8480/Tuvex/");
}

}  // namespace
