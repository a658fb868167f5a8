// A tag match watched in the ring, end to end: a career set up by taps and entered by CONTINUE,
// "SkipShow" off and the quick simulation off in the settings, week 0 booked on the board by
// taps and started. The tag partners wait on the apron and one of them tags in (pictured as he
// walks in); the other segments are skipped, and the show commits once.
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
constexpr const char* HOLDER = "1:Arena/Ring/AnimationHolder/";

class RingTagTeamGameTest : public PlayedMonthFixture {
 protected:
  RingTagTeamGameTest() : PlayedMonthFixture("G:5050", "50") {}

  // From the main menu: the settings' "Quick simulation" switch turned off, back on the menu.
  static std::string QuickSimOff() {
    return "tap Canvas/SafeArea/Main/SettingsButton\nassert-active Canvas/SafeArea/Songs/Settings\n"
           "tap Canvas/SafeArea/Songs/Settings/Box/QuickSim/Switch\nframes 1\nassert-store QuickSim false\n"
           "back\nframes 1\nwait-until net-idle 20\n";
  }
};

TEST_F(RingTagTeamGameTest, ATagPartnerWalksInFromTheApronInAWatchedTagMatch) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + SwitchSkipShow(false) + QuickSimOff() +
                                   Continue(false) + "dump-store\n" + DumpBoard(WeekCell(0)),
                               "settings");
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> board = Board(output, "week0");
  ASSERT_TRUE(board);
  const std::vector<int> tiles = BookingRoad::Tiles(*board);
  std::size_t tag = tiles.size();
  for (std::size_t i = 0; i < tiles.size() && tag == tiles.size(); ++i)
    if (board->Has(tiles[i], "UITagMatchSegment")) tag = i;
  ASSERT_LT(tag, tiles.size()) << "week 0's board has no tag match";

  const std::string open = WeekCell(0);
  const std::string probe = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" +
                                        BookingRoad::ProbeTiles(*board),
                                    "probe");
  const std::string booking = BookingRoad::BookTiles(*board, ObjectDump::All(probe, BookingRoad::SAFE_AREA), 0);
  ASSERT_FALSE(booking.empty()) << "the setup screens were not all shown";
  // In the board's order: the tag match watched until the fourth move's tag, a second into the
  // partner's walk (each advance runs four times as long in the ring); every other segment skipped.
  std::string inRing = "assert-text " + std::string(CONTROLS) + "QuickSim/Label Quick Sim Off\ntap " + CONTROLS +
                       "Speed\nframes 1\ntap " + CONTROLS + "Speed\nframes 1\n";
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i == tag)
      inRing += "wait-until active \"" + std::string(HOLDER) + "Heavy Axhandle(Clone)4\" 240\nadvance 0.4\nscreenshot " +
                Shot("ring_tag_in") + "\n";
    inRing += "tap " + std::string(CONTROLS) + "SkipSegment\nadvance 1.2\n";
  }
  output = RunGame(Continue(false) + "tap " + open + "\nassert-screen ShowSetup\nadvance 1\n" + booking +
                       "tap Canvas/SafeArea/ShowSetup/Start\nadvance 1.5\nassert-active " + CONTROLS + "Skip\n" +
                       inRing + "wait-until active Canvas/SafeArea/ShowResults 30\nadvance 1\ndump-store\n",
                   "watched");
  ASSERT_FALSE(output.empty());
  const auto store = DumpedStore(output);
  const ShowList shows = Shows(store);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_TRUE(shows[0]);
  EXPECT_TRUE(shows[0]->showFinished);
  EXPECT_EQ(Int(store, "PromoShow"), 1) << "one commit";
  EXPECT_EQ(store.count("PromoAnimation"), 0u) << "skipped segments earn no watch counter";
  EXPECT_EQ(output.find("no partner"), std::string::npos) << "both partners stood on the apron";
  EXPECT_EQ(output.find("no template named"), std::string::npos) << "every move and figure was found";
  ExpectLikeReference(Shot("ring_tag_in"), SCREENS_DIR / "ref_ring_tag_in.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
