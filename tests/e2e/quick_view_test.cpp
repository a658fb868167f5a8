// Quick results, end to end: a stored career entered by CONTINUE, "SkipShow" switched off in the
// settings by taps (quick simulation left on, as it comes), week 0 booked on the board by taps
// and started. Every segment plays as a quick view and ends by itself: the singles match is
// pictured as its winners pulse, as the banner lands on the loser and with the winner's badge;
// nothing is tapped in the ring, and the show reaches its results and is committed once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/show/Show.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CONTROLS = "1:RingCanvas/Controls/";
constexpr const char* SINGLES = "1:Arena/QuickViews/Sim0(Clone)";

class QuickViewGameTest : public PlayedMonthFixture {
 protected:
  QuickViewGameTest() : PlayedMonthFixture("G:4949", "48") {}
};

TEST_F(QuickViewGameTest, EverySegmentPlaysAsAQuickViewAndTheShowReachesItsResultsUnasked) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + Continue(false) +
                                   "assert-store-missing QuickSim\n" + DumpBoard(WeekCell(0)),
                               "settings");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);

  const std::string open = WeekCell(0);
  const std::string probe = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                        BookingRoad::ProbeTiles(*board),
                                    "probe");
  const std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";

  // The singles view from its making: the winners pulse at 1 s, the banner lands at 1.5 s, the
  // badge shows at 2.5 s; then the show goes on by itself to the results.
  const std::string inRing = "wait-until active " + std::string(SINGLES) + " 120\nadvance 1.1\nscreenshot " +
                             Shot("quick_view_standout") + "\nadvance 0.55\nassert-active 1:Arena/BannerCanvas/Finisher/Panel\n" +
                             "screenshot " + Shot("quick_view_banner") + "\nadvance 1.0\nscreenshot " +
                             Shot("quick_view_winner") + "\n" + "wait-until active Canvas/SafeArea/ShowResults 300\n";
  const std::string script = Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                             "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                             inRing + "advance 1\nassert-screen ShowResults\n" +
                             "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\n"
                             "dump-store\n";
  output = RunGame(script, "watched");
  ASSERT_FALSE(output.empty());

  const auto store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(output.find("no quick view"), std::string::npos) << "every segment had its view";
  EXPECT_EQ(output.find("sent no report"), std::string::npos) << "no segment waited for the watchdog";

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"quick_view_standout", "quick_view_banner", "quick_view_winner"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
