// The results screen end to end, the game executable against its own tuvex-server: a new game set
// up by taps books week 0 on the board, starts it with "SkipShow", and its results screen shows
// the header and, scrolled, the star bar; closed, it leads back to the calendar. The finished
// week's cell opens the same results again, whose header and breakdown read what the show stored.
// Each picture is checked against its reference in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "results/ResultsEarnings.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* RESULTS = "Canvas/SafeArea/ShowResults";

class ResultsScreenTest : public PlayedMonthFixture {
 protected:
  ResultsScreenTest() : PlayedMonthFixture("G:3636", "36") {}
};

TEST_F(ResultsScreenTest, AShowPlayedFromANewGameShowsWhatItEarnedAndClosesToTheCalendar) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  // On the results: the header, then the column scrolled down to the star bar by a swipe up.
  const std::string atResults = "screenshot " + Shot("results_header") + "\ndrag " + RESULTS +
                                "/Results 0 3000 0.3\nadvance 1\nscreenshot " + Shot("results_scrolled") + "\n";
  output =
      PlayShow(*board, WeekCell(0), false,
               "dump-store\ntap " + WeekCell(0) + "\nassert-screen ShowResults\nadvance 1\ndump-tree " + RESULTS + "\n",
               "week0", 0, false, atResults);
  ASSERT_FALSE(output.empty());
  const std::map<std::string, std::string> store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  const Show& show = *shows[0];
  EXPECT_TRUE(show.showFinished);
  const std::optional<int32_t> cash = Cash(store);
  ASSERT_TRUE(cash);
  const std::vector<ObjectDump> screens = ObjectDump::All(output, RESULTS);
  ASSERT_FALSE(screens.empty());
  const ObjectDump& screen = screens.back();

  // The finished week's cell shows its results again (nothing more committed): each line reads
  // what the stored show holds.
  std::string checks;
  const auto expect = [&](const char* label, const std::string& text) {
    const int at = screen.FindNamed(label);
    ASSERT_GE(at, 0) << label;
    checks += "assert-text " + screen.Path(at) + " " + text + "\n";
  };
  expect("TotalDraw", ResultsEarnings::DrawText(show.totalDraw));
  expect("Attendance", ResultsEarnings::AttendanceText(show.showAttendance));
  expect("Total", ResultsEarnings::TotalText(show.showEarnings, show.xfactorEarnings));
  expect("Ticket", "$ " + std::to_string(show.ticketCost));
  expect("Mult", ResultsEarnings::MultiplierText(show.GetMultRating()));
  const int dud = screen.FindNamed("Dud");
  ASSERT_GE(dud, 0);
  checks += std::string(show.GetStarRating() == 0 ? "assert-active " : "assert-inactive ") + screen.Path(dud) + "\n";
  output = RunGame(Continue(true) + "tap " + WeekCell(0) + "\nassert-screen ShowResults\nadvance 1\n" + checks +
                       "tap " + RESULTS +
                       "/Back\nframes 2\nassert-screen MainCalendar\nassert-store PromoShow 1\n"
                       "assert-player Cash " +
                       std::to_string(*cash) + "\n",
                   "shown-again");
  ASSERT_FALSE(output.empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"results_header", "results_scrolled"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
