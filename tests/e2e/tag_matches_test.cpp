// Tag matches booked end to end: the game run headless against its own tuvex-server. A new career
// set up by taps opens week 0's tag match through its tile and books it on the tag match setup
// (the match card from the card list, the four wrestlers by the quick pick), plays the show,
// and books week 1's handicap match (its setup shows two wrestlers against one) before starting
// that show. The tag setup, empty and booked, and the board with the booked tag tile are
// screenshotted and checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/booking_road.h"
#include "support/pixels.h"
#include "support/played_month.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* TAG = "Canvas/SafeArea/TagMatchSetup";

// A row's card list opened and a card of its first row picked, back on the tag setup.
std::string Pick(const std::string& row, int column) {
  return "tap " + std::string(TAG) + "/Slots/Viewport/Content/" + row + "/Choose\nframes 1\n" +
         BookingRoad::PickCard(column) + "assert-screen TagMatchSetup\nadvance 1\n";
}

// The tag tile of a board: its place among the board's tiles, or -1.
int TagTile(const ObjectDump& board) {
  const std::vector<int> tiles = BookingRoad::Tiles(board);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (board.Has(tiles[i], "UITagMatchSegment")) return static_cast<int>(i);
  return -1;
}

// The wrestler rows a setup screen shows for one side.
int Rows(const ObjectDump& screen, const std::string& name) {
  const int content = screen.Find("Slots/Viewport/Content");
  if (content < 0) return -1;
  int n = 0;
  for (const int row : screen.ActiveChildren(content)) n += screen.Name(row) == name;
  return n;
}

class TagMatchesEndToEndTest : public PlayedMonthFixture {
 protected:
  TagMatchesEndToEndTest() : PlayedMonthFixture("G:4040", "40") {}
};

TEST_F(TagMatchesEndToEndTest, ANewGameBooksWeekZerosTagMatchAndWeekOnesHandicapMatchByTaps) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "angles");
  const std::optional<ObjectDump> week0 = Board(output, "week0");
  ASSERT_TRUE(week0);
  const int tag = TagTile(*week0);
  ASSERT_GE(tag, 0) << "week 0's board has a tag match tile";

  // The tag match booked through its tile: the match card, then the quick pick four times.
  const std::string quick = "tap " + std::string(TAG) + "/Quick0\nadvance 1\n";
  output = RunGame(Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n" +
                       BookingRoad::OpenTileAt(*week0, static_cast<std::size_t>(tag)) +
                       "assert-screen TagMatchSetup\nadvance 1\n"
                       "screenshot " + Shot("tag_setup_empty") + "\n" + Pick("Match", 0) + quick + quick + quick +
                       quick + "dump-tree " + TAG + "\nscreenshot " + Shot("tag_setup_booked") + "\n"
                       "tap " + TAG + "/BookIt\nframes 2\nassert-screen ShowSetup\nadvance 1\n"
                       "screenshot " + Shot("tag_tile_booked") + "\n",
                   "tag");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> booked = ObjectDump::All(output, TAG);
  ASSERT_FALSE(booked.empty());
  EXPECT_EQ(Rows(booked.back(), "Team1Wrestler"), 2);
  EXPECT_EQ(Rows(booked.back(), "Team2Wrestler"), 2);

  // Week 0 played (the rest of its tiles booked by the road), then week 1's board.
  output = PlayShow(*week0, WeekCell(0), false, DumpBoard(WeekCell(1)), "week0", 0);
  ASSERT_FALSE(output.empty());
  const std::optional<ObjectDump> week1 = Board(output, "week1");
  ASSERT_TRUE(week1);
  const int handicap = TagTile(*week1);
  ASSERT_GE(handicap, 0) << "week 1's board has a tag match tile";
  output = RunGame(Continue(true) + "tap " + WeekCell(1) + "\nassert-screen ShowSetup\nadvance 1\n" +
                       BookingRoad::OpenTileAt(*week1, static_cast<std::size_t>(handicap)) +
                       "assert-screen TagMatchSetup\ndump-tree " + TAG + "\n",
                   "handicap");
  const std::vector<ObjectDump> setups = ObjectDump::All(output, TAG);
  ASSERT_FALSE(setups.empty());
  EXPECT_EQ(Rows(setups.back(), "Team1Wrestler"), 2) << "a handicap match: two wrestlers";
  EXPECT_EQ(Rows(setups.back(), "Team2Wrestler"), 1) << "against one";
  // Every tile of week 1 booked, the handicap match among them, and the show started.
  output = PlayShow(*week1, WeekCell(1), true, "assert-screen MainCalendar\n", "week1", 1);
  ASSERT_FALSE(output.empty());

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"tag_setup_empty", "tag_setup_booked", "tag_tile_booked"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
