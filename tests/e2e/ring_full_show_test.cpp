// A whole show watched in the ring, end to end: a career set up by taps and stored as if its
// first three weeks were played is entered by CONTINUE; the quick simulation is switched off in
// the settings ("SkipShow" stays off, as a new career has it), the month's pay-per-view (a battle
// royal of ten, singles matches, a skit and a tag match: no kind that always plays as a quick
// view) is chosen, booked on the board by taps and started, and watched to its end without a
// skip. The royal's full ring, its final pair and a tag partner coming in are pictured; the show
// commits once and earns its watch counters and the two watch goals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/cards/Achievement.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CONTROLS = "1:RingCanvas/Controls/";
constexpr const char* HOLDER = "1:Arena/Ring/AnimationHolder/";

void PlayThreeWeeks(PlayerController& player) {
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

class RingFullShowTest : public PlayedMonthFixture {
 protected:
  RingFullShowTest() : PlayedMonthFixture("G:5052", "52") {}

  // From the calendar: the menu, the settings' "Quick simulation" switched off, and back by CONTINUE.
  static std::string QuickSimOff() {
    return "tap " + std::string(CALENDAR) +
           "Back\nframes 2\nassert-screen Main\n"
           "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
           "tap Canvas/SafeArea/Songs/Settings/Box/QuickSim/Switch\nframes 1\nassert-store QuickSim false\n"
           "back\nframes 1\nwait-until net-idle 20\nadvance 1\ntap Canvas/SafeArea/Main/Continue\nadvance 1\n"
           "assert-screen MainCalendar\n";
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
};

TEST_F(RingFullShowTest, AShowWatchedToItsEndInTheRingEarnsItsWatchCounters) {
  ASSERT_FALSE(RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                           RoadToCalendar(-680) + "wait-until net-idle 20\nassert-store IsGameStarted true\n",
                       "new")
                   .empty());
  std::vector<int32_t> before;
  const auto watchGoals = [&before](PlayerController& player, std::vector<int32_t>& into) {
    into.clear();
    for (const AchievementType type : {AchievementType::TutorialWatch1, AchievementType::TutorialWatch2}) {
      const auto it = player.MyAchievements().find(type);
      into.push_back(it == player.MyAchievements().end() ? -1 : it->second.current);
    }
  };
  ChangeStoredCareer(home.Path() / "game/store.sqlite", [&](PlayerController& player) {
    PlayThreeWeeks(player);
    watchGoals(player, before);
  });
  ASSERT_EQ(before.size(), 2u);
  for (const int32_t current : before) ASSERT_GE(current, 0) << "the watch goals are among the career's";
  std::string output = RunGame(Continue(true) + QuickSimOff() + "assert-store-missing SkipShow\n" + ChoosePayPerView(1) +
                                   DumpBoard(WeekCell(3)),
                               "board");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "board");
  ASSERT_TRUE(board);
  std::set<std::string> kinds;
  for (const int tile : BookingRoad::Tiles(*board))
    for (const char* kind : {"UIMatchSegment", "UITagMatchSegment", "UIBattleRoyalSegment"})
      if (board->Has(tile, kind)) kinds.insert(kind);
  EXPECT_EQ(kinds.size(), 3u) << "the card holds singles, a tag match and a battle royal";

  const std::string open = Continue(true) + "tap " + WeekCell(3) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string probe = RunGame(open + BookingRoad::ProbeTiles(*board), "probe");
  const std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";
  // Watched at four times the speed (each advance runs four times as long in the ring), never
  // skipped: the royal's ring once its pairs stand, its final pair as their match begins (the
  // final's script opens with a punch), and a tag partner a second into his walk in.
  const std::string holder(HOLDER);
  const std::string watch =
      "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + std::string(CONTROLS) +
      "Skip\nassert-text " + CONTROLS + "QuickSim/Label Quick Sim Off\ntap " + CONTROLS + "Speed\nframes 1\ntap " +
      CONTROLS + "Speed\nframes 1\nwait-until active \"" + holder + "Idle(Clone)\" 60\nadvance 1\nscreenshot " +
      Shot("ring_full_royal") + "\nwait-until active \"" + holder + "Punch(Clone)1\" 300\nadvance 0.3\nscreenshot " +
      Shot("ring_full_final") + "\nwait-until active \"" + holder + "Heavy Axhandle(Clone)4\" 600\nadvance 0.4\nscreenshot " +
      Shot("ring_full_tag_in") + "\nwait-until active Canvas/SafeArea/ShowResults 900\nadvance 1\ndump-store\n";
  output = RunGame(open + booking + watch, "watched");
  ASSERT_FALSE(output.empty());
  const auto store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 4u);
  ASSERT_TRUE(shows.back());
  EXPECT_TRUE(shows.back()->showFinished);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(Int(store, "PromoAnimation"), 1) << "a show watched to its end";
  EXPECT_EQ(Int(store, "PromoBR"), 1) << "with its battle royal played in the ring";
  EXPECT_EQ(output.find("Juggler: the final, "), output.rfind("Juggler: the final, ")) << "one final";
  EXPECT_NE(output.find("Juggler: the final, "), std::string::npos);
  EXPECT_EQ(output.find("no template named"), std::string::npos) << "every move and figure was found";
  EXPECT_EQ(output.find("sent no report"), std::string::npos) << "no segment waited for the watchdog";
  std::vector<int32_t> after;
  ChangeStoredCareer(home.Path() / "game/store.sqlite", [&](PlayerController& player) { watchGoals(player, after); });
  ASSERT_EQ(after.size(), 2u);
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_GT(after[i], before[i]) << "watch goal " << i << " advanced";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"ring_full_royal", "ring_full_final", "ring_full_tag_in"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
