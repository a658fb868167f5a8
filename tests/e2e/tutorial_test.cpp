// The tutorial as a new player meets it, against a tuvex-server of the test's own (a free loopback
// port, a fresh database), tapping only the buttons the marker sits on. From a fresh data folder:
// the welcome over the main menu, NEW GAME, the starter cards and their look in the collection,
// the tutorial show's board with the marker on its main event. And a player who began a career
// but never finished the tutorial: the tutorial picks up at its new game, walks the career's
// set-up to the calendar, the shop's offer is bought, and the finish stores "IsTutorialComplete"
// and uploads the career, which the server then holds. Three steps' screenshots are checked
// against their references: the first message, the marker on a tile and the shop step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "platform/system/Settings.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/server_db.h"
#include "support/stored_career.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* OK = "Canvas/SafeArea/PopUp/Box/OK";
constexpr const char* ACCOUNT = "TUVEX_ACCOUNT_USER_ID=G:6565";

class TutorialEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log(); }
  // On a clock of its own, so that every run's calendar reads the same.
  ChildResult RunGame(const std::string& script, const std::string& name, const std::vector<std::string>& env = {}) const {
    return server.RunGame(home.Path() / "game", script, name,
                          {"--fail-on-exception", "--seed", "65", "--clock", "2026-06-01T12:00:00Z"}, env);
  }
  std::string Shot(const std::string& name) const {
    return "screenshot " + (home.Path() / (name + ".png")).string() + "\n";
  }
  void Check(std::initializer_list<const char*> names) const {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    for (const char* name : names)
      ExpectLikeReference(home.Path() / (std::string(name) + ".png"),
                          SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update, "TUVEX_UPDATE_SCREEN_REFS");
  }

  TempDir home;
  LocalServer server{home.Path(), false};
};

// A tap on the marked button: the script first checks that the marker sits on it.
std::string TapMarked(const std::string& button) {
  return "assert-active " + button + "/Focus\ntap " + button + "\nframes 2\n";
}

// The message pop-up shows a step's text and is closed on its marked OK.
std::string Message(const std::string& text) {
  return "assert-active Canvas/SafeArea/PopUp\nassert-text-contains Canvas/SafeArea/PopUp/Box/Message " + text + "\n" +
         TapMarked(OK);
}

// One carousel of the career's set-up: its choice and the choice's confirmation, both marked.
std::string MarkedChoice(const std::string& screen) {
  const std::string at = "Canvas/SafeArea/" + screen;
  return "assert-screen " + screen + "\nadvance 0.5\n" + TapMarked(at + "/Choose") + TapMarked(at + "/Verify/Box/Yes");
}

TEST_F(TutorialEndToEndTest, ANewPlayerIsWalkedFromTheWelcomeToTheTutorialShowsBoard) {
  const std::string tile = "Canvas/SafeArea/ShowSetup/List/Viewport/Content/Tile3/Box";
  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1\n"
      // The tutorial runs: New Game is the menu's only way on, Continue is not offered.
      "assert-active Canvas/SafeArea/Main/NewGame\n"
      "assert-inactive Canvas/SafeArea/Main/Continue\n"
      "assert-store-missing IsTutorialComplete\n" +
      Shot("tutorial_first_message") + Message("Welcome to the wrestling business") +
      // The menu's other buttons are greyed while New Game is the step's.
      "assert-inactive Canvas/SafeArea/PopUp\n" + TapMarked("Canvas/SafeArea/Main/NewGame") +
      "assert-player Cards 40\n"
      "assert-store CHAMPIONCRUISERWEIGHT 49\n"
      "assert-store CHAMPIONTAGLADIES0 571\n" +
      Message("starter cards") +
      // The gifts are shown in the collection; its Back leads on.
      "assert-screen CardView\n" + Message("in your collection") + TapMarked("Canvas/SafeArea/CardView/Back") +
      Message("main event") + "assert-screen ShowSetup\nadvance 1.5\n" + Shot("tutorial_marker_tile") +
      // Only the tile is there to press: the board's own buttons are greyed.
      "assert-active " + tile + "/Focus\n" + TapMarked(tile) + "assert-screen MatchSetup\n";
  const ChildResult run = RunGame(script, "new_player");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Check({"tutorial_first_message", "tutorial_marker_tile"});
}

TEST_F(TutorialEndToEndTest, ABegunCareerPicksUpAtTheNewGameAndTheFinishUploadsIt) {
  const std::string shop = "Canvas/SafeArea/Shop/";
  // A career begun on this device before the tutorial was finished: the first career's cash and
  // the starter cards are there, the tutorial is not complete.
  platform::Settings::Override("cipher.key", server.Key());
  platform::Settings::Override("cipher.iv", server.Iv());
  Helper::ReloadCipherSettings();
  std::filesystem::create_directories(home.Path() / "game");
  ChangeStoredCareer(home.Path() / "game" / "store.sqlite", [](PlayerController& player) {
    player.SetCash(UIMain::START_CASH);
    player.AddFirstCards();
    platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  });
  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "wait-until net-idle 20\n"
      "advance 1\n"
      "assert-inactive Canvas/SafeArea/Main/Continue\n" +
      Message("warm-up") + MarkedChoice("FedSelect") + MarkedChoice("SchemeSelect") + MarkedChoice("CommishSelect") +
      "assert-screen MainCalendar\n"
      "advance 1\n"
      "assert-store IsGameStarted true\n" +
      // The shop's step: the calendar dimmed, its shop shortcut lifted above it with the marker.
      Shot("tutorial_shop") + TapMarked("Canvas/SafeArea/MainCalendar/Shop") + "assert-screen Shop\nadvance 1\n" +
      Message("special offer") + TapMarked(shop + "DailyPanel/Slot1/Buy") + "advance 0.5\n" +
      "assert-active " + shop + "CardBuy/Box/Yes/Focus\n" + TapMarked(shop + "CardBuy/Box/Yes") + "advance 3\n" +
      "assert-owned 34\n" + TapMarked(shop + "Back") +
      // The shop's step stores the finish already; the last message ends the tutorial.
      Message("You know the ropes") + "assert-store IsTutorialComplete true\n" + Message("Good luck, boss") +
      "wait-until net-idle 20\n"
      "assert-inactive Canvas/SafeArea/PopUp\n";
  const ChildResult run = RunGame(script, "begun_career", {ACCOUNT});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  server.Stop();
  // The finish uploaded the career that the tutorial set up.
  const fs::path db = home.Path() / "server.sqlite";
  EXPECT_EQ(LastStoredField(db, "ChampOne"), "3");
  EXPECT_EQ(LastStoredField(db, "ChampTwo"), "5");
  Check({"tutorial_shop"});
}

}  // namespace
}  // namespace tuvex::test
