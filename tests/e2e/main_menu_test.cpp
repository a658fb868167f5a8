// The main menu as a player meets it: tuvex-server started by the test (a free loopback port, a
// fresh database in a folder of its own), then the game executable itself, headless, from a fresh
// data folder pointed at that server. The first run, from a data folder stored as a player past
// the tutorial leaves it, goes through start-up to the menu, takes New Game (which, with the
// tutorial complete and no career begun, starts the first career and its set-up at the
// federation choice) and comes back. A career that got as far as its two championships is then
// stored, and a second run from the same folder shows Continue and New Game+ and continues into
// the calendar. The menu's screenshots of both runs are checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/KeyValueStore.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/stored_career.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log(); }

  // tuvex --headless from the game's data folder to the end of the script, with none of the
  // caller's settings: the test's server and cipher pair only.
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(Game(), script, name, {"--fail-on-exception", "--seed", "21"});
  }
  fs::path Game() const { return home / "game"; }
  std::string Shot(const std::string& name) const { return (home / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(MainMenuTest, FirstStartNewGameBackThenContinue) {
  const std::string first =
      "frames 1\n"
      "assert-screen Loading\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "assert-screen Main\n"
      "advance 1.5\n"
      "screenshot " +
      Shot("first_start") +
      "\n"
      // Past the tutorial with no career begun: only New Game.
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
      "assert-active Canvas/SafeArea/Main/NewGame\n" +
      std::string(STORED_CAREER);
  StorePastTutorial(Game(), server);
  const ChildResult run1 = RunGame(first, "first");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;
  const std::string log1 = ReadWholeFile(Game() / "tuvex.log");
  EXPECT_EQ(log1.find("local tuvex-server"), std::string::npos) << "the game started a server of its own";
  EXPECT_NE(log1.find("Loading bar at 1"), std::string::npos) << log1;

  const std::string second =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      "screenshot " +
      Shot("career") +
      "\n"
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

// The saved lines of a store dump for that key, in the order the script printed them.
std::vector<std::string> DumpedLines(const std::string& output, const std::string& key) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + " ", 0) == 0) lines.push_back(line);
  return lines;
}

// A first New Game from a fresh data folder runs the tutorial: its welcome is over the menu, New
// Game wipes the store but for the downloaded content's hash, and the tutorial's next step gives
// the first career's amounts, the 40 starter cards and the tutorial's champions; the tutorial is
// not complete yet.
TEST_F(MainMenuTest, FirstNewGameRunsTheTutorialWithTheStartingCareer) {
  const std::string starters =
      "2 22 8 27 46 49 6 21 12 226 47 48 30 43 58 135 128 130 121 571 9989 9990 9991 9992 9993 9994 271 272 273 11 "
      "10000 9995 124 132 288 297 298 289 292 251";
  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "wait-until net-idle 20\n"
      "advance 1\n"
      "dump-store Hash128data\n"
      "assert-active Canvas/SafeArea/PopUp\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message Welcome to the wrestling business\n"
      "assert-active Canvas/SafeArea/PopUp/Box/OK/Focus\n"
      "assert-store Music false\n"
      "assert-player Cash 0\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\n"
      "frames 2\n"
      "assert-inactive Canvas/SafeArea/PopUp\n"
      "assert-active Canvas/SafeArea/Main/NewGame/Focus\n"
      "tap Canvas/SafeArea/Main/NewGame\n"
      "frames 2\n"
      "dump-store Hash128data\n"
      "assert-store-missing Music\n"
      "assert-store-missing IsTutorialComplete\n"
      "assert-player Cash 20000\n"
      "assert-player Tokens 1\n"
      "assert-player Gimmicks 1\n"
      "assert-player Cards 40\n"
      "assert-owned " +
      starters +
      "\n"
      "assert-store MyCardsCount 40\n"
      "assert-store FavoriteSortOption 0\n"
      "assert-store CHAMPIONTAGLADIES0 571\n"
      "assert-store CHAMPIONTAGLADIES1 135\n"
      "assert-store ChampOneType 3\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message starter cards\n";
  // A switch of the settings kept in the data folder from before (the music turned off): the
  // tutorial greys the settings button, so it is stored before the game's first run there.
  std::filesystem::create_directories(Game());
  {
    auto store = platform::KeyValueStore::Open(Game() / "store.sqlite");
    store->SetBool("Music", false);
    store->Commit();
  }
  const ChildResult run = RunGame(script, "first_new_game");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> hashes = DumpedLines(run.output, "Hash128data");
  ASSERT_EQ(hashes.size(), 2u) << run.output;
  EXPECT_EQ(hashes[0], hashes[1]);
  EXPECT_GT(hashes[0].size(), std::string("Hash128data string ").size()) << "start-up stored no content hash";
}

}  // namespace
}  // namespace tuvex::test
