// A match watched to its end, end to end: a stored career entered by CONTINUE, "SkipShow" and
// "Quick simulation" switched off in the settings by taps, week 0 booked on the board by taps
// and started. The segments before the first singles match are skipped by their button; the
// match plays move after move by itself to the winner's finisher banner and the three-count
// (both pictured at 1920x1080), the winner stands, and the show moves on; the segments after it
// are skipped, the results come back and the show is committed once, counted as watched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "data/show/Show.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* CONTROLS = "1:RingCanvas/Controls/";
constexpr const char* BANNER = "1:Arena/BannerCanvas/Finisher/Panel";
constexpr const char* COUNT = "1:RingCanvas/PinCounterAt/PinCounter/Count";

class MatchPlayGameTest : public PlayedMonthFixture {
 protected:
  MatchPlayGameTest() : PlayedMonthFixture("G:4848", "48") {}

  // The settings' "Quick simulation" switch flipped off from the main menu, ending on the menu.
  static std::string SwitchQuickSimOff() {
    return "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
           "tap Canvas/SafeArea/Songs/Settings/Box/QuickSim/Switch\nframes 1\nassert-store QuickSim false\n"
           "back\nframes 1\n";
  }

  // The first tile of the board that is a singles match; -1 when there is none.
  static int FirstSingles(const ObjectDump& board) {
    const std::vector<int> tiles = BookingRoad::Tiles(board);
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (board.Has(tiles[i], "UIMatchSegment")) return static_cast<int>(i);
    return -1;
  }

  static std::pair<int, int> Size(const std::string& file) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
  }
};

TEST_F(MatchPlayGameTest, AWatchedSinglesMatchPlaysToItsFinisherAndCountAndTheShowCommitsOnce) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + SwitchQuickSimOff() +
                                   Continue(false) + DumpBoard(WeekCell(0)),
                               "settings");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const int match = FirstSingles(*board);
  ASSERT_GE(match, 0) << "week 0 books a singles match";
  const int segments = static_cast<int>(BookingRoad::Tiles(*board).size());

  const std::string open = WeekCell(0);
  const std::string probe = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                        BookingRoad::ProbeTiles(*board),
                                    "probe");
  const std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";

  // The segments before the match skipped by their button; the match left to play by itself: its
  // banner lands, the count reaches three, the winner stands and the show moves on unasked.
  const std::string skip = std::string("tap ") + CONTROLS + "SkipSegment\nadvance 1.2\n";
  std::string inRing;
  for (int i = 0; i < match; ++i) inRing += skip;
  inRing += "assert-inactive " + std::string(BANNER) + "\nwait-until active " + BANNER + " 300\nadvance 0.3\n" +
            "screenshot " + Shot("match_play_banner") + "\nassert-inactive " + COUNT + "1\n" + "wait-until active " +
            COUNT + "3 10\nadvance 0.2\nassert-active " + COUNT + "1\nassert-active " + COUNT + "2\nscreenshot " +
            Shot("match_play_pin") + "\n" + "wait-until active " + CONTROLS + "SkipSegment 1\nadvance 8\n" +
            "assert-inactive " + BANNER + "\n";
  for (int i = match + 1; i < segments; ++i) inRing += skip;
  const std::string script = Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                             "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                             inRing + "advance 2\nassert-screen ShowResults\n" +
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
  EXPECT_EQ(output.find("no template named"), std::string::npos) << "every move and figure was found";
  EXPECT_EQ(Size(Shot("match_play_banner")), std::make_pair(1920, 1080));

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"match_play_banner", "match_play_pin"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
