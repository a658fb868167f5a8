// The card playback screen end to end, the game executable against its own tuvex-server: a new
// game set up by taps books week 0 on the board, and the show, simulated as the board's START
// leaves it, is handed to the card playback screen. Two segments are watched (a mic spot's
// reaction, a match's count), the third is
// finished with FINISH and the rest skipped with RESULTS; the results screen commits the show
// once. Each picture is checked against its reference in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* SCREEN = "Canvas/SafeArea/Show";

class CardPlaybackE2ETest : public PlayedMonthFixture {
 protected:
  CardPlaybackE2ETest() : PlayedMonthFixture("G:5151", "51") {}
};

TEST_F(CardPlaybackE2ETest, ABookedWeekPlaysAsCardsIntoOneResultsCommit) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::string open = "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string probe = RunGame(Continue(false) + open + BookingRoad::ProbeTiles(*board), "probe");
  const std::string booking =
      BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";
  const std::string screen(SCREEN);
  // Each segment: 0.3 s in, its ending, badges and stars, out again after about 5 s.
  const std::string watch = "play-cards\nassert-screen Show\nadvance 0.6\nassert-active " + screen +
                            "/Cards/Segment/LeftSide/Slot0\nscreenshot " + Shot("card_playback_first") +
                            "\nadvance 1.6\nscreenshot " + Shot("card_playback_reaction") +
                            "\nadvance 2.6\nscreenshot " + Shot("card_playback_first_result") +
                            "\nadvance 1.6\nscreenshot " + Shot("card_playback_second") +
                            "\nadvance 2\nscreenshot " + Shot("card_playback_move") +
                            "\nadvance 3\ntap " + screen + "/Cards/SkipToSegment\nadvance 0.5\n"
                            "tap " + screen + "/Cards/SkipToResult\nframes 2\nassert-screen ShowResults\n"
                            "advance 1\nassert-store RateUs 1\nframes 30\nassert-store RateUs 1\n"
                            "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\n"
                            "dump-store\n";
  output = RunGame(Continue(false) + open + booking + watch, "watched");
  ASSERT_FALSE(output.empty());
  const std::map<std::string, std::string> store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"card_playback_first", "card_playback_reaction", "card_playback_first_result",
                           "card_playback_second", "card_playback_move"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
