// Start-up as a player sees it: tuvex-server of the test's own (a free loopback port, a fresh
// database), then `tuvex --headless` from a fresh data folder until the main menu is active. The
// checks: the loading bar's steps in the game's log, the requests in the server's log, and the
// screenshots of the loading screen and of the main menu against their references. A second
// start from the same folder takes the catalogue from the cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/net/Http.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/loader_reset.h"
#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

// Every match of the pattern's first group, in order.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1].str());
  return out;
}

// The server's request lines as "METHOD PATH STATUS".
std::vector<std::string> Requests(const std::string& log) { return Matches(log, R"(\] ((?:GET|POST) \S+ \d{3}) \()"); }

// Whether every one of wanted occurs in got, in this order (other lines may come between).
bool InOrder(const std::vector<std::string>& got, const std::vector<std::string>& wanted) {
  auto at = got.begin();
  for (const std::string& line : wanted) {
    at = std::find(at, got.end(), line);
    if (at == got.end()) return false;
    ++at;
  }
  return true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << server.Log(); }

  TempDir home;
  LocalServer server{home.Path(), true};
};

TEST_F(StartUpTest, AFreshInstallLoadsToTheMainMenu) {
  const std::string shots = home.Path().string();
  const std::string script =
      "frames 1\n"
      "assert-screen Loading\n"
      // The bar stands at 0.111 from the promo list until the catalogue's third load.
      "wait-until text Canvas/SafeArea/Loading/Percent \"11 %\"\n"
      "screenshot " +
      shots +
      "/loading.png\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "assert-screen Main\n"
      "assert-inactive Canvas/SafeArea/Loading\n"
      "assert-log Loading bar at 1\n"
      "advance 1\n"
      "screenshot " +
      shots + "/main_menu.png\n";
  // A player past the tutorial (its own test plays the new player's first start).
  StorePastTutorial(home / "game", server);
  // A signed-in player: the sibling card list is asked for and the promotion counters sent.
  const ChildResult run = server.RunGame(home / "game", script, "game", {"--seed", "16", "--fail-on-exception"},
                                         {"TUVEX_ACCOUNT_USER_ID=G:1600"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  server.Stop();

  const std::string log = ReadWholeFile(home / "game" / "tuvex.log");
  EXPECT_EQ(log.find("local tuvex-server"), std::string::npos) << "the game started a server of its own";
  EXPECT_EQ(Matches(log, R"(Loading bar at ([0-9.]+))"),
            (std::vector<std::string>{"0", "0.0555", "0.111", "0.777", "0.8325", "0.888", "1"}))
      << log;
  EXPECT_EQ(log.find("The server's game version is newer"), std::string::npos);

  // The version first; then server time, the promo list, the catalogue's version and bundle,
  // the sibling card list and the promotion counters, each once and answered.
  const std::vector<std::string> requests = Requests(server.Log());
  EXPECT_TRUE(InOrder(requests,
                      {"GET /Tuvex/gameversion.php 200", "GET /Tuvex/time_get.php 200", "GET /Tuvex/cheat_get.php 200",
                       "GET /Tuvex54/iOS/data.manifest 200", "GET /Tuvex54/iOS/data 200",
                       "POST /Quenby/player_80_cards.php 200", "POST /Quenby/player_promo.php 200"}))
      << Joined(requests);
  for (const char* once :
       {"GET /Tuvex/gameversion.php 200", "GET /Tuvex54/iOS/data 200", "GET /Tuvex/time_get.php 200"})
    EXPECT_EQ(std::count(requests.begin(), requests.end(), once), 1) << once << "\n" << Joined(requests);
  // The bundle is in the game's cache now, under the version the manifest named.
  EXPECT_TRUE(fs::is_directory(home / "game" / "bundles"));

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"loading", "main_menu"})
    ExpectLikeReference(home / (std::string(name) + ".png"), SCREENS_DIR / ("ref_start_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(StartUpTest, ASecondStartTakesTheCatalogueFromTheCache) {
  const std::string script = "frames 1\nwait-until active Canvas/SafeArea/Main 60\nassert-log Loading bar at 1\n";
  ASSERT_EQ(server.RunGame(home / "game", script, "first").exitCode, 0);
  const std::size_t before = Requests(server.Log()).size();
  const ChildResult again = server.RunGame(home / "game", script, "second");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  server.Stop();
  const std::vector<std::string> all = Requests(server.Log());
  const std::vector<std::string> second(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EXPECT_TRUE(InOrder(second, {"GET /Tuvex/gameversion.php 200", "GET /Tuvex54/iOS/data.manifest 200"}))
      << Joined(second);
  EXPECT_EQ(std::count(second.begin(), second.end(), "GET /Tuvex54/iOS/data 200"), 0) << Joined(second);
}

TEST_F(StartUpTest, ANewerServerVersionStopsOnTheUpdateScreen) {
  ASSERT_TRUE(server.Operator({"set-version", "9.0"}));
  const std::string shot = (home / "update_required.png").string();
  const std::string screen = "Canvas/SafeArea/GameVersion";
  const std::string script =
      "frames 1\n"
      "wait-until active " +
      screen +
      " 30\n"
      "assert-screen GameVersion\n"
      "assert-text " +
      screen +
      "/Box/Message A newer version of Tuvex is out. Update the game from the store to play "
      "on.\n"
      "assert-text " +
      screen +
      "/Box/Newest 9.0\n"
      "advance 1\n"
      "screenshot " +
      shot +
      "\n"
      // No way back to the loading screen, whose start-up has ended.
      "back\n"
      "advance 1\n"
      "assert-screen GameVersion\n"
      "assert-inactive Canvas/SafeArea/Loading\n"
      "tap " +
      screen +
      "/Box/Store\n"
      "assert-log link not opened (headless): https://\n"
      "advance 10\n"
      "assert-screen GameVersion\n";
  const ChildResult run = server.RunGame(home / "game", script, "game", {"--fail-on-exception"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  server.Stop();
  ExpectLikeReference(shot, SCREENS_DIR / "ref_update_required.png", std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr,
                      "TUVEX_UPDATE_SCREEN_REFS");
  const std::string log = ReadWholeFile(home / "game" / "tuvex.log");
  EXPECT_EQ(Matches(log, R"(Loading bar at ([0-9.]+))"), std::vector<std::string>{"0"}) << log;
  const std::vector<std::string> requests = Requests(server.Log());
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET /Tuvex/gameversion.php 200"), 1) << Joined(requests);
  for (const std::string& request : requests)
    EXPECT_TRUE(request.find("time_get.php") == std::string::npos && request.find("/Tuvex54/") == std::string::npos)
        << "asked after the version check: " << request;
}

TEST_F(StartUpTest, WithoutTheServerTheGameWaitsOnTheLoadingScreen) {
  server.Stop();  // its port is closed now
  const std::string shot = (home / "waiting.png").string();
  const std::string script =
      "frames 1\n"
      // Nothing to say before the first attempt has failed.
      "assert-inactive Canvas/SafeArea/Loading/Note\n"
      "advance 20\n"
      "assert-screen Loading\n"
      "assert-text Canvas/SafeArea/Loading/Percent 0 %\n"
      "assert-active Canvas/SafeArea/Loading/Note\n"
      "assert-text Canvas/SafeArea/Loading/Note Waiting for the game server. Retrying...\n"
      "screenshot " +
      shot + "\n";
  const ChildResult run = server.RunGame(home / "game", script, "game", {"--fail-on-exception"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectLikeReference(shot, SCREENS_DIR / "ref_start_waiting.png", std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr,
                      "TUVEX_UPDATE_SCREEN_REFS");
  const std::string log = ReadWholeFile(home / "game" / "tuvex.log");
  // Asked again and again at the growing waits: 0, 1, 2, 3, 4, 5 s within the 20 s.
  EXPECT_GE(Matches(log, R"((gameversion\.php) gave no usable answer)").size(), 6u) << log;
  EXPECT_EQ(Matches(log, R"(Loading bar at ([0-9.]+))"), std::vector<std::string>{"0"}) << log;
}

// The game's scene in this process, against the test's server: start-up, then the restart that
// the reconnect button does.
class StartUpSceneTest : public StartUpTest {
 protected:
  void SetUp() override {
    StartUpTest::SetUp();
    platform::SetLogRingSize(4096);
    platform::ClearLogRing();
    platform::SetDataDir(home / "game");
    for (const auto& [key, folder] :
         {std::pair{"server.base_url", "Tuvex"}, std::pair{"server.first_sibling_url", "Pellor"},
          std::pair{"server.second_sibling_url", "Quenby"}, std::pair{"server.content_url", "Tuvex54"}})
      platform::Settings::Override(key, server.Url(folder));
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    DataLoader::Instance() = DataLoader{};
    StartupSteps::Instance() = StartupSteps{};
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    MainScene().Register(*engine);
    engine->Scenes().LoadScene(MainScene::MAIN);
  }
  void TearDown() override {
    ResetLoaderRun(engine);
    platform::ClearLogRing();
  }

  ScreenType Current() const {
    const UIController* controller = UIController::Instance();
    return controller && controller->Current() ? controller->Current()->screenType : ScreenType::Loading;
  }
  bool RunUntilMain(int frames) {
    for (int i = 0; i < frames && Current() != ScreenType::Main; ++i) engine->RunFrame();
    return Current() == ScreenType::Main;
  }
  static std::size_t LogCount(const std::string& text) {
    const auto lines = platform::RecentLogLines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
  }
  std::size_t Roots(const std::string& name) const {
    std::size_t count = 0;
    for (platform::Scene* scene : engine->Scenes().LoadedScenes())
      for (platform::GameObject* root : scene->Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  }

  std::unique_ptr<platform::Engine> engine;
};

TEST_F(StartUpSceneTest, ReconnectRunsStartUpAgainFromTheLoadingScreen) {
  ASSERT_TRUE(RunUntilMain(1800));
  EXPECT_EQ(LogCount("Loading bar at 1"), 1u);
  GameController* first = GameController::Controller;
  ASSERT_NE(first, nullptr);

  StartupSteps::Instance().Reconnect();
  engine->RunFrame();
  EXPECT_EQ(Current(), ScreenType::Loading);
  ASSERT_TRUE(RunUntilMain(1800));
  EXPECT_EQ(LogCount("Loading bar at 1"), 2u);
  EXPECT_EQ(engine->ExceptionCount(), 0u);
  // One scene's worth of everything: one root, one loader, the catalogue loaded again.
  EXPECT_EQ(Roots("GameController"), 1u);
  EXPECT_EQ(Roots("DataLoader"), 1u);
  EXPECT_NE(GameController::Controller, nullptr);
  EXPECT_FALSE(DataLoader::Instance().wrestlers.empty());
  server.Stop();
  const std::vector<std::string> requests = Requests(server.Log());
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET /Tuvex/gameversion.php 200"), 2) << Joined(requests);
  // The bundles were let go, the cache kept: the second start asks only the version.
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET /Tuvex54/iOS/data.manifest 200"), 2) << Joined(requests);
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "GET /Tuvex54/iOS/data 200"), 1) << Joined(requests);
}

}  // namespace
}  // namespace tuvex::test
