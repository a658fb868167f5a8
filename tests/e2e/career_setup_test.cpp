// A career's set-up as a player makes it, against a tuvex-server of the test's own (a free
// loopback port, a fresh database): from a fresh data folder New Game, then a swipe and a choice on
// each of the federation, colour, commissioner and mode carousels, to the championship set-up,
// with the identity stored and the first career's amounts on the bar and in the store. Then, from
// that career stored, New Game+ through the same choices into the draft, whose deal and finish
// store the rivals' sets; and the federation menu with its hidden code button. The carousels',
// the draft's and the menu's screenshots are checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class CareerSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log(); }
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", "32"});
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
  // The road with a screenshot of each carousel once its card is centred.
  std::string RoadWithShots(std::string road) const {
    for (const char* screen : {"FedSelect", "SchemeSelect", "CommishSelect", "Modes"}) {
      const std::string choose = "tap Canvas/SafeArea/" + std::string(screen) + "/Choose\n";
      const auto at = road.find(choose);
      if (at != std::string::npos) road.insert(at, Shot(std::string("career_") + screen));
    }
    return road;
  }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(CareerSetupTest, NewGameToChampionshipsThenNewGamePlusThroughTheDraft) {
  StorePastTutorial(home.Path() / "game", server);
  const std::string first = RoadWithShots(RoadToChampSelect()) +
                            "assert-screen ChampSelect\n"
                            "assert-store Federation 1\n"
                            "assert-store ColorScheme 3\n"
                            "assert-store Commissioner 1\n"
                            "assert-store GameMode 0\n"
                            "assert-store StartYear 1980\n"
                            "assert-player Cash 20000\n"
                            "assert-player Tokens 1\n"
                            "assert-player Gimmicks 1\n"
                            "assert-text Canvas/SafeArea/HUD/Cash/Amount $ 20,000\n"
                            "assert-text Canvas/SafeArea/HUD/Tokens/Amount 1\n"
                            "assert-text Canvas/SafeArea/HUD/Gimmicks/Amount 1\n" +
                            std::string(STORED_CAREER);
  const ChildResult run1 = RunGame(first, "first");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;

  // The next run reads the amounts back from the store before anything else happens.
  const std::string second =
      "frames 1\nwait-until active Canvas/SafeArea/Main 60\n"
      "assert-player Cash 20000\nassert-player Tokens 1\nassert-player Gimmicks 1\n" +
      RoadFromNewGamePlus() +
      "assert-screen Draft\n"
      "assert-store-missing Fed1DraftCards\n"
      "advance 0.5\n" +
      Shot("career_draft_intro") +
      "tap Canvas/SafeArea/Draft/Intro/Box/Ok\n"
      "frames 1\n"
      "tap Canvas/SafeArea/Draft/Tab2\n"
      "frames 2\n"
      "assert-text Canvas/SafeArea/Draft/Available Available: 0 Men 0 Ladies\n"
      "tap Canvas/SafeArea/Draft/Tab0\n"
      "frames 2\n"
      "tap Canvas/SafeArea/Draft/Send\n"
      "advance 1\n"
      "tap Canvas/SafeArea/Draft/Proceed\n"
      "frames 2\n" +
      Shot("career_draft_verify") +
      "assert-text-contains Canvas/SafeArea/Draft/Verify/Box/Text There are 0 unassigned\n"
      "tap Canvas/SafeArea/Draft/Verify/Box/SendAll\n"
      "frames 2\n"
      "assert-screen ChampSelect\n"
      "dump-store Fed\n";
  const ChildResult run2 = RunGame(second, "second");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;
  for (const char* key : {"Fed1DraftCards string ", "Fed2DraftCards string ", "Fed3DraftCards string "})
    EXPECT_NE(run2.output.find(key), std::string::npos) << key << "\n" << run2.output;
  Check({"career_FedSelect", "career_SchemeSelect", "career_CommishSelect", "career_Modes", "career_draft_intro",
         "career_draft_verify"});
}

TEST_F(CareerSetupTest, TheMenuShowsItsCodeButtonOnTheTenthTapOnTheLogo) {
  StorePastTutorial(home.Path() / "game", server);
  const ChildResult run1 = RunGame(RoadToCalendar(), "career");
  ASSERT_EQ(run1.exitCode, 0) << run1.output;
  std::string script = RoadToFedMenu() + "assert-screen Fed\nadvance 0.5\n" + Shot("career_menu");
  for (int tap = 1; tap <= 9; ++tap)
    script += "tap Canvas/SafeArea/Fed/Logo\nassert-inactive Canvas/SafeArea/Fed/Code\n";
  script += "tap Canvas/SafeArea/Fed/Logo\nassert-active Canvas/SafeArea/Fed/Code\n";
  const ChildResult run2 = RunGame(script, "menu");
  ASSERT_EQ(run2.exitCode, 0) << run2.output;
  Check({"career_menu"});
}

}  // namespace
}  // namespace tuvex::test
