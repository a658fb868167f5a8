// The calendar end to end: the game run headless against its own tuvex-server. A career set up
// by taps from a fresh data folder enters the calendar again by CONTINUE; a week cell opens the
// month's pay-per-view choice, an option its preview, and choosing it there returns to the
// calendar, where the first week asks for the month's angles, then is up next (featuring its
// title's holders) and the later ones are previews. The cells open the board and the preview and
// come back; the arrows page the month. A second career plays its whole month by taps: each week
// booked, played and back on the calendar, the federation overview offered once a run, the house
// show unlocked (the server stores it) and played. Each stop is screenshotted and checked against
// its reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/local_game.h"
#include "support/stored_career.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CALENDAR = "Canvas/SafeArea/MainCalendar/";

std::string Cell(int i) { return std::string(CALENDAR) + "Weeks/Week" + std::to_string(i) + "/"; }

class CalendarEndToEndTest : public ::testing::Test {
 protected:
  ChildResult RunGame(const std::string& script, const std::string& name) const {
    return server.RunGame(home.Path() / "game", script, name, {"--fail-on-exception", "--seed", "34"});
  }
  std::string Shot(const std::string& name) const { return (home.Path() / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(CalendarEndToEndTest, ContinueChoosesThePayPerViewAndOpensTheWeeksByTaps) {
  ASSERT_TRUE(server.Up());
  // A fresh data folder: NEW GAME, the federation choices and the championship set-up by taps.
  StorePastTutorial(home.Path() / "game", server);
  const ChildResult first =
      RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" + RoadToCalendar(-680) +
                  "assert-store GameMode 1\nwait-until net-idle 20\n"
                  "assert-store IsGameStarted true\n",
              "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::string script =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "advance 1\n"
      "assert-screen MainCalendar\n"
      "assert-text " +
      std::string(CALENDAR) +
      "Month JANUARY\n"
      "assert-active " +
      Cell(2) +
      "Message\n"
      "assert-text-contains " +
      Cell(2) +
      "Message/Pulse/SelectType MONTHLY PROGRAM!\n"
      "screenshot " +
      Shot("calendar_choose") +
      "\n"
      "tap " +
      Cell(3) +
      "Button\n"
      "advance 1\n"
      "assert-active Canvas/SafeArea/AddP4V(Clone)\n"
      "screenshot " +
      Shot("p4v_choice") +
      "\n"
      "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\n"
      "assert-screen ShowPreview\n"
      "advance 1\n"
      "tap Canvas/SafeArea/ShowPreview/Select\n"
      "assert-screen MainCalendar\n"
      "advance 1\n"
      // The new career's first week asks for the month's angles next.
      "assert-active " +
      Cell(0) +
      "Message\n"
      "assert-text-contains " +
      Cell(0) +
      "Message/Pulse/SelectType MONTHLY ANGLES!\n"
      "tap " +
      Cell(0) +
      "Button\n"
      "assert-screen Angles\n"
      // No angle this month: Apply, confirmed, settles the month's angles.
      "advance 1\n"
      "tap Canvas/SafeArea/Angles/Apply\nframes 1\n"
      "tap Canvas/SafeArea/Angles/VerifyTextFast(Clone)/Box/Yes\nframes 2\n"
      "assert-screen MainCalendar\n"
      "assert-store IsAngle true\n";
  const ChildResult second = RunGame(script, "second");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  // The next run enters the career whose angles are settled by CONTINUE.
  const std::string afterAngles =
      "frames 1\n"
      "wait-until active Canvas/SafeArea/Main 60\n"
      "advance 1.5\n"
      "tap Canvas/SafeArea/Main/Continue\n"
      "advance 1\n"
      "assert-screen MainCalendar\n"
      "advance 1\n"
      "assert-inactive " +
      Cell(0) +
      "Message\n"
      // The set-up gave the career its champions: the first week, up next, features the holders
      // of its title match.
      "assert-text " +
      Cell(0) +
      "Button/Face/ShowName FEATURING!\n"
      "assert-text " +
      Cell(1) +
      "Button/Face/ShowName PREVIEW!\n"
      "assert-text " +
      Cell(3) +
      "Button/Face/ShowName PREVIEW!\n"
      "screenshot " +
      Shot("calendar_month") +
      "\n"
      "tap " +
      Cell(1) +
      "Button\n"
      "assert-screen ShowPreview\n"
      "tap Canvas/SafeArea/ShowPreview/Back\n"
      "assert-screen MainCalendar\n"
      "tap " +
      Cell(0) +
      "Button\n"
      "assert-screen ShowSetup\n"
      "advance 1\n"
      "tap Canvas/SafeArea/ShowSetup/Back\n"
      "assert-screen MainCalendar\n"
      "tap " +
      std::string(CALENDAR) +
      "Next\n"
      "assert-text " +
      std::string(CALENDAR) +
      "Month FEBRUARY\n"
      "assert-text-contains " +
      Cell(0) +
      "Button/Face/ShowName LOCKED!\n"
      "tap " +
      std::string(CALENDAR) +
      "Previous\n"
      "assert-text " +
      std::string(CALENDAR) +
      "Month JANUARY\n"
      "assert-text " +
      Cell(0) +
      "Button/Face/ShowName FEATURING!\n"
      "tap " +
      std::string(CALENDAR) +
      "Back\n"
      "assert-screen Main\n";
  const ChildResult third = RunGame(afterAngles, "third");
  ASSERT_EQ(third.exitCode, 0) << third.output;

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"calendar_choose", "p4v_choice", "calendar_month"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

// A month played from a new game as a player plays it, signed in against the test's own server:
// the career set up by taps, the month's pay-per-view chosen, the "Skip show animation" switch
// flipped in the settings, and each week booked on the board, played straight to the results and
// closed back to the calendar; the house show unlocked after week 1 and played too. Each run of
// the game plans its taps from the screens the run before dumped.
class CalendarMonthTest : public PlayedMonthFixture {
 protected:
  CalendarMonthTest() : PlayedMonthFixture("G:3434", "34") {}
};

TEST_F(CalendarMonthTest, ANewGamePlaysItsMonthWeekByWeekAndUnlocksTheHouseShow) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());

  for (int week = 0; week < 4; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    const std::string name = "week" + std::to_string(week);
    const std::optional<ObjectDump> board = Board(output, name);
    ASSERT_TRUE(board);
    // The results counted the show: the store the shows played, the cell what it earned; the
    // pay-per-view closed the month, whose panel stands over the next month's calendar.
    std::string after = "assert-store PromoShow " + std::to_string(week + 1) + "\n";
    if (week < 3)
      after +=
          "assert-active " + std::string(CALENDAR) + "Weeks/Week" + std::to_string(week) + "/Button/Face/Earnings\n";
    else
      after += "assert-text " + std::string(CALENDAR) +
               "Month FEBRUARY\nassert-active Canvas/SafeArea/MonthReward\n"
               "screenshot " +
               Shot("calendar_month_closed") + "\n";
    after += "dump-tree Canvas/SafeArea/MainCalendar\n";
    if (week == 1) {
      // With week 1 played and week 2 not, the house show can be unlocked, which is uploaded.
      after += "screenshot " + Shot("calendar_house") + "\nassert-active " + std::string(CALENDAR) +
               "House/Unlock\ntap " + CALENDAR + "House/Unlock\nframes 1\ntap " + CALENDAR +
               "VerifyText(Clone)/Box/Yes\nadvance 1.5\nassert-store HousePurchased true\nwait-until net-idle 20\n"
               "assert-inactive " +
               CALENDAR + "House/Unlock\n" + DumpBoard(Cell("House"));
    } else if (week < 3) {
      after += DumpBoard(WeekCell(week + 1));
    } else {
      after += "wait-until net-idle 20\n";
    }
    output = PlayShow(*board, WeekCell(week), week > 0, after, name, week % 3);
    ASSERT_FALSE(output.empty());
    // The overview came once, at the run's first showing of the calendar: not again now.
    EXPECT_FALSE(OverviewShown(output));
    if (week == 1) {
      EXPECT_EQ(StoredField("House"), "1") << "the unlocked house show reached the server";
      const std::optional<ObjectDump> house = Board(output, "house");
      ASSERT_TRUE(house);
      // The house show counts as no week: the shows played stay at two.
      output = PlayShow(*house, Cell("House"), true,
                        "assert-active " + std::string(CALENDAR) +
                            "House/Button/Face/Earnings\nassert-store PromoShow 2\n" + DumpBoard(WeekCell(2)),
                        "house", 2);
      ASSERT_FALSE(output.empty());
    }
  }
  EXPECT_EQ(StoredField("House"), "0") << "playing the house show used its unlock up";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"calendar_house", "calendar_month_closed"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
