// Booking singles matches and a mic spot end to end: the game run headless against its own
// tuvex-server. A new career set up by taps books week 0's title match, singles matches and mic
// spot through their tiles, the setup screens' card lists and the quick pick (the tag match and
// the skit by the quick pick alone), and starts the show straight to the results. The title
// match's and the mic spot's setups and the board with its typed tiles are screenshotted and
// checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/card_picking.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CALENDAR = "Canvas/SafeArea/MainCalendar/";

constexpr const char* LIST = "Canvas/SafeArea/ShowSetup/List";

std::string Cell(int i) { return std::string(CALENDAR) + "Weeks/Week" + std::to_string(i) + "/"; }

// The board's list scrolled to its top or its foot.
std::string Top(bool top) { return "drag " + std::string(LIST) + (top ? " 0 -2500 0.3" : " 0 2500 0.3") + "\nadvance 1\n"; }

// A tile's setup opened by a tap on the tile.
std::string Open(const std::string& tile, const std::string& screen) {
  return "tap " + std::string(LIST) + "/Viewport/Content/" + tile + "/Box\nassert-screen " + screen + "\nadvance 1\n";
}

// The first quick pick tapped n times, each filling the next empty wrestler slot.
std::string Quick(const std::string& screen, int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "tap Canvas/SafeArea/" + screen + "/Quick0\nadvance 1\n";
  return lines;
}

// A slot's picker opened from its row, and the first card the collection lists for it picked.
std::string Pick(const std::string& screen, const std::string& row) {
  return "tap Canvas/SafeArea/" + screen + "/Slots/Viewport/Content/" + row + "/Choose\nframes 1\n" +
         CardPicking::PickListed(0) + "assert-screen " + screen + "\nadvance 1\n";
}

class SegmentSetupsEndToEndTest : public ::testing::Test {
 protected:
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", "39"});
  }
  std::string Shot(const std::string& name) const { return (home.Path() / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(SegmentSetupsEndToEndTest, ANewGameBooksWeekZerosMatchesAndMicSpotByTaps) {
  ASSERT_TRUE(server.Up());
  const ChildResult first =
      RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
                  "wait-until net-idle 20\nassert-store IsGameStarted true\n",
              "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "set-store IsAngle bool true\n"
      "advance 1.5\n"
      // Straight to the results when the show starts: the settings' switch, as the player flips it.
      "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
      "tap Canvas/SafeArea/Songs/Settings/Box/SkipShow/Switch\nframes 1\nassert-store SkipShow true\n"
      "back\nframes 1\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "advance 1\n"
      "assert-screen MainCalendar\n"
      "tap " + Cell(3) + "Button\n"
      "advance 1\n"
      "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\n"
      "assert-screen ShowPreview\n"
      "advance 1\n"
      "tap Canvas/SafeArea/ShowPreview/Select\n"
      "assert-screen MainCalendar\n"
      "advance 1\n"
      "tap " + Cell(0) + "Button\n"
      "assert-screen ShowSetup\n"
      "advance 1\n" +
      // The title match at the foot of the board: its champion is in; the match card from the
      // card list, the challenger by the quick pick.
      Top(false) + Open("Tile5", "MatchSetup") + Pick("MatchSetup", "Match") +
      "assert-inactive Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Logo\n"
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "assert-active Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Logo\n"
      "screenshot " + Shot("match_setup_title") + "\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      Top(true) + Open("Tile0", "MicSpotSetup") + Pick("MicSpotSetup", "MicSpot") +
      "tap Canvas/SafeArea/MicSpotSetup/Quick0\nadvance 1\n"
      "assert-active Canvas/SafeArea/MicSpotSetup/Slots/Viewport/Content/Team1Wrestler/Logo\n"
      "screenshot " + Shot("mic_spot_setup") + "\n"
      "tap Canvas/SafeArea/MicSpotSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      Top(true) + Open("Tile1", "MatchSetup") + Pick("MatchSetup", "Match") + Pick("MatchSetup", "Team1Wrestler") +
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n"
      "screenshot " + Shot("board_typed_tiles") + "\n" +
      Top(true) + Open("Tile2", "MatchSetup") + Pick("MatchSetup", "Match") +
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\ntap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      // The tag match and the skit are booked with the quick pick alone.
      Top(false) + Open("Tile3", "TagMatchSetup") + Pick("TagMatchSetup", "Match") + Quick("TagMatchSetup", 4) +
      "tap Canvas/SafeArea/TagMatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      Top(false) + Open("Tile4", "SkitSetup") + Pick("SkitSetup", "Skit") + Quick("SkitSetup", 1) +
      "tap Canvas/SafeArea/SkitSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n"
      "tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n";
  const ChildResult second = RunGame(script, "second");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"match_setup_title", "mic_spot_setup", "board_typed_tiles"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
