// Booking singles matches and a mic spot end to end: the game run headless against its own
// tuvex-server. A new career set up by taps books week 0's title match, singles matches and mic
// spot through their tiles, the setup screens' card lists and the quick pick (the tag match and
// the skit by the quick pick alone), and starts the show straight to the results. The title
// match's and the mic spot's setups and the board with its typed tiles are screenshotted and
// checked against their references. Two stored careers, prepared before CONTINUE enters them,
// book what a new game's first week cannot show: the battle royal of a pay-per-view, and a Loser
// Leaves Town match card refused for a roster too small for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/card_picking.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CALENDAR = "Canvas/SafeArea/MainCalendar/";

constexpr const char* LIST = "Canvas/SafeArea/ShowSetup/List";

std::string Cell(int i) { return std::string(CALENDAR) + "Weeks/Week" + std::to_string(i) + "/"; }

// The board's list scrolled to its top or its foot.
std::string Top(bool top) {
  return "drag " + std::string(LIST) + (top ? " 0 -2500 0.3" : " 0 2500 0.3") + "\nadvance 1\n";
}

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
  StorePastTutorial(home.Path() / "game", server);
  const ChildResult first =
      RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
                  "wait-until net-idle 20\nassert-store IsGameStarted true\n",
              "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      // Straight to the results when the show starts: the settings' switch, as the player flips it.
      "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
      "tap Canvas/SafeArea/Songs/Settings/Box/SkipShow/Switch\nframes 1\nassert-store SkipShow true\n"
      "back\nframes 1\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "advance 1\n"
      "assert-screen MainCalendar\n"
      "tap " +
      Cell(3) +
      "Button\n"
      "advance 1\n"
      "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\n"
      "assert-screen ShowPreview\n"
      "advance 1\n"
      "tap Canvas/SafeArea/ShowPreview/Select\n"
      "assert-screen MainCalendar\n"
      "advance 1\n"
      // The month's first cell asks for its angles: Apply with none, confirmed.
      "tap " +
      Cell(0) +
      "Button\nframes 2\nassert-screen Angles\nadvance 1\n"
      "tap Canvas/SafeArea/Angles/Apply\nframes 1\n"
      "tap Canvas/SafeArea/Angles/VerifyTextFast(Clone)/Box/Yes\nframes 2\nassert-screen MainCalendar\nadvance 1\n"
      "tap " +
      Cell(0) +
      "Button\n"
      "assert-screen ShowSetup\n"
      "advance 1\n" +
      // The title match at the foot of the board: its champion is in; the match card from the
      // card list, the challenger by the quick pick.
      Top(false) + Open("Tile5", "MatchSetup") + Pick("MatchSetup", "Match") +
      "assert-inactive Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Logo\n"
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "assert-active Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Team2Wrestler/Logo\n"
      "screenshot " +
      Shot("match_setup_title") +
      "\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      Top(true) + Open("Tile0", "MicSpotSetup") + Pick("MicSpotSetup", "MicSpot") +
      "tap Canvas/SafeArea/MicSpotSetup/Quick0\nadvance 1\n"
      "assert-active Canvas/SafeArea/MicSpotSetup/Slots/Viewport/Content/Team1Wrestler/Logo\n"
      "screenshot " +
      Shot("mic_spot_setup") +
      "\n"
      "tap Canvas/SafeArea/MicSpotSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      Top(true) + Open("Tile1", "MatchSetup") + Pick("MatchSetup", "Match") + Pick("MatchSetup", "Team1Wrestler") +
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n"
      "screenshot " +
      Shot("board_typed_tiles") + "\n" + Top(true) + Open("Tile2", "MatchSetup") + Pick("MatchSetup", "Match") +
      "tap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\ntap Canvas/SafeArea/MatchSetup/Quick0\nadvance 1\n"
      "tap Canvas/SafeArea/MatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" +
      // The tag match and the skit are booked with the quick pick alone.
      Top(false) + Open("Tile3", "TagMatchSetup") + Pick("TagMatchSetup", "Match") + Quick("TagMatchSetup", 4) +
      "tap Canvas/SafeArea/TagMatchSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n" + Top(false) +
      Open("Tile4", "SkitSetup") + Pick("SkitSetup", "Skit") + Quick("SkitSetup", 5) +
      "tap Canvas/SafeArea/SkitSetup/BookIt\nassert-screen ShowSetup\nadvance 1\n"
      "tap Canvas/SafeArea/ShowSetup/Start\nassert-screen ShowResults\n";
  const ChildResult second = RunGame(script, "second");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"match_setup_title", "mic_spot_setup", "board_typed_tiles"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

// Careers stored by a first run that sets one up by taps, then changed through the player
// state's own savers before the next run's CONTINUE; after CONTINUE, nothing but taps.
class StoredCareerSetupsTest : public PlayedMonthFixture {
 protected:
  StoredCareerSetupsTest() : PlayedMonthFixture("G:3939", "39") {}

  static constexpr int32_t LOSER_LEAVES_TOWN = 904;
  static constexpr const char* POP_UP = "Canvas/SafeArea/PopUp";

  // The stored career's player state, loaded from the run's store, changed and saved.
  void ChangeStoredCareer(const std::function<void(PlayerController&)>& change) {
    test::ChangeStoredCareer(home.Path() / "game/store.sqlite", change);
  }

  // The first three weeks of the first month played, so that the month's pay-per-view is next.
  static void PlayThreeWeeks(PlayerController& player) {
    player.SetMonth(0);
    ShowList& shows = player.MyShows();
    shows.clear();
    for (int32_t i = 0; i < 3; ++i) {
      auto played = std::make_shared<Show>();
      played->id = i;
      played->showFinished = true;
      played->venueCard = Show::STANDARD_VENUE;
      shows.push_back(played);
    }
    player.SaveMyShows();
  }

  // The Loser Leaves Town card owned, ahead of the other match cards in the collection's order
  // (the order the card list shows them in).
  static void OwnLoserLeavesTownFirst(PlayerController& player) {
    std::vector<std::shared_ptr<BaseCard>> matches;
    for (const auto& card : player.MyCards())
      if (card && card->cardType == CardType::MATCH) matches.push_back(card);
    for (const auto& card : matches) player.RemoveCard(card->id);
    player.AddCard(DataLoader::Instance().GetCard(LOSER_LEAVES_TOWN), true);
    for (const auto& card : matches) player.AddCard(card, true);
    player.SaveMyCards();
  }

  // The wrestlers a Loser Leaves Town match counts: no jobbers, locals, champions or absentees.
  static int MenForLoserLeavesTown(const PlayerController& player) {
    int men = 0;
    for (const auto& w : player.GetWrestlers())
      if (w && w->gender && !w->IsJobber() && !w->IsLocal() && !player.IsChampChar(w->id) && w->IsActiveNow()) ++men;
    return men;
  }

  // From the calendar, the month's last cell's pay-per-view of the given type taken.
  static std::string ChoosePayPerView(int type) {
    return "tap " + WeekCell(3) +
           "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"
           "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option" +
           std::to_string(type) +
           "\nassert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
           "assert-screen MainCalendar\nadvance 1\n";
  }

  // A setup screen's slots filled from a dump of it: its kind's card, then every wrestler row,
  // each from the card list's first card (a wrestler booked already is offered no more).
  static std::string FillSlots(const ObjectDump& screen, int setup) {
    const int content = screen.Find(screen.Name(setup) + "/Slots/Viewport/Content");
    if (content < 0) return "";
    const std::vector<int> rows = screen.ActiveChildren(content);
    std::string lines;
    float at = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r != 0 && screen.Name(rows[r]) != "Entrant") continue;
      const std::string choose = screen.Path(rows[r]) + "/Choose";
      lines += BookingRoad::ScrollToRow(screen.Path(setup) + "/Slots", static_cast<int>(r),
                                        static_cast<int>(rows.size()), 166, 948, at) +
               "tap " + choose + "\nframes 1\n" + BookingRoad::PickCard(0) + "assert-screen BattleRoyalSetup\n";
    }
    return lines;
  }
};

TEST_F(StoredCareerSetupsTest, APayPerViewsBattleRoyalIsBookedByTaps) {
  ASSERT_FALSE(RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                           RoadToCalendar(-680) + "wait-until net-idle 20\nassert-store IsGameStarted true\n",
                       "new")
                   .empty());
  ChangeStoredCareer(PlayThreeWeeks);
  // Type 1's pay-per-view opens with a ten-man battle royal; its tile and setup are found in the
  // dumps, not by a guess at the board's order.
  std::string output = RunGame(Continue(true) + ChoosePayPerView(1) + DumpBoard(WeekCell(3)), "board");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "board");
  ASSERT_TRUE(board);
  const std::vector<int> tiles = BookingRoad::Tiles(*board);
  std::size_t royal = tiles.size();
  for (std::size_t i = 0; i < tiles.size() && royal == tiles.size(); ++i)
    if (board->Has(tiles[i], "UIBattleRoyalSegment")) royal = i;
  ASSERT_LT(royal, tiles.size()) << "the pay-per-view's board has no battle royal";
  const std::string tile = board->Path(tiles[royal]);
  const std::string open = Continue(true) + "tap " + WeekCell(3) + "\nassert-screen ShowSetup\nadvance 1\n" +
                           BookingRoad::OpenTileAt(*board, royal) + "assert-screen BattleRoyalSetup\n";
  output = RunGame(open + "dump-tree Canvas/SafeArea\n", "setup");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> screens = ObjectDump::All(output, "Canvas/SafeArea");
  ASSERT_FALSE(screens.empty());
  const int setup = BookingRoad::SetupScreen(screens.back());
  ASSERT_GE(setup, 0);
  const std::string fill = FillSlots(screens.back(), setup);
  ASSERT_FALSE(fill.empty());
  const std::string entrants = "Canvas/SafeArea/BattleRoyalSetup/Slots/Viewport/Content/Entrant";
  ASSERT_FALSE(RunGame(open + "assert-text " + tile + "/Box/Detail P4V Contender 0 of 10\n" + fill + "assert-active " +
                           entrants +
                           "[9]/Logo\n"
                           "advance 0.5\nscreenshot " +
                           Shot("battle_royal_setup") +
                           "\n"
                           "tap Canvas/SafeArea/BattleRoyalSetup/BookIt\nframes 2\nassert-screen ShowSetup\n"
                           "advance 1\nassert-text " +
                           tile + "/Box/Detail 10 of 10\n",
                       "book")
                   .empty());
  ExpectLikeReference(Shot("battle_royal_setup"), SCREENS_DIR / "ref_battle_royal_setup.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(StoredCareerSetupsTest, ALoserLeavesTownCardIsRefusedForASmallRoster) {
  ASSERT_FALSE(RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                           RoadToCalendar(-680) + "wait-until net-idle 20\nassert-store IsGameStarted true\n",
                       "new")
                   .empty());
  int men = -1;
  ChangeStoredCareer([&men](PlayerController& player) {
    OwnLoserLeavesTownFirst(player);
    men = MenForLoserLeavesTown(player);
  });
  // The card needs 17 men free to leave; a new roster has fewer. The refused card leaves the
  // match on the standard match it opened with.
  ASSERT_LT(men, 17);
  const std::string match = "Canvas/SafeArea/MatchSetup/Slots/Viewport/Content/Match";
  ASSERT_FALSE(RunGame(Continue(false) + ChoosePayPerView(0) + NoAnglesChosen() + "tap " + WeekCell(0) +
                           "\nassert-screen ShowSetup\nadvance 1\n" + Top(true) + Open("Tile1", "MatchSetup") +
                           "assert-text " + match + "/Choose Standard Match\n" + "tap " + match +
                           "/Choose\nframes 1\n" + BookingRoad::PickCard(0) + "assert-active " + POP_UP +
                           "\nassert-text " + POP_UP +
                           "/Box/Message You must have enough wrestlers to use Loser Leaves Town Match!\n"
                           "advance 0.5\nscreenshot " +
                           Shot("loser_leaves_town_refused") +
                           "\n"
                           "tap " +
                           POP_UP + "/Box/OK\nframes 2\nassert-inactive " + POP_UP +
                           "\nassert-screen MatchSetup\nassert-text " + match + "/Choose Standard Match\n",
                       "refused")
                   .empty());
  ExpectLikeReference(Shot("loser_leaves_town_refused"), SCREENS_DIR / "ref_loser_leaves_town_refused.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
