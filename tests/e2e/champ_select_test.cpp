// The championship setup as a new player meets it: the game executable headless against a
// tuvex-server of the test's own (a free loopback port, a fresh database), from a fresh data
// folder. NEW GAME leads to the federation choice and on to the setup, which shows the automatic
// holders drawn from the starter cards; the second tag slot's Reassign opens the card list on its
// candidates and Back returns; belt one is changed to HARDCORE for $5k, committed a second later;
// confirming opens the calendar and uploads the save, which the server stores with the chosen
// holders. A second run continues into the calendar. The setup and the belt list are checked
// against their reference screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"
#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/pixels.h"
#include "support/server_db.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* ACCOUNT = "TUVEX_ACCOUNT_USER_ID=G:3370";
constexpr const char* SETUP = "Canvas/SafeArea/ChampSelect/";
constexpr const char* SLOTS = "Canvas/SafeArea/ChampSelect/List/Viewport/Content/";
const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class ChampSelectGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log();
    platform::Settings::Override("cipher.key", server.Key());
    platform::Settings::Override("cipher.iv", server.Iv());
    Helper::ReloadCipherSettings();
  }
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home / "game", script, name, {"--fail-on-exception", "--seed", "33"}, {ACCOUNT});
  }
  std::string Shot(const std::string& name) const { return (home / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), true};
};

TEST_F(ChampSelectGameTest, NewGameSetsTheStartingChampionsChangesABeltAndConfirmsIntoTheCalendar) {
  const std::string slot = SLOTS;
  const std::string setup = SETUP;
  StorePastTutorial(home / "game", server);
  const std::string first =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "wait-until net-idle 20\n" +
      RoadToChampSelect() +
      "assert-screen ChampSelect\n"
      "assert-text " +
      setup +
      "Title STARTING CHAMPS!\n"
      // The starter cards' best man, the next man, the best woman and the tag team.
      "assert-store CHAMPIONWORLD 11\n"
      "assert-store CHAMPIONCONTINENTAL 47\n"
      "assert-store CHAMPIONLADIES 124\n"
      "assert-store CHAMPIONTAG0 27\n"
      "assert-store CHAMPIONTAG1 21\n"
      "assert-active " +
      slot +
      "TAG2\n"
      "assert-inactive " +
      slot +
      "CRUISERWEIGHT\n"
      "assert-text-contains " +
      slot +
      "TAG2/Reassign/Label <color=#FF606C>$5k\n"
      "assert-text " +
      setup +
      "BeltOne/Button/Label Select\n"
      "advance 1\n"
      "screenshot " +
      Shot("setup") +
      "\n"
      // The second tag slot: the card list on its candidates, and back.
      "tap " +
      slot +
      "TAG2/Reassign\nframes 2\n"
      "assert-screen CardView\n"
      "tap Canvas/SafeArea/CardView/Back\nframes 2\n"
      "assert-screen ChampSelect\n"
      "assert-store CHAMPIONTAG1 21\n"
      // Belt one becomes HARDCORE: $5k, committed a second later.
      "tap " +
      setup +
      "BeltOne/Button\nframes 2\n"
      "assert-screen ChampAdd\n"
      "assert-active Canvas/SafeArea/ChampAdd/List/Viewport/Content/HARDCORE\n"
      "advance 0.5\n"
      "screenshot " +
      Shot("belts") +
      "\n"
      "tap Canvas/SafeArea/ChampAdd/List/Viewport/Content/HARDCORE\nframes 1\n"
      "assert-text Canvas/SafeArea/ChampAdd/Verify/Box/Price <color=#FF606C>$ 5k\n"
      "tap Canvas/SafeArea/ChampAdd/Verify/Box/Confirm\n"
      "advance 0.8\n"
      "assert-screen ChampAdd\n"
      "advance 0.3\n"
      "assert-screen ChampSelect\n"
      "assert-store ChampOneType 6\n"
      "assert-player Cash 15000\n"
      "assert-text " +
      setup +
      "BeltOne/Button/Label Change\n"
      "assert-active " +
      slot +
      "HARDCORE\n"
      "dump-store CHAMPIONHARDCORE\n"
      "tap " +
      setup +
      "Confirm\nframes 1\n"
      "assert-text " +
      setup +
      "VerifyTextFast(Clone)/Box/Message Are you sure you want these starting champions?\n"
      "tap " +
      setup +
      "VerifyTextFast(Clone)/Box/Yes\nframes 2\n"
      "assert-screen MainCalendar\n"
      "assert-store ChampTwoType 5\n"
      "assert-store ChampPurchased false\n"
      "wait-until net-idle 20\n"
      // The calendar marks the career begun as it opens.
      "assert-store IsGameStarted true\n";
  const ChildResult run1 = RunGame(first, "setup");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;

  const fs::path db = home / "server.sqlite";
  EXPECT_EQ(LastStoredField(db, "ChampOne"), "6");
  EXPECT_EQ(LastStoredField(db, "ChampTwo"), "5");
  // WORLD, CONTINENTAL, LADIES, TAG (two), HARDCORE, TAGLADIES (two), in the champion map's order.
  const std::string champions = Helper::Decrypt(LastStoredField(db, "Champions"));
  EXPECT_EQ(champions.rfind("11,47,124,27,21,", 0), 0u) << champions;

  const ChildResult run2 = RunGame(
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "wait-until net-idle 20\n"
      "tap Canvas/SafeArea/Main/Continue\nframes 2\n"
      "assert-screen MainCalendar\n"
      "assert-store ChampOneType 6\n",
      "continue");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"setup", "belts"})
    ExpectLikeReference(home / (std::string(name) + ".png"), SCREENS_DIR / ("ref_champ_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
