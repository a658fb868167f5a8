// Watching shows in the ring, end to end: the game executable from a new game set up by taps,
// "SkipShow" switched off in the settings, week 0 booked on the board by taps and started. The
// ring takes the landscape display dressed for the venue and the week's pictures; the speed and
// quick-simulation controls answer, every segment is skipped by its button, and the results come
// back in portrait with one commit, which earns the show's cash and no watch counter. The weeks
// after are left by the show's skip, and at the month's pay-per-view the ring wears its colours
// and two presses of the skip still commit once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

class RingGameTest : public PlayedMonthFixture {
 protected:
  RingGameTest() : PlayedMonthFixture("G:4545", "45") {}

  // From the calendar's week cell: the board booked by taps as the probe planned it, START, and
  // `inRing` while the ring plays; then the results closed back to the calendar and `after`.
  std::string Watch(const ObjectDump& board, int week, const std::string& inRing, const std::string& after,
                    const std::string& name) {
    const std::string open = WeekCell(week);
    const std::string probe = RunGame(Continue(week > 0) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                          BookingRoad::ProbeTiles(board),
                                      name + "-probe");
    const std::vector<ObjectDump> setups = ObjectDump::All(probe, BookingRoad::SAFE_AREA);
    const std::string booking = BookingRoad::BookTiles(board, setups, week % 3);
    EXPECT_FALSE(booking.empty()) << name << ": the setup screens were not all shown";
    if (booking.empty()) return "";
    return RunGame(Continue(week > 0) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                       "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                       inRing + "assert-screen ShowResults\n" +
                       "tap Canvas/SafeArea/ShowResults/Back\nframes 2\nassert-screen MainCalendar\nadvance 1\n" +
                       after,
                   name);
  }

  // A screenshot's width and height; (0, 0) when it does not load.
  static std::pair<int, int> Size(const std::string& file) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
  }

  static std::string Skip() { return std::string("tap ") + CONTROLS + "Skip\nadvance 1\n"; }
};

TEST_F(RingGameTest, AWatchedShowPlaysInTheDressedRingAndCommitsOnce) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + Continue(false) +
                                   "dump-store\n" + DumpBoard(WeekCell(0)),
                               "angles");
  ASSERT_FALSE(output.empty());
  std::map<std::string, std::string> store = DumpedStore(output);
  std::optional<int32_t> cash = Cash(store);
  ASSERT_TRUE(cash);
  std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::size_t segments = BookingRoad::Tiles(*board).size();
  ASSERT_GE(segments, 2u);

  // In the ring: the dressed arena pictured, the speed doubled, the quick view switched off, then
  // each segment's skip; the last one ends the show and the results come back.
  std::string inRing = "screenshot " + Shot("ring_weekly") + "\ntap " + CONTROLS + "Speed\nassert-text " + CONTROLS +
                       "Speed/Label 2x\ntap " + CONTROLS + "QuickSim\nassert-text " + CONTROLS +
                       "QuickSim/Label Quick Sim Off\nassert-store QuickSim false\n";
  for (std::size_t i = 0; i < segments; ++i) inRing += std::string("tap ") + CONTROLS + "SkipSegment\nadvance 1.2\n";
  inRing += "advance 1\nscreenshot " + Shot("ring_results") + "\n";
  output = Watch(*board, 0, inRing, "dump-store\n" + DumpBoard(WeekCell(1)), "week0");
  ASSERT_FALSE(output.empty());
  store = DumpedStore(output);
  ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);
  EXPECT_EQ(Cash(store), std::max<int64_t>(0, *cash + shows[0]->showEarnings + shows[0]->xfactorEarnings));
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(store.count("PromoAnimation"), 0u) << "skipped segments earn no watch counter";
  EXPECT_EQ(Size(Shot("ring_weekly")), std::make_pair(1920, 1080)) << "the ring plays in landscape";
  EXPECT_EQ(Size(Shot("ring_results")), std::make_pair(1080, 1920)) << "the results are back in portrait";

  // Weeks 1 and 2 left by the show's skip; the month's pay-per-view pictured, two skips, one commit.
  for (int week = 1; week < 4; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    board = Board(output, "week" + std::to_string(week));
    ASSERT_TRUE(board);
    cash = Cash(store);
    ASSERT_TRUE(cash);
    const bool p4v = week == 3;
    const std::string inShow =
        p4v ? "screenshot " + Shot("ring_p4v") + "\ntap " + CONTROLS + "Skip\nadvance 0.2\n" + Skip() : Skip();
    const std::string after = "dump-store\n" + (p4v ? std::string() : DumpBoard(WeekCell(week + 1)));
    output = Watch(*board, week, inShow, after, "week" + std::to_string(week));
    ASSERT_FALSE(output.empty());
    store = DumpedStore(output);
    shows = Shows(store);
    ASSERT_EQ(shows.size(), static_cast<std::size_t>(week + 1));
    ASSERT_TRUE(shows.back());
    EXPECT_EQ(Cash(store), std::max<int64_t>(0, *cash + shows.back()->showEarnings + shows.back()->xfactorEarnings));
    EXPECT_EQ(Int(store, "PromoShow"), week + 1) << "one commit a show";
    EXPECT_EQ(store.count("PromoAnimation"), 0u);
  }

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"ring_weekly", "ring_p4v"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
