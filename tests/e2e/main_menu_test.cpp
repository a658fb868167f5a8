// The main menu as a player meets it: tuvex-server started by the test (a free loopback port, a
// fresh database in a folder of its own), then the game executable itself, headless, from a fresh
// data folder pointed at that server. The first run goes through start-up to the menu, takes New
// Game (which, with no tutorial running and no career begun, restarts the set-up at the
// federation choice) and comes back. A career that got as far as its two championships is then
// stored, and a second run from the same folder shows Continue and New Game+ and continues into
// the calendar. The menu's screenshots of both runs are checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "online/EmbeddedServer.h"
#include "platform/system/Settings.h"
#include "support/child_process.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server and the game share a cipher pair of this test's own.
    Helper::GenerateKeyIV(key, iv);
    Set("TUVEX_CIPHER_KEY", key);
    Set("TUVEX_CIPHER_IV", iv);
    Set("XDG_CONFIG_HOME", (home / "server-config").string());
    Set("XDG_DATA_HOME", (home / "server-data").string());
    // The development addresses, which the server's start points at its own port.
    platform::Settings::LoadFiles({fs::path(TUVEX_SOURCE_DIR) / "config/deploy.ini"});
    server = EmbeddedServer::Start(TUVEX_SERVER_BINARY, home / "server");
    ASSERT_NE(server, nullptr) << "tuvex-server did not come up";
  }
  void TearDown() override {
    server.reset();
    platform::Settings::Clear();
    for (const auto& [name, old] : saved) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::string& value) {
    if (!saved.contains(name)) {
      const char* old = std::getenv(name.c_str());
      saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }

  // tuvex --headless from the game's data folder to the end of the script, with none of the
  // caller's settings: the test's server and cipher pair only.
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    std::ofstream(home / (name + ".txt")) << script;
    std::vector<std::string> env = EnvironmentWithout({"TUVEX_", "XDG_"});
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    if (const char* content = std::getenv("TUVEX_CONTENT_DIR")) env.push_back(std::string("TUVEX_CONTENT_DIR=") + content);
    const std::string origin = "http://127.0.0.1:" + std::to_string(server->Port());
    env.push_back("TUVEX_SERVER_BASE_URL=" + origin + "/Tuvex/");
    env.push_back("TUVEX_SERVER_FIRST_SIBLING_URL=" + origin + "/Pellor/");
    env.push_back("TUVEX_SERVER_SECOND_SIBLING_URL=" + origin + "/Quenby/");
    env.push_back("TUVEX_SERVER_CONTENT_URL=" + origin + "/Tuvex54/");
    env.push_back("TUVEX_CIPHER_KEY=" + key);
    env.push_back("TUVEX_CIPHER_IV=" + iv);
    return RunToEnd({TUVEX_GAME_BINARY, "--headless", "--fail-on-exception", "--seed", "21", "--data-dir", Game().string(),
                     "--script", (home / (name + ".txt")).string()},
                    env, home / (name + ".out"));
  }
  fs::path Game() const { return home / "game"; }
  std::string Shot(const std::string& name) const { return (home / (name + ".png")).string(); }

  TempDir home;
  std::string key, iv;
  std::map<std::string, std::optional<std::string>> saved;
  std::unique_ptr<EmbeddedServer> server;
};

TEST_F(MainMenuTest, FirstStartNewGameBackThenContinue) {
  const std::string first =
      "frames 1\n"
      "assert-screen Loading\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "assert-screen Main\n"
      "advance 1.5\n"
      "screenshot " + Shot("first_start") + "\n"
      // A first start: only New Game.
      "assert-active Canvas/SafeArea/Main/NewGame\n"
      "assert-inactive Canvas/SafeArea/Main/Continue\n"
      "assert-inactive Canvas/SafeArea/Main/NewGamePlus\n"
      "assert-text-contains Canvas/SafeArea/Main/NowPlaying/Caption Now Playing: <i>\n"
      "tap Canvas/SafeArea/Main/NewGame\n"
      "frames 2\n"
      "assert-screen FedSelect\n"
      "assert-store IsNewDraft true\n"
      "assert-store StartYear 1980\n"
      "tap Canvas/SafeArea/FedSelect/Back\n"
      "frames 2\n"
      "assert-screen Main\n"
      "assert-active Canvas/SafeArea/Main/NewGame\n"
      // What the later screens store once a career's set-up has reached its two championships.
      "set-store IsGameStarted bool true\n"
      "set-store ChampOneType int 2\n"
      "set-store ChampTwoType int 0\n"
      "frames 2\n";
  const ChildResult run1 = RunGame(first, "first");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;
  const std::string log1 = ReadFile(Game() / "tuvex.log");
  EXPECT_EQ(log1.find("local tuvex-server"), std::string::npos) << "the game started a server of its own";
  EXPECT_NE(log1.find("Loading bar at 1"), std::string::npos) << log1;

  const std::string second =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      "screenshot " + Shot("career") + "\n"
      "assert-active Canvas/SafeArea/Main/Continue\n"
      "assert-active Canvas/SafeArea/Main/NewGamePlus\n"
      "assert-inactive Canvas/SafeArea/Main/NewGame\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "frames 2\n"
      "assert-screen MainCalendar\n"
      "assert-active Canvas/SafeArea/HUD\n"
      "assert-store ChampOneType 2\n";
  const ChildResult run2 = RunGame(second, "second");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"first_start", "career"})
    ExpectLikeReference(home / (std::string(name) + ".png"), SCREENS_DIR / ("ref_menu_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
